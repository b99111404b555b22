/*
 * Rebuilds one shipment's page from provider state each time the shipment, the user's profile or
 * the language changes. The watch callbacks and retranslateUi all lead to refresh, which picks the
 * error panel, the loading view or showShipment. A page is built whole and put in the stacked
 * layout in place of the last one, so no card is updated in place. Buttons never change the page
 * themselves: they invalidate providers, and the watches bring the new state back through refresh.
 */
#include "features/shipment/presentation/screens/shipment_details_screen.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/auth_providers.h"
#include "core/router/router_provider.h"
#include "core/services/outside_link.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/phone_number.h"
#include "core/utils/whatsapp_phone.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_detail_panel.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "features/auth/data/models/user_profile.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment/presentation/widgets/details_blocks.h"
#include "features/shipment/presentation/widgets/redistribute_dialog.h"
#include "features/shipment/presentation/widgets/shipment_details_cards.h"
#include "features/shipment/presentation/widgets/shipment_details_format.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedLayout>

namespace tarvo {

namespace {

constexpr int detailsPageMaxWidth = 1280;  // the page's column on wide windows

// Gives no role while the profile is loading, has failed or is null. The page is then laid out
// without one, and the watch on the profile lays it out again once the role is known.
std::optional<UserRole> detailsRole(const AsyncValue<std::optional<UserProfile>>& profile) {
    if (!profile.hasValue() || profile.hasError() || !profile.value()) return std::nullopt;
    return profile.value()->role;
}

}  // namespace

// The loading view is the first widget in the stack, so it is the current one until refresh
// chooses another. Setting the layout makes this widget the parent of the stack and of what is
// added to it.
ShipmentDetailsScreen::ShipmentDetailsScreen(QString shipmentId, QWidget* parent)
    : ConsumerView(parent),
      shipmentId_(std::move(shipmentId)),
      stack_(new QStackedLayout),
      loading_(new AppLoadingView) {
    setObjectName(u"shipment-details"_s);
    stack_->addWidget(loading_);
    setLayout(stack_);
    // Both callbacks ignore the value they are given, because refresh reads the two providers
    // again. A profile that arrives after the shipment therefore still changes the layout.
    watch(shipmentDetailProvider(shipmentId_), [this](const AsyncValue<std::optional<Shipment>>&) { refresh(); });
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>&) { refresh(); });
}

// Titles and messages made with trText are plain strings fixed when the page is built, so a
// language change needs a new page.
void ShipmentDetailsScreen::retranslateUi() { refresh(); }

void ShipmentDetailsScreen::refresh() {
    const AsyncValue<std::optional<Shipment>>& detail = read(shipmentDetailProvider(shipmentId_));
    // The error is tested before the value, so a state that holds both shows the error panel and
    // not the older shipment.
    if (detail.hasError()) {
        auto* panel = detailsMessagePanel(u"details-error"_s, trText(u"الشحنة ماتحملتش"_s, u"Shipment did not load"_s),
                                          friendlyErrorMessage(detail.error()), trText(u"إعادة المحاولة"_s, u"Retry"_s),
                                          [this] { container().invalidate(shipmentDetailProvider(shipmentId_)); });
        if (page_) delete page_;
        page_ = panel;
        stack_->addWidget(page_);
        stack_->setCurrentWidget(page_);
        return;
    }
    // The last page is hidden here and not deleted. It stays in the stack until the next result
    // replaces it.
    if (!detail.hasValue()) {
        stack_->setCurrentWidget(loading_);
        return;
    }
    showShipment(detail.value());
}

