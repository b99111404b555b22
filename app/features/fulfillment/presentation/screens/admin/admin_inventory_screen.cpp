/*
 * Joins three provider reads into one list of product lines and draws the page from it. The
 * products area holds the stock area, which holds the body, and each read stores its list and
 * calls rebuildLines(). That call remakes the joined lines, the search over them and the summary
 * chips, then hands over to applySearch(), which fills the list and picks the empty view. Typing
 * runs applySearch() alone, so the join is not repeated per keystroke. Which cards are open is
 * kept here by product id, not in the cards.
 */
#include "features/fulfillment/presentation/screens/admin/admin_inventory_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/utils/error_text_form.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "features/fulfillment/presentation/fulfillment_texts.h"
#include "features/fulfillment/presentation/providers/fulfillment_providers.h"
#include "features/fulfillment/presentation/screens/admin/admin_product_card.h"
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr int warehouseIllustrationSize = 160;

// The Arabic and English words are kept side by side as plain strings, because rebuildLines()
// picks one with trText() each time it writes a chip's label. The key becomes the end of the
// chip's own key.
struct SummaryFigure {
    const char* key;
    QString ar;
    QString en;
    QString icon;
};

// The order is a contract: rebuildLines() pairs entry i with numbers[i], in the order products, on
// hand, available, allocated. A figure added or moved here needs the same change there, or a chip
// shows another figure's number or the read runs past the array.
const QList<SummaryFigure>& summaryFigures() {
    static const QList<SummaryFigure> figures{{"products", u"المنتجات"_s, u"Products"_s, u"category"_s},
                                              {"on-hand", u"إجمالي القطع"_s, u"Total units"_s, u"inventory"_s},
                                              {"available", u"متاح"_s, u"Available"_s, u"check_circle"_s},
                                              {"allocated", u"محجوز للتجهيز"_s, u"Reserved for packing"_s, u"lock"_s}};
    return figures;
}

// The failure in the page's own words after its prefix, without a retry.
AsyncErrorPage warehouseErrorPage(const QString& key) {
    // The returned callback holds this raw pointer, so it may run only while the view is alive.
    auto* view = withKey(new AppErrorView(QString()), key);
    return {view, [view](const QString& message) { view->setMessage(message); }};
}

// The view starts hidden, and applySearch() alone decides when it appears.
AppEmptyView* warehouseEmptyView(const QString& key, const QString& icon, TextSource title, TextSource message,
                                 const QString& illustration) {
    auto* view = withKey(new AppEmptyView(QString(), materialIcon(icon, [] { return AppColors::textSubOn(); })), key);
    bindText(view, &AppEmptyView::setTitle, std::move(title));
    bindText(view, &AppEmptyView::setMessage, std::move(message));
    view->setIllustration(illustration, warehouseIllustrationSize);
    view->setVisible(false);
    return view;
}

}  // namespace

