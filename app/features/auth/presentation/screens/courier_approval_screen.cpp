/*
 * Shows where a courier's application stands and offers the next step. Two watched providers, the
 * current user and the approval state, both lead to refresh(), which reduces them to one status
 * string plus company name and rejection reason. retranslateUi() then turns those fields into
 * icon, colour and texts, so a language change can redraw without reading the providers again.
 * primaryAction() picks its step from the user and the same status string, so the label and the
 * action both depend on that field.
 */
#include "features/auth/presentation/screens/courier_approval_screen.h"

#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "core/router/router_provider.h"
#include "core/theme/app_space.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "features/auth/presentation/providers/auth_controller.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/presentation/screens/courier_approval_status.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

constexpr int approvalCardMaxWidth = 520;
constexpr int approvalMarkSize = 38;

// A field that yields no text becomes an empty string, which callers treat as "not given".
QString approvalText(const Json& request, const char* key) {
    return anyTextField(presentField(request, key)).value_or(QString());
}

}  // namespace

CourierApprovalScreen::CourierApprovalScreen(bool submitted, QWidget* parent)
    : ConsumerView(parent), submitted_(submitted), body_(new QStackedWidget) {
    setObjectName(u"courier-approval-screen"_s);
    // The colour is supplied by a callback that reads markColour_, so one icon widget serves every
    // status.
    mark_ = new TintedIconView(glyphIcon(AppGlyph::info), approvalMarkSize, [this] { return markColour_; });
    headline_ = plainLabel(QString(), u"courier-approval-headline"_s);
    message_ = plainLabel(QString(), u"courier-approval-message"_s);
    for (QLabel* label : {headline_, message_}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }
    QFont bold = headline_->font();
    bold.setBold(true);
    // Scales the label's own font size, so a 10 pt base gives a 14 pt headline.
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    headline_->setFont(bold);
    primary_ = withKey(new AppButton(
                           QString(), [this] { primaryAction(); }, AppButtonVariant::primary),
                       u"courier-approval-primary"_s);
    primary_->setExpand(true);
    signOut_ = withKey(new AppButton(
                           QString(), [this] { launch(signOut(), "Signing out"); }, AppButtonVariant::tertiary),
                       u"courier-approval-sign-out"_s);
    bindText(signOut_, u"تسجيل الخروج"_s, u"Sign Out"_s);

    auto* card = new AppSectionCard(
        Column{Center{mark_}, headline_, message_, primary_, signOut_}.spacing(AppSpace::s16).build());
    card->setMaximumWidth(approvalCardMaxWidth);
    auto* scroll = new AppPageBody(Center{card}.padding(AppSpace::s24).build(), AppPageBody::fullWidth);
    // The order of insertion matters: refresh() selects index 0 for the loading view and index 1
    // for the card.
    body_->addWidget(new AppLoadingView);
    body_->addWidget(scroll);

    auto* title = bindText(new QLabel, u"طلب الانضمام كمندوب"_s, u"Courier Application"_s);
    // Both callbacks ignore the value passed in, because the outcome depends on the two providers
    // together and refresh() reads them afresh. They are registered after the widgets exist, since
    // refresh() touches them.
    watch(currentUserProvider, [this](const std::optional<AuthUser>&) { refresh(); });
    watch(courierApprovalStateProvider, [this](const AsyncValue<std::optional<Json>>&) { refresh(); });
    Column{Row{Flex{1, title}, new LanguageSwitcherButton}.spacing(AppSpace::s8).padding(AppSpace::s16, AppSpace::s8),
           Flex{1, body_}}
        .attachTo(this);
    refresh();
}

// Details are cleared first so that a name or reason from an earlier request can't appear beside a
// new status. While the request loads it returns early, leaving status_ as it was behind the
// loading view. Without a user the approval provider isn't read at all.
void CourierApprovalScreen::refresh() {
    companyName_.clear();
    rejectionReason_.clear();
    bool signOutOffered = false;
    if (!read(currentUserProvider)) {
        status_ = submitted_ ? u"pending"_s : u"signed_out"_s;
    } else {
        const AsyncValue<std::optional<Json>>& request = read(courierApprovalStateProvider);
        if (request.isLoading()) {
            body_->setCurrentIndex(0);
            return;
        }
        if (request.hasError()) {
            status_ = u"error"_s;
        } else {
            const std::optional<Json>& value = request.value();
            status_ = value ? approvalText(*value, "status") : QString();
            // A missing request and a request without status text both end as "unknown", which
            // keeps status_ non-empty for retranslateUi() and selects the general text.
            if (status_.isEmpty()) status_ = u"unknown"_s;
            if (value) {
                companyName_ = approvalText(*value, "company_name");
                rejectionReason_ = approvalText(*value, "rejection_reason");
            }
            // Reached after an error as well, so a signed-in courier can still leave the account
            // when the status can't be loaded.
            signOutOffered = true;
        }
    }
    signOut_->setVisible(signOutOffered);
    body_->setCurrentIndex(1);
    retranslateUi();
}

void CourierApprovalScreen::retranslateUi() {
    // status_ stays empty until refresh() first gets past loading; before that there is nothing to
    // translate.
    if (status_.isEmpty()) return;
    const CourierApprovalStatusView view = courierApprovalStatusView(status_, companyName_, rejectionReason_);
    // Set before the icon, because the tint callback reads this field.
    markColour_ = view.colour;
    mark_->setIcon(glyphIcon(view.mark));
    headline_->setText(view.headline);
    message_->setText(view.message);
    primary_->setText(view.primaryLabel);
}

void CourierApprovalScreen::primaryAction() {
    if (!read(currentUserProvider)) {
        read(routerProvider)->go(loginRoute());
        return;
    }
    if (status_ == u"approved") {
        // The cached profile is dropped before the provider is invalidated, so a reload can't pick
        // up the profile from before the approval. Navigation comes last.
        read(authRepositoryProvider)->clearProfileCache();
        container().invalidate(userProfileProvider);
        read(routerProvider)->go(courierHomeRoute());
        return;
    }
    // Any other status asks for the request again; the watch on this provider brings the new
    // result to refresh().
    container().invalidate(courierApprovalStateProvider);
}

QCoro::Task<> CourierApprovalScreen::signOut() {
    // The screen may be destroyed while sign-out is awaited, so the guarded pointer is checked
    // before this object is used again.
    QPointer self(this);
    co_await read(authControllerProvider.notifier()).signOut();
    if (self) read(routerProvider)->go(loginRoute());
}

}  // namespace tarvo