void ShipmentDetailsScreen::showShipment(const std::optional<Shipment>& shipment) {
    QWidget* next = nullptr;
    if (!shipment) {
        next = detailsMessagePanel(
            u"details-not-found"_s, trText(u"الشحنة دي مش موجودة"_s, u"Shipment Not Found"_s),
            trText(u"الشحنة غير موجودة أو تم حذفها، أو لا تملك صلاحية عرضها."_s,
                   u"This shipment does not exist, was deleted, or you do not have permission to view it."_s),
            trText(u"العودة للشحنات"_s, u"Back to Shipments"_s), [this] { goBack(); });
    } else {
        // The role and the shipment together decide which cards appear: the redistribute card is
        // optional, and the merchant view leaves out the technical panel.
        const ShipmentDetailsLayout layout = shipmentDetailsLayout(detailsRole(read(userProfileProvider)), *shipment);
        auto* header = withKey(new AppPageHeader, u"details-page-header"_s);
        header->setTitle(trText(u"تفاصيل الشحنة"_s, u"Shipment Details"_s));
        auto* back =
            bindToolTip(withKey(new AppIconButton(AppGlyph::arrowBack, {}, [this] { goBack(); }), u"details-back"_s),
                        u"رجوع"_s, u"Back"_s);
        auto* reload = bindToolTip(
            withKey(new AppIconButton(AppGlyph::refresh, {}, [this] { refreshAll(); }), u"details-refresh"_s),
            u"تحديث"_s, u"Refresh"_s);
        header->setLeading(back);
        header->setActions({reload});
        // The callbacks below keep their own copy of the number, because the shipment is a
        // reference to provider state that a later reload can replace.
        const QString phone = shipment->customerPhone;
        auto* main = new QWidget;
        Column{detailsSummaryCard(*shipment),
               detailsCustomerCard(
                   *shipment, [this, phone] { openLink(u"tel:"_s + normalizePhoneNumber(phone)); },
                   [this, phone] {
                       // The country is resolved at the click, not when the page is built, so a
                       // country changed in between is used.
                       openLink(u"https://wa.me/"_s + formatWhatsAppPhone(phone, AppCurrency::resolveCountry().code));
                   })}
            .spacing(AppSpace::s12)
            .attachTo(main);
        std::vector<LayoutItem> blocks;
        blocks.emplace_back(header);
        blocks.emplace_back(detailsHeaderCard(*shipment));
        if (layout.redistributeCard)
            blocks.emplace_back(detailsRedistributeCard(
                *shipment, [this, s = *shipment] { launch(redistribute(s), "Redistributing a shipment"); }));
        if (layout.merchantView)
            blocks.emplace_back(main);
        else
            blocks.emplace_back(new AppDetailPanel(main, detailsTechnicalCard(*shipment),
                                                   trText(u"الإجراءات والمال"_s, u"Actions & Finance"_s)));
        blocks.emplace_back(Space{AppSpace::s24});
        auto* column = new QWidget;
        // The cap works with the stretches on both sides of the column: a view 1600 wide leaves
        // 320 over, so 160 on each side, while a narrower one gives the column nearly all its
        // width.
        column->setMaximumWidth(detailsPageMaxWidth);
        Column{std::move(blocks)}.spacing(AppSpace::s12).padding(AppSpace::s16).attachTo(column);
        auto* scroll = withKey(new QScrollArea, u"details-body"_s);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* centred = new QWidget;
        Row{Stretch{}, Flex{100, column}, Stretch{}}.attachTo(centred);
        // The scroll area takes ownership of the widget, so deleting page_ later frees the whole
        // tree.
        scroll->setWidget(centred);
        next = scroll;
    }
    // The layout drops a deleted widget by itself, so at most one page sits beside the loading
    // view.
    if (page_) delete page_;
    page_ = next;
    stack_->addWidget(page_);
    stack_->setCurrentWidget(page_);
}

// Reloads the shipment with its timeline, attempts and money custody, all under the same id. The
// retry button of the error panel invalidates just the first.
void ShipmentDetailsScreen::refreshAll() {
    container().invalidate(shipmentDetailProvider(shipmentId_));
    container().invalidate(shipmentDetailTimelineProvider(shipmentId_));
    container().invalidate(shipmentAttemptsProvider(shipmentId_));
    container().invalidate(shipmentMoneyCustodyProvider(shipmentId_));
}

// There is nothing to pop when the page was opened directly and not from another page, so the
// shipment list is the way out.
void ShipmentDetailsScreen::goBack() {
    const std::shared_ptr<AppRouter> router = read(routerProvider);
    if (router->canPop())
        router->pop();
    else
        router->go(u"/shipments"_s);
}

void ShipmentDetailsScreen::openLink(const QString& link) {
    // Strict mode refuses malformed text where the default mode would try to repair it. Such a
    // link is dropped without a message; the snackbar is for a valid link that could not be
    // opened.
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid()) return;
    if (!openOutsideLink(url)) AppSnackbars::error(this, trText(u"مقدرناش نفتح: "_s, u"Could not open: "_s) + link);
}

// The shipment is taken by value so that the coroutine's frame holds it while the dialog is open,
// whatever happens to the page it came from.
QCoro::Task<> ShipmentDetailsScreen::redistribute(Shipment shipment) {
    QPointer self(this);
    QList<Shipment> one;
    one << shipment;
    const bool moved = co_await showRedistributeDialog(this, one);
    // The pointer turns null if the screen was destroyed during the wait, so it is tested before
    // any member is used. A dialog that moved nothing leaves the data as it is.
    if (!self || !moved) co_return;
    container().read(shipmentDetailRefreshProvider.notifier()).bump();
    refreshAll();
}

}  // namespace tarvo