// Builds from the inside out, since each area takes the widget it wraps: body, then stock, then
// products. The search field, chips, list and empty views exist before any provider is connected,
// because the provider callbacks end in rebuildLines(), which writes to all of them.
AdminInventoryScreen::AdminInventoryScreen(QWidget* parent)
    : ConsumerView(parent),
      searchField_(withKey(new QLineEdit, u"admin-inventory-search"_s)),
      list_(withKey(new LazyList, u"admin-inventory-list"_s)),
      noProducts_(warehouseEmptyView(
          u"admin-inventory-no-products"_s, u"warehouse"_s,
          bilingual(u"لسه مفيش منتجات متسجلة للتخزين."_s, u"No products are registered for storage yet."_s),
          bilingual(u"أضف منتجا للتاجر، ثم يرسل التاجر طلب توريد للمخزن."_s,
                    u"Add a product for the merchant, then the merchant sends an inbound request to the warehouse."_s),
          u"assets/illustrations/23_No_Inventory.webp"_s)),
      noMatch_(warehouseEmptyView(u"admin-inventory-no-match"_s, u"inbox"_s,
                                  bilingual(u"مفيش نتايج بالبحث ده"_s, u"No results for this search"_s),
                                  bilingual(u"جرب تغيير كلمة البحث أو مسحها"_s, u"Try another search word or clear it"_s),
                                  u"assets/illustrations/17_No_Search_Results.webp"_s)) {
    setObjectName(u"admin-inventory-screen"_s);
    auto* add = fulfillmentIconButton(u"admin-inventory-add"_s, u"add_box"_s, bilingual(u"إضافة منتج جديد"_s, u"Add a new product"_s));
    auto* header = fulfillmentHeader(u"admin-inventory-header"_s, bilingual(u"مخزون العملاء والتخزين"_s, u"Merchants' stock and storage"_s),
                                     &fulfillmentReadOnlyNotice, u"inventory_2"_s, add);

    bindText(searchField_, u"بحث بالمنتج أو SKU أو الباركود أو التاجر"_s, u"Search by product, SKU, barcode or merchant"_s);
    searchField_->addAction(materialIcon(u"search"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    connect(searchField_, &QLineEdit::textChanged, this, [this] { applySearch(); });

    // The same chips go to two places: summary_ keeps them in figure order for later labels, and
    // the layout vector is moved into the Wrap below. They have an icon but no label until
    // rebuildLines() runs.
    std::vector<LayoutItem> chips;
    for (const SummaryFigure& figure : summaryFigures()) {
        auto* chip = withKey(new AppStatusChip, u"admin-inventory-summary-"_s + QString::fromLatin1(figure.key));
        chip->setIcon(materialIcon(figure.icon, [] { return AppColors::textSubOn(); }));
        summary_.append(chip);
        chips.emplace_back(chip);
    }

    list_->setSpacing(AppSpace::s8);
    list_->setModel(&shown_);
    // Open cards are remembered by product id, so the state belongs to the product and not to the
    // card widget or the row number. An id stays in the set while a search hides its product, and
    // the card is bound as open when the product comes back.
    const auto toggled = [this](const QString& id, bool expanded) {
        if (expanded)
            expanded_.insert(id);
        else
            expanded_.remove(id);
    };
    // The first function makes a blank card and the second binds it to a row. Row numbers index
    // shown_, the filtered lines, not products_.
    list_->setRows<AdminProductCard>([toggled] { return new AdminProductCard(toggled); },
                                     [this](AdminProductCard& card, int row) {
                                         const AdminProductLine& line = shown_.at(row);
                                         card.setLine(line, expanded_.contains(line.product.id));
                                     });
    auto* body = withKey(new AppPageBody(Column{searchField_, Wrap{std::move(chips)}.spacing(AppSpace::s8), noProducts_,
                                                noMatch_, list_, Stretch{}}
                                             .spacing(AppSpace::s12)
                                             .build()),
                         u"admin-inventory-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));

    // The callback keeps the raw rows, because rebuildLines() needs them again whenever the
    // products, the merchants or the language change.
    auto* stock = withKey(
        new AsyncValueView(fulfillmentInventoryProvider, body,
                           {.show =
                                [this](const QList<FulfillmentInventory>& rows) {
                                    stockRows_ = rows;
                                    stockLoaded_ = true;
                                    rebuildLines();
                                },
                            .errorPrefix = bilingual(u"خطأ في تحميل أرصدة المخزون: "_s, u"Could not load the stock: "_s),
                            .errorText = &errorTextForm,
                            .errorPage = warehouseErrorPage(u"admin-inventory-stock-error"_s)},
                           nullptr, container()),
        u"admin-inventory-stock-area"_s);
    // The whole stock area is this view's content, so the body sits behind both reads.
    // rebuildLines() works with whatever lists are held so far, and a list that has not arrived is
    // simply empty.
    auto* products = withKey(
        new AsyncValueView(fulfillmentProductsProvider, stock,
                           {.show =
                                [this](const QList<FulfillmentProduct>& products) {
                                    products_ = products;
                                    productsLoaded_ = true;
                                    rebuildLines();
                                },
                            .errorPrefix = bilingual(u"خطأ في تحميل المنتجات: "_s, u"Could not load the products: "_s),
                            .errorText = &errorTextForm,
                            .errorPage = warehouseErrorPage(u"admin-inventory-products-error"_s)},
                           nullptr, container()),
        u"admin-inventory-products-area"_s);
    Column{header, Flex{1, products}}.attachTo(this);
    // Merchants are watched without an area of their own, so a failed read does not replace the
    // page. A loading or failed state counts as an empty list, even if an older value comes with
    // the error; the products then have no merchant label and the cards show the fallback name.
    watch(fulfillmentMerchantsProvider, [this](const AsyncValue<QList<Json>>& merchants) {
        merchants_ = merchants.hasValue() && !merchants.hasError() ? merchants.value() : QList<Json>();
        merchantLabels_ = fulfillmentMerchantLabels(merchants_);
        rebuildLines();
    });
    onRefreshKey(this, [this] { reload(); });
}

// Works from the stored merchant rows, so a language change needs no new read. Rebuilding the
// lines also rewrites the chip labels, which are plain strings and not bound texts.
void AdminInventoryScreen::retranslateUi() {
    merchantLabels_ = fulfillmentMerchantLabels(merchants_);  // the nameless merchant's label is translated
    rebuildLines();
}

// Replaces search_ before applySearch() reads it, so the filter runs over the new lines with the
// text already typed. The chips take their numbers from the full lists: with 3 products and totals
// of 50 on hand, 38 available and 12 allocated, numbers is {3, 50, 38, 12}, whatever the search
// hides.
void AdminInventoryScreen::rebuildLines() {
    const FulfillmentStockTotals totals(stockRows_);
    search_ = AdminInventorySearch(adminProductLines(products_, totals, merchantLabels_));
    const FulfillmentStock& all = totals.all();
    const qint64 numbers[] = {qint64(products_.size()), all.onHand, all.available, all.allocated};
    for (int i = 0; i < summary_.size(); ++i)
        summary_[i]->setLabel(warehouseSummaryText(trText(summaryFigures()[i].ar, summaryFigures()[i].en), numbers[i]));
    applySearch();
}

// Shows exactly one of the list and the two empty views. With no lines at all, noProducts_ appears
// whatever is typed. With 5 lines and a text that matches none, none is false and visible is
// empty, so noMatch_ appears. With one match or more, the list does.
void AdminInventoryScreen::applySearch() {
    const QList<AdminProductLine> visible = search_.visible(searchField_->text());
    shown_.updateItems(visible);
    const bool none = search_.lines().isEmpty();
    noProducts_->setVisible(none);
    noMatch_->setVisible(!none && visible.isEmpty());
    list_->setVisible(!visible.isEmpty());
}

void AdminInventoryScreen::reload() {
    // Each flag is set the first time its list is shown and is not cleared afterwards, so this
    // holds back the key until both lists have arrived once. The merchants are not waited for,
    // since the page works without them.
    if (!productsLoaded_ || !stockLoaded_) return;
    container().invalidate(fulfillmentProductsProvider);
    container().invalidate(fulfillmentInventoryProvider);
    container().invalidate(fulfillmentMerchantsProvider);
}

}  // namespace tarvo
