/*
 * Shows the published releases as cards and, when the update provider reports a newer version, a
 * banner and a header button that lead to the update dialog. Two watched providers drive the page:
 * changelogProvider fills releases_, which releasesView draws, and appUpdateProvider fills
 * update_, which drawUpdate turns into the banner and button. A manual check refreshes the update
 * provider and reports the outcome in a snackbar or opens the dialog, while the refresh key renews
 * both sources without such a message.
 */
#include "features/feedback/presentation/screens/changelog_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/presentation/update_dialog.h"
#include "core/providers/app_update_notifier.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/utils/error_text_form.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "features/feedback/presentation/providers/feedback_providers.h"
#include "features/feedback/presentation/releases/changelog_entry_card.h"
#include "features/feedback/presentation/widgets/feedback_blocks.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"
#include "features/feedback/presentation/widgets/feedback_nav_bar.h"
#include "features/feedback/presentation/widgets/feedback_states.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>

namespace tarvo {

namespace {

constexpr quint32 updateGreen = 0xFF10B981;
constexpr int changelogSpinnerSide = 32;
constexpr int bannerTileSide = 44;

// The latest version is optional; a missing one becomes an empty string here, so the callers can
// join it into their labels without a test.
QString versionOf(const AppUpdateInfo& info) { return info.latestVersion.value_or(QString()); }

}  // namespace

ChangelogScreen::ChangelogScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"changelog_screen"_s);
    auto* header = new AppPageHeader;
    header->setIcon(materialIcon(u"new_releases"_s, [] { return FeedbackChip::accentBlue; }));
    bindText(header, &AppPageHeader::setTitle, u"سجل التحديثات والإصدارات"_s, u"Release Notes & Changelog"_s);
    bindText(header, &AppPageHeader::setSubtitle,
             u"تابع آخر الإصدارات: الميزات الجديدة والتحسينات والمشاكل اللي اتصلحت بناء على اقتراحاتكم."_s,
             u"Track recent platform releases, new capabilities, improvements, and resolved issues."_s);
    check_ = withKey(new AppButton(QString(), [this] { launch(checkForUpdates(), "Checking for updates"); },
                                   AppButtonVariant::secondary),
                     u"changelog_check"_s);
    bindText(check_, u"شوف لو فيه تحديث"_s, u"Check for Updates"_s);
    check_->setIcon(materialIcon(u"system_update_alt"_s, [] { return AppColors::textOn(); }));
    // Placed in the header from the start but left without content, so drawUpdate can add or
    // remove the button later without touching the header's list of actions.
    updateNow_ = withKey(new RebuiltRegion, u"changelog_update_now_region"_s);
    header->setActions({check_, updateNow_});

    banner_ = withKey(new RebuiltRegion, u"changelog_banner_region"_s);
    releasesRegion_ = withKey(new RebuiltRegion, u"changelog_releases"_s);
    body_ = withKey(new AppPageBody(Column{header, banner_, releasesRegion_, Space{AppSpace::s24}, Stretch{}}
                                        .spacing(AppSpace::s16)
                                        .build()),
                    u"changelog_body"_s);
    Column{new FeedbackNavBar(changelogRoute()), Flex{1, body_}}.attachTo(this);

    watch(changelogProvider, [this](const AsyncValue<QList<ChangelogEntry>>& releases) {
        // The whole AsyncValue is kept, not just the list, because releasesView also needs to know
        // about loading and errors.
        releases_ = releases;
        drawReleases();
    });
    watch(appUpdateProvider, [this](const AsyncValue<AppUpdateInfo>& update) {
        // update_ holds a value only when the check succeeded and found an update. No result, an
        // error and "nothing newer" all become empty, so drawUpdate has a single condition to
        // test.
        update_ = update.hasValue() && !update.hasError() && update.value().updateAvailable ? std::optional(update.value())
                                                                                           : std::nullopt;
        drawUpdate();
    });
    releaseFeedbackReadWith(this, container(), changelogProvider);
    onRefreshKey(this, [this] {
        container().invalidate(changelogProvider);
        // The pointer is a parameter and not a capture: a coroutine's parameters live in its
        // frame, while the captures of this temporary lambda would be gone after the first
        // suspension. The result arrives through the watch above, so this path changes the banner
        // but shows no snackbar and no loading state on the button.
        launch([](QPointer<ChangelogScreen> self) -> QCoro::Task<> {
            if (self) co_await self->container().read(appUpdateProvider.notifier()).refresh();
        }(this),
               "Checking for updates");
    });
}

