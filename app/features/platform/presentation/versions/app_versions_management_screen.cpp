/*
 * Shows the platform owner the published releases and lets them add or delete one, while everyone
 * else sees a restricted view. The profile decides which page of a stacked layout is current, and
 * the releases page is built only when an owner first appears. From then on the data flows from
 * the app versions provider through the async view into releases_, the model from which the list
 * fills its cards. Deletion goes from a card's button through a confirmation to the provider's
 * notifier.
 */
#include "features/platform/presentation/versions/app_versions_management_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_confirm_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_screen.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/presentation/platform_owner_only.h"
#include "features/platform/presentation/providers/app_versions_provider.h"
#include "features/platform/presentation/versions/add_version_dialog.h"
#include "features/platform/presentation/versions/app_version_card.h"
#include "features/platform/presentation/versions/app_version_texts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtCore/QPointer>
#include <QtWidgets/QStackedLayout>

namespace tarvo {

AppVersionsManagementScreen::AppVersionsManagementScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"app-versions-management"_s);
    restricted_ = platformOwnerOnlyView(u"app-versions-restricted"_s);
    pages_ = new QStackedLayout(this);
    pages_->setContentsMargins(0, 0, 0, 0);
    // The restricted view is the first page and so the current one until showProfile finds an
    // owner.
    pages_->addWidget(restricted_);
    // The callback ignores the value it is given, as showProfile reads the provider itself. The
    // direct call below chooses the first page without waiting for a change.
    watch(userProfileProvider, [this](const auto&) { showProfile(); });
    showProfile();
}

void AppVersionsManagementScreen::showProfile() {
    const bool owner = isPlatformOwner(read(userProfileProvider));
    // Built at most once. Until an owner is seen, this screen does not create the view that reads
    // the releases; if the owner's profile goes away later, the built page is kept and merely
    // hidden.
    if (owner && !screen_) buildReleases();
    // screen_ is set whenever owner is true, because the line above has just built it if needed.
    // The cast gives both branches a common pointer type.
    pages_->setCurrentWidget(owner ? static_cast<QWidget*>(screen_) : restricted_);
}

// Must run only once, from showProfile, since it creates the widgets anew and adds another page to
// the stack.
void AppVersionsManagementScreen::buildReleases() {
    newRelease_ = withKey(new AppButton(QString(), [this] { launch(showAddVersionDialog(this), "Publishing a release"); },
                                        AppButtonVariant::primary),
                          u"app-versions-new"_s);
    bindText(newRelease_, u"تحديث جديد"_s, u"New Release"_s);
    newRelease_->setIcon(materialIcon(u"add"_s, [] { return AppPalette::white; }));

    list_ = withKey(new LazyList, u"app-versions-list"_s);
    list_->setSpacing(AppSpace::s12);
    // The list reads its rows from releases_, so the setItems call in the async view's show
    // function below is what updates the cards.
    list_->setModel(&releases_);
    // The first function makes a card without a release and the second fills it for a given row,
    // so a card is usable only after both have run.
    list_->setRows<AppVersionCard>(
        [this] {
            return new AppVersionCard([this](const AppVersionModel& release) {
                launch(confirmDelete(release), "Deleting a release");
            });
        },
        [this](AppVersionCard& card, int row) { card.setRelease(releases_.at(row)); });
    auto* data = Column{list_, Stretch{}}.build();
    auto* area = withKey(
        new AsyncValueView(appVersionsProvider, data,
                           {.show = [this](const QList<AppVersionModel>& releases) { releases_.setItems(releases); },
                            .isEmpty = [](const QList<AppVersionModel>& releases) { return releases.isEmpty(); },
                            .empty = {.title = bilingual(u"لسه مفيش تحديثات"_s, u"No release versions published"_s),
                                      .message = bilingual(u"اضغط \"تحديث جديد\" عشان تضيف إصدار"_s,
                                                           u"Click \"New Release\" to publish an app version"_s),
                                      .icon = materialIcon(u"cloud_off"_s, [] { return AppPalette::slate400; })},
                            .loading = bilingual(u"جاري تحميل التحديثات"_s, u"Loading releases..."_s),
                            .errorTitle = bilingual(u"مقدرناش نحمل التحديثات"_s, u"Failed to load releases"_s)},
                           nullptr, container()),
        u"app-versions-area"_s);
    screen_ = withKey(new AppScreen(area), u"app-versions-screen"_s);
    bindText(screen_, &AppScreen::setTitle, u"إدارة تحديثات التطبيق"_s, u"App Releases Management"_s);
    bindText(screen_, &AppScreen::setSubtitle, u"إصدارات Android و Windows وتوزيع تحديثات النظام"_s,
             u"Manage Android, Windows, and Web release builds"_s);
    screen_->setIcon(materialIcon(u"system_update_alt"_s, [] { return themeInForce().scheme.primary; }));
    screen_->setActions({newRelease_});
    screen_->body()->setMaximumContentWidth(contentMaxWidth);
    pages_->addWidget(screen_);
}

// Takes the release by value, because the card passes a reference to its own copy, which may be
// refilled or destroyed while the dialog is open.
QCoro::Task<> AppVersionsManagementScreen::confirmDelete(AppVersionModel release) {
    // Two waits follow, and the screen may be destroyed during either, so self is tested after
    // each before the screen is used.
    QPointer self(this);
    const bool confirmed = co_await AppConfirmDialog::show(
        this, trText(u"حذف التحديث"_s, u"Delete Release"_s), appVersionDeleteMessage(release),
        materialIcon(u"delete"_s, [] { return AppPalette::red500; }), trText(u"حذف"_s, u"Delete"_s),
        {.cancelLabel = trText(u"إلغاء"_s, u"Cancel"_s), .destructive = true});
    // Stops before anything is deleted when the user declines or the screen has gone.
    if (!self || !confirmed) co_return;
    // A failure shows as the page's error view, with its retry.
    try {
        co_await read(appVersionsProvider.notifier()).deleteVersion(release.id);
    } catch (...) {
        // Leaves without the success message, since the release was not deleted.
        co_return;
    }
    if (self) AppSnackbars::success(this, trText(u"التحديث اتمسح"_s, u"Release deleted"_s));
}

// Gives the cards for the rows the list is showing at the moment, not one for each release in the
// model.
QList<AppVersionCard*> AppVersionsManagementScreen::shownCards() const {
    QList<AppVersionCard*> cards;
    // The list does not exist until buildReleases has run, so a user who is not the owner gets an
    // empty result.
    if (!list_) return cards;
    // The unchecked cast holds because setRows creates nothing but AppVersionCard rows; another
    // row type would need a change here too.
    for (QWidget* row : list_->shownRows()) cards << static_cast<AppVersionCard*>(row);
    return cards;
}

}  // namespace tarvo
