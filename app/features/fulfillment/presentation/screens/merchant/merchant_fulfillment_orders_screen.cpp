/*
 * Builds the orders page from three providers: the orders fill the list model and pick the visible
 * page of a stack, while the products and stock rows meet in one calculation that sets the empty
 * view's texts and button. A card's toggles come back through a callback into a set of order ids,
 * which the row binder reads when it fills a card again. The empty view is kept up to date even
 * while the list is in front, so showing it takes no more than a change of page.
 */
#include "features/fulfillment/presentation/screens/merchant/merchant_fulfillment_orders_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/fulfillment/data/models/fulfillment_stock.h"
#include "features/fulfillment/presentation/providers/fulfillment_providers.h"
#include "features/fulfillment/presentation/screens/merchant/create_fulfillment_order_dialog.h"
#include "features/fulfillment/presentation/screens/merchant/merchant_order_card.h"
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

// Lets the watchers below work with plain lists: loading, failure and no rows all come out as an
// empty list. The error check counts on its own, as a state that holds both a value and an error
// gives none.
template <typename T>
QList<T> ordersLoadedOrNone(const AsyncValue<QList<T>>& value) {
    return value.hasValue() && !value.hasError() ? value.value() : QList<T>();
}

}  // namespace

MerchantFulfillmentOrdersScreen::MerchantFulfillmentOrdersScreen(QWidget* parent)
    : ConsumerView(parent),
      list_(withKey(new LazyList, u"merchant-orders-list"_s)),
      empty_(withKey(new AppEmptyView(QString(), materialIcon(u"inventory"_s, [] { return AppColors::textSubOn(); })),
                     u"merchant-orders-empty"_s)),
      shown_(withKey(new QStackedWidget, u"merchant-orders-shown"_s)) {
    setObjectName(u"merchant-orders-screen"_s);
    auto* add = fulfillmentIconButton(u"merchant-orders-add"_s, u"add_box"_s,
                                      bilingual(u"إنشاء طلب تجهيز جديد"_s, u"Create New Fulfillment Order"_s));
    auto* header = fulfillmentHeader(u"merchant-orders-header"_s,
                                     bilingual(u"طلبات التجهيز (Fulfillment)"_s, u"Fulfillment Orders"_s),
                                     &fulfillmentReadOnlyNotice,
                                     u"inventory"_s, add);

    list_->setSpacing(AppSpace::s12);
    // The list is given the address of orders_, so later loads change the items of this one model
    // instead of setting a new one.
    list_->setModel(&orders_);
    // Open cards are remembered by order id and not by row, so an order that moves from row 0 to
    // row 2 on a reload stays open. Inserting an id twice or removing an absent one changes
    // nothing.
    const auto toggled = [this](const QString& id, bool expanded) {
        if (expanded)
            expanded_.insert(id);
        else
            expanded_.remove(id);
    };
    // The factory holds its own copy of toggled, because the local is gone once the constructor
    // ends and cards may be made after that.
    list_->setRows<MerchantOrderCard>([toggled] { return new MerchantOrderCard(toggled); },
                                      [this](MerchantOrderCard& card, int row) {
                                          const FulfillmentOrder& order = orders_.at(row);
                                          // The open state is passed at each binding, else a
                                          // re-used card would keep the state of the order it
                                          // showed before.
                                          card.setOrder(order, expanded_.contains(order.id));
                                      });
    auto* body = withKey(new AppPageBody(Column{list_, Stretch{}}.build()), u"merchant-orders-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    // The order of these two calls fixes the page numbers that showOrders relies on: 0 is the
    // list, 1 the empty view.
    shown_->addWidget(body);
    shown_->addWidget(empty_);

    auto* orders = withKey(new AsyncValueView(fulfillmentOrdersProvider, shown_,
                                              {.show =
                                                   [this](const QList<FulfillmentOrder>& orders) {
                                                       // The items go in before showOrders counts them; the
                                                       // other way round, the page would be chosen from the
                                                       // previous load.
                                                       orders_.setItems(orders);
                                                       showOrders();
                                                   },
                                               .loading = bilingual(u"جاري تحميل طلبات التجهيز..."_s, u"Loading fulfillment orders..."_s)},
                                              nullptr, container()),
                           u"merchant-orders-area"_s);
    Column{header, Flex{1, orders}}.attachTo(this);
    // Products and stock rows load separately and in no fixed order, so both watchers store their
    // part and run the same calculation again.
    watch(fulfillmentProductsProvider, [this](const AsyncValue<QList<FulfillmentProduct>>& products) {
        products_ = ordersLoadedOrNone(products);
        showEmptyOffer();
    });
    watch(fulfillmentInventoryProvider, [this](const AsyncValue<QList<FulfillmentInventory>>& rows) {
        stockRows_ = ordersLoadedOrNone(rows);
        showEmptyOffer();
    });
    // The empty view was made with an empty title, so this gives it texts and a button even if
    // neither watcher has called back yet.
    showEmptyOffer();
}

// The empty view's texts are plain strings picked when they are set, so they have to be set again
// after a change of language.
void MerchantFulfillmentOrdersScreen::retranslateUi() { showEmptyOffer(); }

void MerchantFulfillmentOrdersScreen::showOrders() { shown_->setCurrentIndex(orders_.count() > 0 ? 0 : 1); }

void MerchantFulfillmentOrdersScreen::showEmptyOffer() {
    // Worked out afresh from both lists at each call, so a product whose stock has gone does not
    // linger. openOrderDialog reads this same member.
    stocked_ = stockedProducts(products_, FulfillmentStockTotals(stockRows_));
    if (!stocked_.isEmpty()) {
        empty_->setTitle(trText(u"لسه مفيش طلبات تجهيز"_s, u"No fulfillment orders yet"_s));
        empty_->setMessage(trText(u"أنشئ طلبا من المنتجات المتاحة ليتولى فريق المخزن التجميع والتغليف."_s,
                                  u"Create an order from the available products so the warehouse team picks and packs it."_s));
        // The button calls back into the screen, so the dialog gets the stocked products of the
        // moment it is pressed, not those of the moment the text was set.
        empty_->setAction(trText(u"إنشاء طلب تجهيز"_s, u"Create a fulfillment order"_s), [this] { openOrderDialog(); });
        return;
    }
    empty_->setTitle(trText(u"مفيش مخزون يتجهز"_s, u"No stock to fulfil"_s));
    empty_->setMessage(trText(u"ابعت طلب توريد الأول، ولما يتستلم تقدر تعمل طلب تجهيز وشحن."_s,
                              u"Send an inbound request first; once it is received you can create a fulfillment and shipping order."_s));
    empty_->setAction(trText(u"إنشاء طلب توريد"_s, u"Create an inbound request"_s), [this] { read(routerProvider)->go(merchantFulfillmentInboundRoute()); });
}

void MerchantFulfillmentOrdersScreen::openOrderDialog() {
    // The empty view offers this call only when something is stocked, but the method is public, so
    // it checks again for other callers.
    if (stocked_.isEmpty()) {
        AppSnackbars::info(this, trText(u"مفيش مخزون. ابعت توريد واستلمه الأول."_s,
                                        u"No stock. Send an inbound shipment and have it received first."_s));
        return;
    }
    launch(showCreateFulfillmentOrderDialog(this, container(), stocked_, stockRows_), "Opening the fulfillment order dialog");
}

}  // namespace tarvo