void ChangelogScreen::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    const int margin = feedbackPagePadding(*this);
    body_->setContentPadding(QMargins(margin, margin, margin, margin));
}

// Runs the check behind the header button. checking_ is set before the wait, so a second press
// during a check returns at once instead of starting another.
QCoro::Task<> ChangelogScreen::checkForUpdates() {
    if (checking_) co_return;
    checking_ = true;
    check_->setLoading(true);
    QPointer self(this);
    auto& root = container();
    co_await root.read(appUpdateProvider.notifier()).refresh();
    // The members below belong to the screen, so nothing of it may be touched if it was destroyed
    // during the refresh.
    if (!self) co_return;
    checking_ = false;
    check_->setLoading(false);
    // Reads the provider again instead of using update_, since update_ is empty both after a
    // failure and when nothing newer exists, and the user must be told which of the two it was.
    const AsyncValue<AppUpdateInfo> state = read(appUpdateProvider);
    // A check that failed never reads as "the latest version is running".
    if (state.hasError() || !state.hasValue() || state.value().checkFailed()) {
        // A check can fail without an error in the state, through checkFailed alone. The detail is
        // then empty, and the message ends after its general sentence with no trailing space.
        const QString detail = state.hasError() ? errorTextForm(state.error()) : QString();
        AppSnackbars::error(this, trText(u"مقدرناش نشوف لو فيه تحديث، جرب تاني بعدين."_s,
                                         u"Could not check for updates. Please try again later."_s) +
                                      (detail.isEmpty() ? QString() : u" "_s + detail));
        co_return;
    }
    if (!state.value().updateAvailable) {
        AppSnackbars::success(this, trText(u"انت شغال على آخر نسخة من ترفو."_s, u"You are running the latest version of Tarvo."_s));
        co_return;
    }
    openUpdate(state.value());
}

// The one way to the dialog, shared by a successful check, the header button and the banner's
// button.
void ChangelogScreen::openUpdate(const AppUpdateInfo& info) { launch(UpdateDialog::show(this, info), "Showing the update dialog"); }

// Keeps the header button and the banner in step: either both are drawn from the same info or both
// are cleared.
void ChangelogScreen::drawUpdate() {
    if (!update_) {
        updateNow_->clear();
        banner_->clear();
        return;
    }
    // A copy for the builders and handlers below, because update_ can be replaced or emptied while
    // they still exist.
    const AppUpdateInfo info = *update_;
    updateNow_->setDrawn([this, info] {
        auto* button = withKey(new AppButton(trText(u"تحديث الآن (v"_s, u"Update Now (v"_s) + versionOf(info) + u")"_s,
                                             [this, info] { openUpdate(info); }, AppButtonVariant::primary),
                               u"changelog_update_now"_s);
        button->setIcon(materialIcon(u"download"_s, [] { return AppPalette::white; }));
        return button;
    });
    banner_->setDrawn([this, info] { return updateBanner(info); });
}

