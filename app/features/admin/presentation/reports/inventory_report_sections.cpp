/*
 * Turns the JSON members of the inventory report into the widgets of its page: a grid of key
 * figures, a gradient banner of order counts and four titled sections. Cell values are read
 * through reportCount and reportRowText, so the builders here need no null checks of their own.
 * The section builders follow one pattern: an empty list gives a hint text, a filled one gives a
 * table, a chart or rows, and reportIconSection then wraps that body with its icon and title.
 * Nothing is kept between calls, so showing new data means building the widgets again.
 */
#include "features/admin/presentation/reports/inventory_report_sections.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/models/report_values.h"
#include "features/admin/presentation/accounting/report_table_model.h"
#include "features/admin/presentation/reports/staff_stock_texts.h"
#include "features/admin/presentation/widgets/charts/report_bar_chart.h"
#include "features/admin/presentation/widgets/report_box.h"
#include "features/admin/presentation/widgets/report_text_styles.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <algorithm>

namespace tarvo {

namespace {

// Limits the chart only; the table below it lists the merchants without a cut. The caption in
// inventoryMerchantSection spells the number 8 out in both languages, so it has to change together
// with this constant.
constexpr int stockChartedMerchants = 8;
constexpr int stockMerchantSpacing = 24;
constexpr int stockTableSpacing = 20;

// The lambda keeps the bare `key` pointer and reads it whenever a cell is asked for, so the
// characters must outlive the table. The callers here pass string literals, which last for the
// whole run; a pointer into a temporary string would dangle.
ReportTableColumn stockText(QString ar, QString en, const char* key, bool bold = false) {
    return {std::move(ar), std::move(en), [key](const Json& row) { return reportRowText(row, key); }, false, bold};
}

// Same lifetime rule for `key` as in stockText. With `grouped` set, 12500 is shown as "12,500",
// otherwise as "12500".
ReportTableColumn stockCount(QString ar, QString en, const char* key, bool grouped = false, bool bold = false) {
    return {std::move(ar), std::move(en),
            [key, grouped](const Json& row) {
                // Read as qint64 and formatted only afterwards, so both forms start from the same
                // rounded value.
                const qint64 value = reportCount(row, key);
                return grouped ? groupedCount(value) : QString::number(value);
            },
            true, bold};
}

// Amber while some is left, red at none.
quint32 lowStockColour(const Json& row) {
    // A row without an "available" member counts as 0 and is therefore red too.
    return reportCount(row, "available") != 0 ? AppPalette::amber500 : AppPalette::red500;
}

// The style is passed as a function instead of a finished value, which lets the text widget ask
// for it itself.
ThemedText* stockLine(const QString& key, const QString& text, std::function<TextStyle()> style) {
    auto* line = new ThemedText(key, std::move(style), 1);
    line->setText(text);
    return line;
}

}  // namespace

// Builds the figures in display order. The three unit quantities go through groupedCount because
// they are sums over the stock, while the remaining counts are written as plain digits.
QList<ReportKpi> inventorySummaryKpis(const Json& summary) {
    const auto count = [&](const char* key) { return reportCount(summary, key); };
    // These two are read ahead of the list because each is used twice: as the number shown and as
    // the flag that closes its entry. With 3 products low the entry shows "3" and its flag is
    // true; with 0 the flag is false.
    const qint64 low = count("low_stock_count");
    const qint64 out = count("out_of_stock_count");
    return {
        {trText(u"إجمالي المنتجات"_s, u"Total SKUs"_s), QString::number(count("total_products")), u"category"_s,
         AppPalette::blue600},
        {trText(u"التجار المخزنين"_s, u"Active Merchants"_s), QString::number(count("total_merchants")), u"store"_s,
         AppPalette::violet500},
        {trText(u"الرصيد الفعلي"_s, u"Quantity on Hand"_s), groupedCount(count("total_quantity_on_hand")),
         u"inventory"_s, AppPalette::sky500},
        {trText(u"المتاح"_s, u"Available"_s), groupedCount(count("total_quantity_available")), u"check_circle"_s,
         AppPalette::emerald500},
        {trText(u"المحجوز"_s, u"Allocated"_s), groupedCount(count("total_quantity_allocated")), u"lock"_s,
         AppPalette::slate500},
        {trText(u"مخزون منخفض"_s, u"Low Stock"_s), QString::number(low), u"warning"_s, AppPalette::orange500, low > 0},
        {trText(u"نفد المخزون"_s, u"Out of Stock"_s), QString::number(out), u"remove_shopping_cart"_s,
         AppPalette::red500, out > 0},
        {trText(u"توريد منتظر"_s, u"Pending Inbound"_s), QString::number(count("pending_inbound")), u"inbox"_s,
         AppPalette::cyan600},
        {trText(u"طلبات بتتجهز"_s, u"Orders Processing"_s), QString::number(count("pending_orders")),
         u"pending_actions"_s, AppPalette::amber500},
        {trText(u"جاهز للشحن"_s, u"Packed & Ready"_s), QString::number(count("packed_orders")), u"local_shipping"_s,
         AppPalette::teal600},
    };
}

QWidget* inventorySummaryGrid(const Json& summary) {
    return withKey(reportKpiGrid(inventorySummaryKpis(summary)), u"inventory-summary"_s);
}

// Places four figures side by side in one gradient box. Only the shipped total is grouped by
// thousands; the three period counts are plain digits.
QWidget* inventoryOrderBanner(const Json& orderStats) {
    auto* banner = gradientReportBox(u"inventory-order-banner"_s, AppPalette::moneyCardBlue, AppPalette::blue600);
    const auto count = [&](const char* key) { return reportCount(orderStats, key); };
    Row{reportGradientStat(trText(u"طلبات اليوم"_s, u"Today's Orders"_s), QString::number(count("today_orders"))),
        reportGradientStat(trText(u"هذا الأسبوع"_s, u"This Week"_s), QString::number(count("this_week_orders"))),
        reportGradientStat(trText(u"هذا الشهر"_s, u"This Month"_s), QString::number(count("this_month_orders"))),
        reportGradientStat(trText(u"إجمالي الشحنات"_s, u"Total Shipped"_s), groupedCount(count("total_shipped")))}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s20)
        .attachTo(banner);
    return banner;
}

