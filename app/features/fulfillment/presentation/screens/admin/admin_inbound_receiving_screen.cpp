/*
 * Lists the inbound requests still open for receiving as expandable cards, which a scanned or
 * typed code can narrow. Two subscriptions feed it: the requests fill open_, the products fill
 * products_ and productNames_, and both end in showRequests, so they may arrive in either order.
 * That step filters open_ into shown_, the list's model, and tells pages_ what there is to show. A
 * scan only sets scanCode_ and runs the same step.
 */
#include "features/fulfillment/presentation/screens/admin/admin_inbound_receiving_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/utils/error_text_form.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/scanner/tarvo_barcode_scanner_dialog.h"
#include "features/fulfillment/presentation/providers/fulfillment_providers.h"
#include "features/fulfillment/presentation/screens/admin/fulfillment_scan_filter.h"
#include "features/fulfillment/presentation/screens/admin/receiving_request_card.h"
#include "features/fulfillment/presentation/screens/admin/warehouse_scan_parts.h"
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtCore/QPointer>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

// Tests for the two closed statuses instead of the open ones, so pending and receiving pass, and
// so would a status added later.
bool isOpenForReceiving(const FulfillmentInboundRequest& request) {
    return request.status != InboundRequestStatus::completed && request.status != InboundRequestStatus::cancelled;
}

}  // namespace

AdminInboundReceivingScreen::AdminInboundReceivingScreen(QWidget* parent)
    : ConsumerView(parent), list_(withKey(new LazyList, u"receiving-list"_s)) {
    setObjectName(u"admin-inbound-receiving-screen"_s);
    auto* scanButton = fulfillmentIconButton(u"receiving-scan"_s, u"qr_code_scanner"_s,
                                             bilingual(u"وضع الاستلام السريع"_s, u"Quick receiving mode"_s),
                                             [this] { launch(scan(), "Scanning for inbound receiving"); });
    auto* header = fulfillmentHeader(u"receiving-header"_s, bilingual(u"استلام بضائع (Inbound)"_s, u"Goods receiving (Inbound)"_s),
                                     &fulfillmentReadOnlyNotice, u"move_to_inbox"_s, scanButton);

    list_->setSpacing(AppSpace::s12);
    list_->setModel(&shown_);
    // Expansion is remembered here by request id and not in the card or by row number, because
    // filtering moves requests to other rows. The row binding below reads it back, so a request
    // that leaves the list and returns is still expanded.
    const auto toggled = [this](const QString& id, bool expanded) {
        if (expanded)
            expanded_.insert(id);
        else
            expanded_.remove(id);
    };
    list_->setRows<ReceivingRequestCard>([toggled] { return new ReceivingRequestCard(toggled); },
                                         [this](ReceivingRequestCard& card, int row) {
                                             const FulfillmentInboundRequest& request = shown_.at(row);
                                             card.setRequest(request, productNames_, expanded_.contains(request.id));
                                         });
    // Must exist before the view below, which is built from its pages, failure prefix and failure
    // page and whose show callback reaches it through showRequests. The last argument clears the
    // scan filter and so brings back all open requests.
    pages_ = std::make_unique<WarehouseScanPages>(u"receiving"_s, list_,
                                                  WarehouseScanTexts{
                                                      .none = bilingual(u"مفيش طلبات استلام مستنية."_s,
                                                                        u"No inbound requests are waiting."_s),
                                                      .noMatch = bilingual(u"مفيش طلب استلام بالكود ده."_s,
                                                                           u"No inbound request has this code."_s),
                                                      .showAll = bilingual(u"عرض كل طلبات الاستلام"_s,
                                                                           u"Show all inbound requests"_s),
                                                      .failurePrefix = bilingual(u"خطأ في تحميل الطلبات: "_s,
                                                                                 u"Could not load the requests: "_s)},
                                                  [this] { setScanCode(std::nullopt); });
    auto* requests = withKey(
        new AsyncValueView(fulfillmentInboundRequestsProvider, pages_->pages(),
                           {.show =
                                [this](const QList<FulfillmentInboundRequest>& requests) {
                                    // open_ is rebuilt from each delivered list, so a request
                                    // completed or cancelled since the last read drops out. The
                                    // order of the delivered list is kept.
                                    open_.clear();
                                    for (const FulfillmentInboundRequest& request : requests)
                                        if (isOpenForReceiving(request)) open_.append(request);
                                    showRequests();
                                },
                            .errorPrefix = pages_->failurePrefix(),
                            .errorText = &errorTextForm,
                            .errorPage = pages_->failurePage()},
                           nullptr, container()),
        u"receiving-area"_s);
    Column{header, Flex{1, requests}}.attachTo(this);
    watch(fulfillmentProductsProvider, [this](const AsyncValue<QList<FulfillmentProduct>>& products) {
        // While products are loading or have failed they count as an empty list, even if an older
        // value sits beside the error. The requests still show then, but the cards get no product
        // names and the scan filter has no products to work with.
        products_ = products.hasValue() && !products.hasError() ? products.value() : QList<FulfillmentProduct>();
        productNames_.clear();
        for (const FulfillmentProduct& product : products_) productNames_.insert(product.id, product.name);
        showRequests();
    });
}

// Defined here, where WarehouseScanPages is a complete type, as deleting the object held by pages_
// requires.
AdminInboundReceivingScreen::~AdminInboundReceivingScreen() = default;

void AdminInboundReceivingScreen::setScanCode(const std::optional<QString>& code) {
    scanCode_ = code;
    showRequests();
}

// The single place where data and filter meet, so whatever changes open_, products_ or scanCode_
// has to call it. pages_ gets two separate answers, whether anything is open and whether anything
// is left after filtering: three open requests and a code that fits none give true and false,
// which tells a failed match from an empty queue.
void AdminInboundReceivingScreen::showRequests() {
    const QList<FulfillmentInboundRequest> shown = scanFiltered(open_, products_, scanCode_);
    shown_.setItems(shown);
    pages_->show(!open_.isEmpty(), !shown.isEmpty(), scanCode_);
}

QCoro::Task<> AdminInboundReceivingScreen::scan() {
    // The screen can be destroyed while the scanner dialog is awaited; the QPointer then turns
    // null, which a plain this would not.
    const QPointer<AdminInboundReceivingScreen> self(this);
    const std::optional<QString> code = co_await showTarvoBarcodeScanner(
        this,
        trText(u"امسح باركود المنتج أو أدخل كود طلب الاستلام."_s,
               u"Scan the product's barcode or type the inbound request's code."_s),
        trText(u"مسح طلب استلام أو منتج"_s, u"Scan an inbound request or a product"_s));
    // self is tested first, so no member is touched after destruction. When the dialog returns no
    // code the current filter stays as it was; clearing it is left to the callback given to
    // pages_.
    if (self && code) setScanCode(code);
}

}  // namespace tarvo