QWidget* ChangelogScreen::updateBanner(const AppUpdateInfo& info) {
    auto* banner = new FilledBox([] {
        return FilledBox::Look{.fill = color_space::withOpacity(updateGreen, 0.08), .border = updateGreen, .radius = AppRadius::rLarge};
    });
    banner->setObjectName(u"changelog_banner"_s);
    auto* tile = new FilledBox([] {
        return FilledBox::Look{.fill = color_space::withOpacity(updateGreen, 0.14), .radius = AppRadius::rMedium};
    });
    tile->setFixedSize(bannerTileSide, bannerTileSide);
    Center{new TintedIconView(materialIcon(u"system_update_alt"_s, [] { return updateGreen; }), 24, [] { return updateGreen; })}
        .attachTo(tile);
    auto* headline = new ThemedText(u"changelog_banner_text"_s, [] {
        TextStyle style = AppType::body();
        style.fontWeight = 700;
        return style;
    }, 3);
    headline->setText(trText(u"فيه نسخة جديدة من ترفو (v"_s, u"A new Tarvo release (v"_s) + versionOf(info) +
                      trText(u") جاهزة تتثبت."_s, u") is ready to install."_s));
    std::vector<LayoutItem> text{headline};
    // Notes made up only of blanks are skipped, so no empty line is left under the headline. The
    // trimming serves this test alone; the text shown is the original.
    if (info.notes && !info.notes->trimmed().isEmpty()) {
        auto* notes = new ThemedText(u"changelog_banner_notes"_s,
                                     [] { return AppType::secondary().withColor(AppColors::textSubOn()); }, 6);
        notes->setText(*info.notes);
        text.emplace_back(notes);
    }
    // The handler captures info by value although it comes in as a reference, since the press
    // happens after this call has returned.
    auto* install = withKey(new AppButton(trText(u"تحديث الآن"_s, u"Update Now"_s), [this, info] { openUpdate(info); },
                                          AppButtonVariant::primary),
                            u"changelog_banner_update"_s);
    Row{Align{Qt::AlignTop, tile}, Flex{1, Column{std::move(text)}.spacing(AppSpace::s4)}, Align{Qt::AlignVCenter, install}}
        .spacing(AppSpace::s14)
        .padding(AppSpace::s16)
        .attachTo(banner);
    return banner;
}

void ChangelogScreen::drawReleases() { releasesRegion_->setDrawn([this] { return releasesView(); }); }

// Picks one of four views in order: error, spinner, empty state, cards. An error counts only when
// no load is running, so pressing retry replaces the error with the spinner.
QWidget* ChangelogScreen::releasesView() {
    if (releases_.hasError() && !releases_.isLoading())
        return new AppErrorState(trText(u"مش قادرين نحمل سجل التحديثات"_s, u"Failed to load release notes"_s),
                                 errorTextForm(releases_.error()), [this] { container().invalidate(changelogProvider); });
    // The spinner also appears during a reload that still holds the old list, so the cards leave
    // the page until the new result is in.
    if (!releases_.hasValue() || releases_.isLoading()) {
        auto* spinner = withKey(new ProgressSpinner(changelogSpinnerSide, 3, FeedbackChip::accentBlue), u"changelog_loading"_s);
        return Center{spinner}.padding(0, AppSpace::s48).build();
    }
    const QList<ChangelogEntry>& entries = releases_.value();
    if (entries.isEmpty())
        return new AppEmptyState({.icon = materialIcon(u"new_releases"_s, [] { return AppColors::textSubOn(); }),
                                  .title = trText(u"لسه مفيش إصدارات"_s, u"No releases published yet"_s),
                                  .message = trText(u"التحديثات والميزات الجديدة هتنزل هنا أول بأول."_s,
                                                    u"Product updates and new capabilities will appear here as they are released."_s)});
    // Each card gets its own copy of this handler, which turns the id it is called with into a
    // suggestion's detail route. The router is looked up at the press, not when the cards are
    // drawn.
    const auto open = [this](const QString& id) { read(routerProvider)->push(suggestionDetailRoute(id)); };
    std::vector<LayoutItem> cards;
    // The cards follow the order of the provider's list; nothing is sorted or filtered here.
    for (const ChangelogEntry& entry : entries) cards.emplace_back(changelogEntryCard(entry, open));
    return Column{std::move(cards)}.spacing(AppSpace::s16).build();
}

}  // namespace tarvo
