/*
 * Shows the orders being picked or packed and narrows them by a scanned code. The orders read
 * fills working_, the products read fills products_ and productNames_, and a scan or the "show
 * all" action sets scanCode_. Each of these ends in showOrders(), which filters the stored orders
 * again and tells the scan pages what to display, so the reads and the scan may come in any order.
 */
#include "features/fulfillment/presentation/screens/admin/admin_picking_packing_screen.h"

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
#include "features/fulfillment/presentation/screens/admin/picking_order_card.h"
#include "features/fulfillment/presentation/screens/admin/warehouse_scan_parts.h"
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtCore/QPointer>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

// Orders in any other status are dropped before they reach working_, so a scan cannot find them
// either.
bool isBeingWorked(const FulfillmentOrder& order) {
    return order.status == FulfillmentOrderStatus::picking || order.status == FulfillmentOrderStatus::packed;
}

}  // namespace

AdminPickingPackingScreen::AdminPickingPackingScreen(QWidget* parent)
    : ConsumerView(parent), list_(withKey(new LazyList, u"picking-list"_s)) {
    setObjectName(u"admin-picking-packing-screen"_s);
    // scan() is a coroutine, so the click starts it through launch() and returns without waiting
    // for the dialog.
    auto* scanButton = fulfillmentIconButton(u"picking-scan"_s, u"qr_code_scanner"_s, bilingual(u"مسح طلب أو منتج"_s, u"Scan an order or a product"_s),
                                             [this] { launch(scan(), "Scanning for picking and packing"); });
    auto* header = fulfillmentHeader(u"picking-header"_s, bilingual(u"التجميع والتغليف (Pick & Pack)"_s, u"Picking & Packing"_s),
                                     &fulfillmentReadOnlyNotice, u"inventory"_s, scanButton);

    list_->setSpacing(AppSpace::s16);
    list_->setModel(&shown_);
    // A card gets its product names when it is bound, from the map as it is at that moment. That
    // is why the products watcher below calls showOrders() after it changes the map.
    list_->setRows<PickingOrderCard>([] { return new PickingOrderCard; }, [this](PickingOrderCard& card, int row) {
        card.setOrder(shown_.at(row), productNames_);
    });
    // Must be made before the orders area, which takes its pages, failure prefix and failure page
    // from it, and before showOrders() can run, which uses pages_ without a null check.
    pages_ = std::make_unique<WarehouseScanPages>(u"picking"_s, list_,
                                                  WarehouseScanTexts{
                                                      .none = bilingual(u"مفيش طلبات جاهزة للتجميع أو التغليف دلوقتي."_s,
                                                                        u"No orders are ready for picking or packing now."_s),
                                                      .noMatch = bilingual(u"مفيش طلب بالكود اللي اتمسح."_s,
                                                                           u"No order has the scanned code."_s),
                                                      .showAll = bilingual(u"عرض كل الطلبات"_s, u"Show all orders"_s),
                                                      .failurePrefix = bilingual(u"خطأ: "_s, u"Error: "_s)},
                                                  [this] { setScanCode(std::nullopt); });
    auto* orders = withKey(
        new AsyncValueView(fulfillmentOrdersProvider, pages_->pages(),
                           {.show =
                                [this](const QList<FulfillmentOrder>& orders) {
                                    // The new read replaces the old one in full, so an order that
                                    // has left picking and packing disappears. scanCode_ is left
                                    // alone, and the same filter applies to the new orders.
                                    working_.clear();
                                    for (const FulfillmentOrder& order : orders)
                                        if (isBeingWorked(order)) working_.append(order);
                                    showOrders();
                                },
                            .errorPrefix = pages_->failurePrefix(),
                            .errorText = &errorTextForm,
                            .errorPage = pages_->failurePage()},
                           nullptr, container()),
        u"picking-area"_s);
    Column{header, Flex{1, orders}}.attachTo(this);
    watch(fulfillmentProductsProvider, [this](const AsyncValue<QList<FulfillmentProduct>>& products) {
        // While the products are loading or have failed, the orders are still listed, but without
        // product names for the cards and without products for scanFiltered() to look a code up
        // in.
        products_ = products.hasValue() && !products.hasError() ? products.value() : QList<FulfillmentProduct>();
        productNames_.clear();
        for (const FulfillmentProduct& product : products_) productNames_.insert(product.id, product.name);
        showOrders();
    });
}

// Defined here and not in the header, because the header only forward-declares WarehouseScanPages
// and the unique_ptr needs the complete type to delete it.
AdminPickingPackingScreen::~AdminPickingPackingScreen() = default;

// Replaces the earlier code and does not add to it; std::nullopt removes the filter.
void AdminPickingPackingScreen::setScanCode(const std::optional<QString>& code) {
    scanCode_ = code;
    showOrders();
}

// Passes two separate facts to the pages, so that "no orders at all" and "no order for this code"
// can be told apart. With 4 orders and a code that fits none, show() gets true and false; with no
// orders it gets false and false.
void AdminPickingPackingScreen::showOrders() {
    const QList<FulfillmentOrder> shown = scanFiltered(working_, products_, scanCode_);
    shown_.setItems(shown);
    pages_->show(!working_.isEmpty(), !shown.isEmpty(), scanCode_);
}

QCoro::Task<> AdminPickingPackingScreen::scan() {
    // The screen can be destroyed while the dialog is awaited. The guarded pointer turns null in
    // that case, so it must be tested after the co_await before any member is used.
    const QPointer<AdminPickingPackingScreen> self(this);
    const std::optional<QString> code = co_await showTarvoBarcodeScanner(
        this,
        trText(u"امسح باركود المنتج أو أدخل كود الطلب للعثور عليه."_s,
               u"Scan the product's barcode or type the order's code to find it."_s),
        trText(u"مسح طلب أو منتج"_s, u"Scan an order or a product"_s));
    // A dialog that ends without a code leaves the current filter as it is.
    if (self && code) setScanCode(code);
}

}  // namespace tarvo
