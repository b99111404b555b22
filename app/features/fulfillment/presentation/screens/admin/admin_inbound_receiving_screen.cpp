#include "features/fulfillment/presentation/screens/admin/admin_inbound_receiving_screen.h"

#include "core/theme/app_space.h"
#include "core/utils/error_text_form.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/scanner/tarvo_barcode_scanner_dialog.h"
#include "core/widgets/text/themed_text.h"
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

enum ReceivingPage { receivingNoneOpen, receivingNoMatch, receivingListed };

bool isOpenForReceiving(const FulfillmentInboundRequest& request) {
    return request.status != InboundRequestStatus::completed && request.status != InboundRequestStatus::cancelled;
}

}  // namespace

AdminInboundReceivingScreen::AdminInboundReceivingScreen(QWidget* parent)
    : ConsumerView(parent),
      pages_(withKey(new QStackedWidget, u"receiving-pages"_s)),
      list_(withKey(new LazyList, u"receiving-list"_s)) {
    setObjectName(u"admin-inbound-receiving-screen"_s);
    auto* scanButton = fulfillmentIconButton(u"receiving-scan"_s, u"qr_code_scanner"_s,
                                             [] { return u"وضع الاستلام السريع"_s; },
                                             [this] { launch(scan(), "Scanning for inbound receiving"); });
    auto* header = fulfillmentHeader(u"receiving-header"_s, [] { return u"استلام بضائع (Inbound)"_s; },
                                     &fulfillmentReadOnlyNotice, u"move_to_inbox"_s, scanButton);

    ThemedText* noneText = nullptr;
    auto* none = warehouseCentredText(u"receiving-none"_s, noneText);
    noneText->setText(u"مفيش طلبات استلام مستنية."_s);
    const auto clear = [this] { setScanCode(std::nullopt); };
    scanCard_ = warehouseScanCard(u"receiving-scan-card"_s, scannedCode_, clear);
    list_->setSpacing(AppSpace::s12);
    list_->setModel(&shown_);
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
    auto* body = withKey(new AppPageBody(Column{scanCard_, list_, Stretch{}}.spacing(AppSpace::s12).build()),
                         u"receiving-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    pages_->insertWidget(receivingNoneOpen, none);
    pages_->insertWidget(receivingNoMatch, warehouseNoMatch(u"receiving-no-match"_s, u"مفيش طلب استلام بالكود ده."_s,
                                                   u"عرض كل طلبات الاستلام"_s, clear));
    pages_->insertWidget(receivingListed, body);

    ThemedText* failureText = nullptr;
    auto* failure = warehouseCentredText(u"receiving-failure"_s, failureText);
    auto* requests = withKey(
        new AsyncValueView(fulfillmentInboundRequestsProvider, pages_,
                           {.show =
                                [this](const QList<FulfillmentInboundRequest>& requests) {
                                    open_.clear();
                                    for (const FulfillmentInboundRequest& request : requests)
                                        if (isOpenForReceiving(request)) open_.append(request);
                                    showRequests();
                                },
                            .errorPrefix = [] { return u"خطأ في تحميل الطلبات: "_s; },
                            .errorText = &errorTextForm,
                            .errorPage = {failure, [failureText](const QString& message) { failureText->setText(message); }}},
                           nullptr, container()),
        u"receiving-area"_s);
    Column{header, Flex{1, requests}}.attachTo(this);
    watch(fulfillmentProductsProvider, [this](const AsyncValue<QList<FulfillmentProduct>>& products) {
        products_ = products.hasValue() && !products.hasError() ? products.value() : QList<FulfillmentProduct>();
        productNames_.clear();
        for (const FulfillmentProduct& product : products_) productNames_.insert(product.id, product.name);
        showRequests();
    });
}

void AdminInboundReceivingScreen::setScanCode(const std::optional<QString>& code) {
    scanCode_ = code;
    showRequests();
}

void AdminInboundReceivingScreen::showRequests() {
    const QList<FulfillmentInboundRequest> shown = scanFiltered(open_, products_, scanCode_);
    shown_.setItems(shown);
    scannedCode_->setText(scanCode_.value_or(QString()));
    scanCard_->setVisible(scanCode_.has_value());
    if (open_.isEmpty())
        pages_->setCurrentIndex(receivingNoneOpen);
    else
        pages_->setCurrentIndex(shown.isEmpty() ? receivingNoMatch : receivingListed);
}

QCoro::Task<> AdminInboundReceivingScreen::scan() {
    const QPointer<AdminInboundReceivingScreen> self(this);
    const std::optional<QString> code = co_await showTarvoBarcodeScanner(
        this, u"امسح باركود المنتج أو أدخل كود طلب الاستلام."_s, u"مسح طلب استلام أو منتج"_s);
    if (self && code) setScanCode(code);
}

}  // namespace tarvo
