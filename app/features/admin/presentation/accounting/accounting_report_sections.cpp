/*
 * Turns the accounting report's JSON rows and summary into the widgets shown under the page
 * header. accountingTabBody picks the parts for a tab index and tabList stacks them. The table
 * sections share one path: tableSection chooses between the empty text and a body, and the column
 * helpers pair a bilingual heading with a function that formats one field of a row. The summary
 * cards follow a separate path, from accountingMetrics through accountingMetricCard into an
 * adaptive grid. Nothing is kept between calls, so a changed report or language needs the widgets
 * built again.
 */
#include "features/admin/presentation/accounting/accounting_report_sections.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/status/colour_dot.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/models/report_values.h"
#include "features/admin/presentation/accounting/accounting_report_charts.h"
#include "features/admin/presentation/accounting/accounting_report_texts.h"
#include "features/admin/presentation/accounting/report_table_model.h"
#include "features/admin/presentation/widgets/report_adaptive_layout.h"
#include "features/admin/presentation/widgets/report_box.h"
#include "features/admin/presentation/widgets/report_kpi_blocks.h"
#include "features/admin/presentation/widgets/report_text_styles.h"
#include "framework/view/layout_builder.h"

#include <algorithm>
#include <vector>

namespace tarvo {

namespace {

// Colours are written as alpha, red, green, blue, with FF in front for fully opaque. Lighter tints
// are made where they are used, by passing an opacity along with the colour.
constexpr quint32 accountingBlue = 0xFF2563EB;
constexpr quint32 accountingAmber = 0xFFF59E0B;
constexpr quint32 accountingGreen = 0xFF10B981;
constexpr quint32 accountingRed = 0xFFEF4444;
// Both limits are widths in pixels, but of different things: this one is compared with the whole
// grid, the next with a single card.
constexpr qreal wideSummaryFrom = 1000;
constexpr qreal compactBelow = 230;

// The cell function keeps the key as a bare pointer, so the text it points to must outlive the
// column; the callers pass string literals. The same holds for the other two column helpers.
ReportTableColumn textColumn(QString ar, QString en, const char* key) {
    return {std::move(ar), std::move(en), [key](const Json& row) { return reportText(reportField(row, key)); }, false};
}

ReportTableColumn countColumn(QString ar, QString en, const char* key) {
    return {std::move(ar), std::move(en), [key](const Json& row) { return accountingCount(reportField(row, key)); }};
}

// Pass olderKey when rows may carry the figure under either of two names: both are then handed to
// reportFieldOr, with key first. Without it only key is read. In the activity tables, for example,
// the contribution column asks for operational_contribution and gives gross_profit as the older
// name.
ReportTableColumn moneyColumn(QString ar, QString en, const char* key, const char* olderKey = nullptr,
                              bool bold = false) {
    return {std::move(ar), std::move(en),
            [key, olderKey](const Json& row) {
                return accountingMoney(olderKey ? reportFieldOr(row, key, olderKey) : reportField(row, key));
            },
            true, bold};
}

// A titled section of a table, or of its empty text.
QWidget* tableSection(const QString& key, const QString& title, const QString& emptyText, const QList<Json>& rows,
                      const std::function<QWidget*()>& body) {
    // The body runs only when there are rows, so no chart or table is built for an empty list. It
    // runs before this function returns, which is why the callers' lambdas can capture their
    // arguments by reference.
    return reportSectionCard(key, title, rows.isEmpty() ? reportEmptyHint(emptyText) : body(), AppSpace::s12);
}

// Builds one activity section for any grouping; labelKey names the row field that identifies the
// group. The chart and the table's first column both read that field, so they show the same names.
// The chart picks its own top groups, while the table is handed all the rows in the order
// received.
QWidget* activityTable(const QString& key, const QString& title, const QString& labelAr, const QString& labelEn,
                       const char* labelKey, const QList<Json>& rows) {
    return tableSection(
        key, title, trText(u"مفيش نشاط في الفترة دي"_s, u"No operational activity in the selected period"_s), rows,
        [&] {
            return Column{
                activityRankingChart(rows, labelKey), Space{AppSpace::s12},
                reportDataTable(
                    key + u"-table"_s,
                    {textColumn(labelAr, labelEn, labelKey), countColumn(u"شحنات"_s, u"Shipments"_s, "shipments_count"),
                     moneyColumn(u"نشاط الشحن"_s, u"Shipping Activity"_s, "shipping_activity", "shipping_revenue"),
                     moneyColumn(u"عمولة مندوب"_s, u"Courier Comm."_s, "courier_commission"),
                     moneyColumn(u"عمولة المبيعات"_s, u"Sales Comm."_s, "sales_commission"),
                     moneyColumn(u"مساهمة تشغيلية"_s, u"Operational Contribution"_s, "operational_contribution",
                                 "gross_profit", true)},
                    rows)}
                .build();
        });
}

// Label and value arrive already translated and formatted, so the chip holds fixed text and must
// be rebuilt when the language changes.
QWidget* detailChip(const QString& label, const QString& value) {
    auto* chip = tintedReportBox(u"accounting-detail-chip"_s, accountingBlue, 0.07, 0.18);
    auto* name = new ThemedText(u"accounting-detail-label"_s, reportSecondaryStyle(12));
    name->setText(label);
    auto* shown = new ThemedText(u"accounting-detail-value"_s, reportStrongStyle(13));
    shown->setText(value);
    Row{name, Space{AppSpace::s8}, shown}.padding(AppSpace::s12, AppSpace::s10).attachTo(chip);
    // Maximum stops the chip from growing past its content, so several fit on one line of the
    // wrapping row instead of each stretching across it.
    chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return chip;
}

// A tab's body: its parts 12 pixels apart inside 16 of padding.
QWidget* tabList(std::vector<LayoutItem> parts) {
    std::vector<LayoutItem> spaced;
    for (LayoutItem& part : parts) {
        // The gap goes in before each part except the first, so none is left hanging at either
        // end: three parts become five items, part, gap, part, gap, part.
        if (!spaced.empty()) spaced.emplace_back(Space{AppSpace::s12});
        spaced.push_back(std::move(part));
    }
    return Column(std::move(spaced)).padding(AppSpace::s16).build();
}

}  // namespace

// The order matters because accountingSummaryGrid asks for a card by its position in this list.
// Adding or removing an entry means changing the item count given to the grid as well, or an index
// would miss its card or run past the end.
QList<AccountingMetric> accountingMetrics(const Json& summary) {
    const auto money = [&summary](const char* key) { return accountingMoney(reportField(summary, key)); };
    // Read as a number only to choose the colour; the text shown goes through accountingMoney like
    // the others. Zero counts as not negative, so 0 is green and -0.01 is red.
    const double gross = reportNum(reportField(summary, "gross_profit"));
    return {
        {trText(u"إيراد الشحن"_s, u"Shipping Revenue"_s), money("shipping_revenue"), accountingBlue},
        {trText(u"عمولة المناديب"_s, u"Courier Commissions"_s), money("courier_commission"), accountingAmber},
        {trText(u"عمولة المبيعات"_s, u"Sales Commissions"_s), money("sales_commission"), 0xFF3B82F6},
        {trText(u"ربح قبل مصروفات التشغيل"_s, u"Gross Contribution"_s), money("gross_profit"),
         gross >= 0 ? accountingGreen : accountingRed},
        {trText(u"مستحق فواتير التجار الحالي"_s, u"Open Merchant Payables"_s), money("merchant_dues_open"), 0xFF0EA5E9},
        {trText(u"عهدة المناديب الحالية"_s, u"Open Courier Cash Custody"_s), money("courier_cash_open"),
         accountingAmber},
        {trText(u"مصروفات تشغيل"_s, u"Operating Expenses"_s), money("operating_expenses"), accountingAmber},
        {trText(u"صافي الربح بعد المصروفات"_s, u"Net Profit After Expenses"_s), money("net_profit"), accountingGreen},
    };
}

// Builds a single card from a finished metric. The compact flag only tightens the padding and the
// gap under the dot; the text sizes are the same in both forms.
QWidget* accountingMetricCard(const AccountingMetric& metric, bool compact) {
    auto* card = reportBox(u"accounting-metric-card"_s);
    // Copied out so that the style function holds the number itself and not a reference to metric,
    // which may be a temporary, as it is when the grid builds its cards.
    const quint32 colour = metric.color;
    auto* value = new ReportFitText(u"accounting-metric-value"_s, metric.value,
                                    reportTextStyle(17, 700, [colour] { return colour; }), Qt::AlignLeading);
    auto* label = new ThemedText(u"accounting-metric-label"_s, reportSecondaryStyle(12), 3);
    label->setText(metric.label);
    // The equal stretches above and below keep the dot, value and label together in the vertical
    // middle when the grid makes the card taller than its content.
    Column{Stretch{},
           Align{Qt::AlignLeading, colourDot(colour, 8, u"accounting-metric-dot"_s)},
           Space{compact ? AppSpace::s6 : AppSpace::s8},
           value,
           Space{AppSpace::s2},
           label,
           Stretch{}}
        .padding(compact ? AppSpace::s12 : AppSpace::s14)
        .attachTo(card);
    // Records the chosen form on the widget, where it can be read back as a dynamic property.
    card->setProperty("compact", compact);
    return card;
}

// The grid calls the two functions with the widths it has: a 999 pixel grid gets two columns, a
// 1000 pixel one gets four. The card function then receives an index from 0 to 7 and the width of
// that card, so 229 gives a compact card and 230 a normal one. The summary is captured by value
// because the card function can be called after this function's argument is gone.
QWidget* accountingSummaryGrid(const Json& summary) {
    return withKey(new ReportAdaptiveGrid(
                       8, [](qreal width) { return width >= wideSummaryFrom ? 4 : 2; },
                       [summary](int index, qreal itemWidth) {
                           // The list is made afresh for each card, so the labels and amounts
                           // follow the language in force at the moment the card is built.
                           return accountingMetricCard(accountingMetrics(summary)[index], itemWidth < compactBelow);
                       },
                       AppSpace::s10, AppSpace::s10),
                   u"accounting-summary-grid"_s);
}

// The headings say more than the field names: net_payout is shown as the cash on delivery less
// realized fees, and open_balance as the wallet balance now, which is not limited to the selected
// period as the movements are.
QWidget* merchantStatementsTable(const QList<Json>& rows) {
    return tableSection(
        u"accounting-merchants"_s, trText(u"كشف التجار"_s, u"Merchant Statements"_s),
        trText(u"مفيش حركة تجار في الفترة دي"_s, u"No merchant activity in the selected period"_s), rows, [&] {
            return reportDataTable(
                u"accounting-merchants-table"_s,
                {textColumn(u"التاجر"_s, u"Merchant"_s, "merchant_name"), textColumn(u"المدينة"_s, u"City"_s, "city"),
                 countColumn(u"شحنات"_s, u"Shipments"_s, "total_shipments"),
                 countColumn(u"تم"_s, u"Delivered"_s, "delivered_shipments"),
                 countColumn(u"مرتجع"_s, u"Returned"_s, "returned_shipments"),
                 moneyColumn(u"COD"_s, u"COD"_s, "delivered_cod"),
                 moneyColumn(u"شحن"_s, u"Shipping"_s, "shipping_fees"),
                 moneyColumn(u"التحصيل ناقص الرسوم"_s, u"COD Less Realized Fees"_s, "net_payout"),
                 moneyColumn(u"رصيد المحفظة الحالي"_s, u"Current Wallet Balance"_s, "open_balance")},
                rows);
        });
}

// The only table here that passes a row colour function besides its columns. The function sees the
// same JSON row as the cells do.
QWidget* courierStatementsTable(const QList<Json>& rows) {
    return tableSection(u"accounting-couriers"_s, trText(u"كشف المناديب"_s, u"Courier Statements"_s),
                        trText(u"مفيش حركة مناديب في الفترة دي"_s, u"No courier activity in the selected period"_s),
                        rows, [&] {
                            return reportDataTable(u"accounting-couriers-table"_s,
                                               {textColumn(u"المندوب"_s, u"Courier"_s, "courier_name"),
                                                textColumn(u"المدينة"_s, u"City"_s, "city"),
                                                countColumn(u"مسند"_s, u"Assigned"_s, "assigned_shipments"),
                                                countColumn(u"تم"_s, u"Delivered"_s, "delivered_shipments"),
                                                countColumn(u"مرتجع"_s, u"Returned"_s, "returned_shipments"),
                                                moneyColumn(u"محصل"_s, u"Collected"_s, "cash_collected"),
                                                moneyColumn(u"مسوى"_s, u"Settled"_s, "cash_settled"),
                                                moneyColumn(u"عمولة"_s, u"Commission"_s, "courier_commission"),
                                                moneyColumn(u"عهدة"_s, u"Custody"_s, "cash_in_hand"),
                                                moneyColumn(u"الحد"_s, u"Limit"_s, "cash_limit")},
                                               rows, [](const Json& row) -> std::optional<quint32> {
                                                   const Json* over = reportField(row, "over_limit");
                                                   // The order of the tests matters: the pointer is
                                                   // null when the field is absent, and get<bool> is
                                                   // valid only on a boolean. A missing field, a null,
                                                   // the number 1 or the text "true" all leave the row
                                                   // plain.
                                                   if (over && over->is_boolean() && over->get<bool>())
                                                       return color_space::withOpacity(accountingRed, 0.08);
                                                   // No value means no tint.
                                                   return std::nullopt;
                                               });
                        });
}

// The counts by state and the amounts are read from each row as they stand; nothing is added up or
// derived here.
QWidget* salesCommissionsTable(const QList<Json>& rows) {
    return tableSection(
        u"accounting-sales"_s, trText(u"عمولات المبيعات"_s, u"Sales Commissions"_s),
        trText(u"مفيش عمولات مبيعات في الفترة دي"_s, u"No sales commissions in the selected period"_s), rows, [&] {
            return reportDataTable(u"accounting-sales-table"_s,
                               {textColumn(u"مسؤول المبيعات"_s, u"Sales Rep"_s, "sales_agent_name"),
                                countColumn(u"حركات"_s, u"Entries"_s, "entries_count"),
                                countColumn(u"مستنية المراجعة"_s, u"Pending"_s, "pending_count"),
                                countColumn(u"معتمد"_s, u"Approved"_s, "approved_count"),
                                countColumn(u"مدفوع"_s, u"Paid"_s, "paid_count"),
                                moneyColumn(u"أساس الحساب"_s, u"Commission Base"_s, "commission_base"),
                                moneyColumn(u"إجمالي عمولة"_s, u"Total Commission"_s, "total_commission"),
                                moneyColumn(u"مفتوح"_s, u"Open"_s, "open_commission")},
                               rows);
        });
}

// The first column is written out by hand because the day needs accountingDayText, while
// textColumn would print the field as plain text. Rows are passed on in the order received, with
// no sorting here, unlike the daily charts, which put the oldest day first. Shipping Activity
// reads shipping_revenue directly, without the second name that the activity tables allow for.
QWidget* dailyClosingTable(const QList<Json>& rows) {
    return tableSection(
        u"accounting-daily"_s, trText(u"ملخص يومي محسوب للفترة"_s, u"Computed Daily Closing Summary"_s),
        trText(u"مفيش بيانات في الفترة دي"_s, u"No data recorded for the selected period"_s), rows, [&] {
            return reportDataTable(u"accounting-daily-table"_s,
                               {{u"اليوم"_s, u"Date"_s,
                                 [](const Json& row) { return accountingDayText(reportField(row, "day")); }, false},
                                countColumn(u"شحنات"_s, u"Shipments"_s, "shipments_count"),
                                countColumn(u"تم"_s, u"Delivered"_s, "delivered_shipments"),
                                countColumn(u"مرتجع"_s, u"Returned"_s, "returned_shipments"),
                                moneyColumn(u"COD"_s, u"COD"_s, "delivered_cod"),
                                moneyColumn(u"نشاط الشحن"_s, u"Shipping Activity"_s, "shipping_revenue"),
                                moneyColumn(u"عمولة مندوب"_s, u"Courier Comm."_s, "courier_commission"),
                                moneyColumn(u"عمولة المبيعات"_s, u"Sales Comm."_s, "sales_commission"),
                                moneyColumn(u"محصل"_s, u"Collected"_s, "cash_collected"),
                                moneyColumn(u"مسوى"_s, u"Settled"_s, "cash_settled")},
                               rows);
        });
}

// The three sections come back as one widget, so tabList sees a single part and adds no gaps
// between them; the spacing is set here for that reason. The outer padding is left to tabList.
// Each section shows its own empty text, so one grouping without rows does not hide the others.
QWidget* profitReportsTab(const AccountingPrintReports& report) {
    return Column{activityTable(u"accounting-activity-merchants"_s,
                                trText(u"النشاط التشغيلي حسب التاجر"_s, u"Operational Activity by Merchant"_s),
                                u"التاجر"_s, u"Merchant"_s, "merchant_name", report.shippingActivityByMerchant()),
                  activityTable(u"accounting-activity-zones"_s,
                                trText(u"النشاط التشغيلي حسب المنطقة"_s, u"Operational Activity by Zone"_s),
                                u"المنطقة"_s, u"Zone"_s, "area_name", report.shippingActivityByArea()),
                  activityTable(u"accounting-activity-couriers"_s,
                                trText(u"النشاط التشغيلي حسب المندوب"_s, u"Operational Activity by Courier"_s),
                                u"المندوب"_s, u"Courier"_s, "courier_name", report.shippingActivityByCourier())}
        .spacing(AppSpace::s12)
        .build();
}

// Unlike the table sections, this one has no empty text: the chips are built whatever the summary
// holds, and a missing field is left to the count or money formatter.
QWidget* summaryDetails(const Json& summary) {
    const auto count = [&summary](const char* key) { return accountingCount(reportField(summary, key)); };
    const auto money = [&summary](const char* key) { return accountingMoney(reportField(summary, key)); };
    // The formatter is chosen per chip, count for numbers of shipments and money for amounts, so a
    // new chip must use the one that fits its field.
    const QList<QWidget*> chips{
        detailChip(trText(u"إجمالي الشحنات"_s, u"Total Shipments"_s), count("total_shipments")),
        detailChip(trText(u"تم التسليم"_s, u"Delivered"_s), count("delivered_shipments")),
        detailChip(trText(u"مرتجعات"_s, u"Returned"_s), count("returned_shipments")),
        detailChip(trText(u"تحصيل الشحنات المسلمة"_s, u"Delivered COD"_s), money("delivered_cod")),
        detailChip(trText(u"صرف تجار"_s, u"Merchant Payouts"_s), money("merchant_payouts")),
        detailChip(trText(u"كاش محصل"_s, u"Cash Collected"_s), money("courier_cash_collected")),
        detailChip(trText(u"كاش مسوى"_s, u"Cash Settled"_s), money("courier_cash_settled")),
    };
    return reportSectionCard(u"accounting-summary-details"_s, trText(u"ملخص مالي"_s, u"Financial Summary"_s),
                             Wrap{layoutItems(chips)}.spacing(AppSpace::s10).build(), AppSpace::s12);
}

// Each call builds a new set of widgets for the given tab, so the caller should replace the
// previous body and not add to it. The case numbers are the tab positions and have to change
// together with the order of the tabs and accountingTabCount.
QWidget* accountingTabBody(const AccountingPrintReports& report, int tab) {
    switch (tab) {
    case 0:
        return tabList({merchantStatementsTable(report.merchantStatements())});
    case 1:
        return tabList({courierStatementsTable(report.courierStatements())});
    case 2:
        return tabList({salesCommissionsTable(report.salesCommissions())});
    case 3:
        return tabList({profitReportsTab(report)});
    case 4:
        // The charts and the table are fed from the same daily rows, so their figures agree even
        // though the two may order the days differently.
        return tabList({dailyTrendCharts(report.dailyClosing()), dailyClosingTable(report.dailyClosing())});
    default:
        // The last tab, index 5, lands here, and so does any index outside 0 to 5, which shows the
        // summary instead of an empty page. The daily table is repeated from tab 3 as a second,
        // separate widget.
        return tabList({summaryDetails(report.summary()), periodOverviewCharts(report.summary(), report.dailyClosing()),
                        dailyClosingTable(report.dailyClosing())});
    }
}

}  // namespace tarvo