// Sorts, cuts, then fills two parallel series. With on-hand stocks of 40, 90 and 40 the bars come
// out as 90, the first 40, then the second 40.
BarChartData inventoryMerchantChart(const QList<Json>& merchants) {
    // Works on its own list, since inventoryMerchantSection passes the same merchants to its table
    // in the order received.
    QList<Json> sorted = merchants;
    // The comparison must stay a strict "greater than": with "greater or equal", two merchants of
    // equal stock would each come before the other, which the standard sort does not allow.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Json& a, const Json& b) {
        return reportCount(a, "total_on_hand") > reportCount(b, "total_on_hand");
    });
    // mid() stops at the end of the list, so 11 merchants become 8 and 3 stay 3.
    sorted = sorted.mid(0, stockChartedMerchants);
    BarChartData chart;
    chart.valueKind = ChartValueKind::count;
    ChartSeries onHand{trText(u"الرصيد"_s, u"On Hand"_s), AppPalette::blue600, {}};
    ChartSeries available{trText(u"المتاح"_s, u"Available"_s), AppPalette::emerald500, {}};
    // One pass fills the labels and both series, so the same index means the same merchant in all
    // three. A merchant without a name still adds its "-" label, which keeps them aligned.
    for (const Json& merchant : sorted) {
        chart.labels << reportRowText(merchant, "merchant_name");
        onHand.values << double(reportCount(merchant, "total_on_hand"));
        available.values << double(reportCount(merchant, "total_available"));
    }
    // Assigned after the loop because the list takes copies of the two series; values appended
    // later would not reach the chart.
    chart.series = {onHand, available};
    return chart;
}

// The chart and the table are given the same list but treat it differently: inventoryMerchantChart
// sorts and cuts a copy, the table shows all of it unsorted. Their rows therefore need not match
// in order.
QWidget* inventoryMerchantSection(const QList<Json>& merchants) {
    QWidget* body = nullptr;
    if (merchants.isEmpty()) {
        body = reportEmptyHint(trText(u"لسه مفيش تجار عندهم مخزون"_s, u"No fulfillment merchants yet"_s));
    } else {
        auto* caption = stockLine(u"inventory-merchant-caption"_s,
                                  trText(u"أعلى 8 تجار حسب الرصيد"_s, u"Top 8 merchants by stock"_s),
                                  reportSecondaryStyle(12));
        auto* chart = withKey(new ReportBarChart(inventoryMerchantChart(merchants)), u"inventory-merchant-chart"_s);
        auto* table = reportDataTable(u"inventory-merchant-table"_s,
                                      {stockText(u"التاجر"_s, u"Merchant"_s, "merchant_name", true),
                                       stockCount(u"المنتجات"_s, u"Products"_s, "product_count"),
                                       stockCount(u"الرصيد"_s, u"On Hand"_s, "total_on_hand", true),
                                       stockCount(u"المتاح"_s, u"Available"_s, "total_available", true),
                                       stockCount(u"طلبات مشحونة"_s, u"Shipped Orders"_s, "shipped_orders")},
                                      merchants, {}, stockMerchantSpacing);
        body = Column{caption, Space{AppSpace::s8}, chart, Space{AppSpace::s12}, table}.build();
    }
    return reportIconSection(u"inventory-merchants"_s, u"store"_s,
                             trText(u"المخزون حسب التاجر"_s, u"Inventory by Merchant"_s), body);
}

