/*
 * Joins two separately loaded lists, products and stock rows, into one line per product and shows
 * them as cards. Two loading areas are nested, the products outside and the stock inside, with the
 * list body innermost. Each area stores its own result and then calls showLines, which rebuilds
 * the lines from whatever both have delivered so far. The texts are handed over in both languages,
 * so the screen needs no retranslation step of its own.
 */
#include "features/fulfillment/presentation/screens/merchant/merchant_inventory_screen.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/fulfillment/presentation/providers/fulfillment_providers.h"
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

namespace tarvo {

MerchantInventoryScreen::MerchantInventoryScreen(QWidget* parent)
    : ConsumerView(parent), list_(withKey(new LazyList, u"merchant-products-list"_s)) {
    setObjectName(u"merchant-inventory-screen"_s);
    auto* add = fulfillmentIconButton(u"merchant-products-add"_s, u"add_box"_s, 
                                      bilingual(u"إضافة منتج جديد"_s, u"Add a new product"_s));
    auto* header = fulfillmentHeader(u"merchant-products-header"_s, 
                                     bilingual(u"مخزوني والمنتجات"_s, u"My stock and products"_s),
                                     &fulfillmentReadOnlyNotice, u"inventory_2"_s, add);

    list_->setSpacing(AppSpace::s12);
    list_->setModel(&lines_);
    // The binder reads the line from the model by row, so a re-used card shows whatever showLines
    // last put there.
    list_->setRows<MerchantProductCard>([] { return new MerchantProductCard; },
                                        [this](MerchantProductCard& card, int row) { card.setLine(lines_.at(row)); });
    auto* body = withKey(new AppPageBody(Column{list_, Stretch{}}.build()), u"merchant-products-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));

    // The inner area: its content is the list body, and it is itself the content of the products
    // area below, so it has to be made first.
    auto* stock = withKey(new AsyncValueView(fulfillmentInventoryProvider, body,
                                             {.show =
                                                  [this](const QList<FulfillmentInventory>& rows) {
                                                      // The totals are built anew from the rows and
                                                      // replace the old ones; adding to them would count
                                                      // the same stock twice after a reload.
                                                      stock_ = FulfillmentStockTotals(rows);
                                                      showLines();
                                                  },
                                              .loading = bilingual(u"جاري تحميل أرصدة المخزون..."_s, u"Loading the stock..."_s)},
                                             nullptr, container()),
                          u"merchant-stock-area"_s);
    // The outer area comes first for the user: with no products its empty view stands in place of
    // the stock area, whatever the stock provider holds.
    auto* products = withKey(
        new AsyncValueView(fulfillmentProductsProvider, stock,
                           {.show =
                                [this](const QList<FulfillmentProduct>& products) {
                                    // Kept as a member because the stock may arrive later, and
                                    // showLines then needs the products again.
                                    products_ = products;
                                    showLines();
                                },
                            .isEmpty = [](const QList<FulfillmentProduct>& products) { return products.isEmpty(); },
                            .empty = {.title = bilingual(u"ابدأ بإضافة أول منتج"_s, u"Start by adding your first product"_s),
                                      .message = bilingual(u"ضيف اسم المنتج وكوده ووزنه، وبعدين تقدر تبعت بضاعة للمخزن."_s,
                                                           u"Add the product's name, code and weight, then you can send goods to the warehouse."_s),
                                      .icon = materialIcon(u"inventory_2"_s, [] { return AppColors::textSubOn(); })},
                            .loading = bilingual(u"جاري تحميل منتجات المخزون..."_s, u"Loading the stored products..."_s)},
                           nullptr, container()),
        u"merchant-products-area"_s);
    Column{header, Flex{1, products}}.attachTo(this);
}

// Called after either load, in either order. If the stock comes first, products_ is empty and no
// line is made; the products' own load then fills the list.
void MerchantInventoryScreen::showLines() {
    QList<MerchantProductLine> lines;
    lines.reserve(products_.size());
    // The products lead: with 3 products and stock rows for 2 of them there are 3 lines, in the
    // products' order. Stock of a product that is not in the list adds no line.
    for (const FulfillmentProduct& product : products_) lines.append({product, stock_.of(product.id)});
    // The local list is given away here and must not be read afterwards.
    lines_.updateItems(std::move(lines));
}

}  // namespace tarvo