// The cell text and the row background both come from lowStockColour, so they always agree: a
// product with 0 available gets a red figure on a faint red row.
QWidget* inventoryLowStockSection(const QList<Json>& products) {
    QWidget* body = nullptr;
    if (products.isEmpty()) {
        body = reportEmptyHint(trText(u"مفيش منتجات قربت تخلص"_s, u"No low-stock products detected"_s));
    } else {
        // Built as a named column first, because stockCount leaves the colour unset and it has to
        // be added before the column goes into the table.
        ReportTableColumn available = stockCount(u"المتاح"_s, u"Available"_s, "available", false, true);
        available.colour = [](const Json& row) { return std::optional<quint32>(lowStockColour(row)); };
        body = reportDataTable(u"inventory-low-stock-table"_s,
                               {stockText(u"المنتج"_s, u"Product"_s, "product_name", true),
                                stockText(u"SKU"_s, u"SKU"_s, "sku"), stockText(u"التاجر"_s, u"Merchant"_s, "merchant_name"),
                                stockText(u"الموقع"_s, u"Bin Location"_s, "bin_location"),
                                stockCount(u"الرصيد"_s, u"On Hand"_s, "on_hand"), available},
                               products,
                               [](const Json& row) {
                                   // The same colour at 12 percent opacity, which leaves the text
                                   // of the row readable above it.
                                   return std::optional<quint32>(color_space::withOpacity(lowStockColour(row), 0.12));
                               },
                               stockTableSpacing);
    }
    return reportIconSection(u"inventory-low-stock"_s, u"warning"_s,
                             trText(u"منتجات منخفضة المخزون"_s, u"Low Stock Alerts"_s), body);
}

// The list is cut but not sorted, so the "top" in the title rests on the order in which the
// products arrive. With fewer than 20 products all are shown.
QWidget* inventoryProductsSection(const QList<Json>& products) {
    QWidget* body = nullptr;
    if (products.isEmpty()) {
        body = reportEmptyHint(trText(u"مفيش منتجات"_s, u"No products found"_s));
    } else {
        body = reportDataTable(u"inventory-products-table"_s,
                               {stockText(u"المنتج"_s, u"Product"_s, "product_name", true),
                                stockText(u"SKU"_s, u"SKU"_s, "sku"), stockText(u"التاجر"_s, u"Merchant"_s, "merchant_name"),
                                stockText(u"الموقع"_s, u"Bin Location"_s, "bin_location"),
                                stockCount(u"الرصيد"_s, u"On Hand"_s, "on_hand"),
                                stockCount(u"محجوز"_s, u"Allocated"_s, "allocated"),
                                stockCount(u"متاح"_s, u"Available"_s, "available", false, true)},
                               products.mid(0, inventoryProductsShown), {}, stockTableSpacing);
    }
    return reportIconSection(u"inventory-products"_s, u"inventory_2"_s,
                             trText(u"أعلى المنتجات رصيدا"_s, u"Top Stocked Products"_s), body);
}

// Builds one row per shipment by hand instead of a table: icon, two text lines and a status badge,
// with inboundStatusLook and inboundDetailLine supplying the wording.
QWidget* inventoryInboundSection(const QList<Json>& inbound) {
    QWidget* body = nullptr;
    if (inbound.isEmpty()) {
        body = reportEmptyHint(trText(u"مفيش طلبات توريد"_s, u"No inbound shipments found"_s));
    } else {
        std::vector<LayoutItem> rows;
        for (const Json& shipment : inbound) {
            const InboundStatusLook look = inboundStatusLook(shipment);
            // Copied into a local so that the lambdas below can capture it by value. They may be
            // called after this pass of the loop has ended, when `look` no longer exists.
            const quint32 colour = look.color;
            auto* icon = new TintedIconView(materialIcon(u"inbox"_s, [colour] { return colour; }), 20,
                                            [colour] { return colour; });
            auto* name = stockLine(u"inventory-inbound-merchant"_s, reportRowText(shipment, "merchant_name"),
                                   reportStrongStyle(14));
            auto* detail = stockLine(u"inventory-inbound-detail"_s, inboundDetailLine(shipment), reportSecondaryStyle(12));
            auto* badge = tintedReportBox(u"inventory-inbound-status"_s, colour, 0.1, 0.3);
            Column{stockLine(u"inventory-inbound-status-label"_s, look.label,
                             reportTextStyle(11, 700, [colour] { return colour; }))}
                .padding(AppSpace::s8, AppSpace::s4)
                .attachTo(badge);
            // The texts take the width left over by the icon and the badge. The icon stays at the
            // top beside the name, while the badge is centred over the height of both lines.
            rows.push_back(Row{Align{Qt::AlignTop, icon}, Space{AppSpace::s10}, Flex{1, Column{name, detail}.build()},
                               Space{AppSpace::s8}, Align{Qt::AlignVCenter, badge}}
                               .build());
        }
        body = Column{std::move(rows)}.spacing(AppSpace::s8).build();
    }
    return reportIconSection(u"inventory-inbound"_s, u"inbox"_s,
                             trText(u"آخر طلبات التوريد"_s, u"Recent Inbound Shipments"_s), body);
}

}  // namespace tarvo
