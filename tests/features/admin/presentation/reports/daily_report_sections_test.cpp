/*
 * Checks how a parsed daily report becomes health chips, charts, a metric grid and list rows. The
 * tests call the builder functions directly, with small inline reports or with the fuller busyDay,
 * and compare the returned values. Where the result is a widget, it goes through show() at a given
 * width first, since columns and compact tiles depend on the width. Texts that vary by language
 * are compared after the language has been set.
 */
#include "features/admin/presentation/reports/daily_report_sections.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/reports/daily_report_texts.h"
#include "features/admin/presentation/widgets/charts/report_bar_chart.h"
#include "features/admin/presentation/widgets/charts/report_donut_chart.h"
#include "features/admin/presentation/widgets/report_adaptive_layout.h"
#include "features/admin/report_blocks_fixture.h"

using namespace tarvo;

namespace {

using C = DailyReportColors;

AdminDailyReport reportOf(const char* json) { return AdminDailyReport::fromJson(Json::parse(json)); }

// Sara holds no cash, so this day covers both kinds of courier: those the custody chart draws and
// one it leaves out. Each list has at least one entry, which the gallery relies on when it indexes
// them.
const char* const busyDay = R"({"total_delivered_shipments":40,"partial_delivered":3,"total_returned_shipments":6,
    "total_failed_shipments":2,"total_out_for_delivery":11,"courier_cash_outstanding":2500,
    "courier_cash":[{"id":"c1","name":"Omar","phone":"0100","city":"Cairo","wallet_balance":1500},
                    {"id":"c2","name":"Sara","phone":"0111","city":"Giza","wallet_balance":0},
                    {"id":"c3","name":"Ali","phone":"0122","city":"Giza","wallet_balance":800}],
    "area_performance":[{"city":"Cairo","total":25,"delivered":20,"returned":2,"out_for_delivery":4},
                        {"city":"Giza","total":12,"delivered":9,"returned":1,"out_for_delivery":2},
                        {"city":"Alexandria","total":7,"delivered":4,"returned":2,"out_for_delivery":1}],
    "delayed_shipments":[{"id":"s1","tracking_number":"AWB-1001","customer_name":"Mona","city":"Cairo",
                          "updated_at":"2025-03-10T14:30:00"}],
    "pending_money":[{"id":"t1","type":"merchant_payout","party_name":"Cairo Gadgets","amount":1200,
                      "description":"March","created_at":"2025-03-10T09:00:00"}]})";

// Adds nothing to the base fixture. TEST_F takes the suite name from the class, so this gives
// these tests a name of their own.
class DailyReportSectionsTest : public ReportBlocksTest {};

TEST_F(DailyReportSectionsTest, AQuietDayTurnsTheLastThreeChipsGreenAtZero) {
    ScopedLanguage english(u"en"_s);
    const QList<DailyFigure> figures = dailyHealthFigures(reportOf(R"({"delivered":0,"partial_delivered":3})"));
    ASSERT_EQ(figures.size(), 5);
    // With no total_delivered_shipments in the report, delivered 0 and partial_delivered 3 give 3.
    // In busyDay the total is present and is shown as 40, without its 3 partial deliveries added
    // on.
    EXPECT_EQ(figures[0], (DailyFigure{u"Selected Day Deliveries"_s, u"3"_s, C::green}));
    EXPECT_EQ(figures[1].color, C::blue);
    // Delayed, custody and pending are green only at zero. The same three chips turn red, amber
    // and amber for busyDay, which has one delayed shipment, 2500 in custody and 1200 pending.
    EXPECT_EQ(figures[2], (DailyFigure{u"Delayed"_s, u"0"_s, C::green}));
    EXPECT_EQ(figures[3], (DailyFigure{u"Open Custody"_s, AppCurrency::format(0), C::green}));
    EXPECT_EQ(figures[4], (DailyFigure{u"Pending Items"_s, AppCurrency::format(0), C::green}));
    const QList<DailyFigure> busy = dailyHealthFigures(reportOf(busyDay));
    EXPECT_EQ(busy[0].value, u"40"_s);
    EXPECT_EQ(busy[2].color, C::red);
    EXPECT_EQ(busy[3].color, C::amber);
    EXPECT_EQ(busy[4], (DailyFigure{u"Pending Items"_s, AppCurrency::format(1200), C::amber}));
}

TEST_F(DailyReportSectionsTest, TheChartsShowTheTopEightZonesAndTheCouriersHoldingCash) {
    QList<AreaPerformanceSummary> twelve;
    // Multiplying by 7 modulo 12 visits each of 0 to 11 once, in the order 0, 7, 2, 9, 4, 11 and
    // so on. The totals are therefore distinct and unsorted, and the best eight must run from 11
    // down to 4.
    for (int i = 0; i < 12; ++i) twelve << AreaPerformanceSummary{u"Z%1"_s.arg(i), (i * 7) % 12, 0, 0, 0};
    const QList<AreaPerformanceSummary> top = topZones(twelve);
    ASSERT_EQ(top.size(), 8);
    // The bound is written as i + 1 < size so that the last step compares the final pair and does
    // not read past the end.
    for (int i = 0; i + 1 < top.size(); ++i) EXPECT_GE(top[i].total, top[i + 1].total);
    EXPECT_EQ(top.first().total, 11);
    EXPECT_EQ(top.last().total, 4);
    // Courier A has a balance of 0 and is dropped, while B with 50 and C with 20 remain.
    const QList<CourierCashSummary> holding =
        custodyCouriers({{u"A"_s, {}, {}, 0, false}, {u"B"_s, {}, {}, 50, false}, {u"C"_s, {}, {}, 20, false}});
    ASSERT_EQ(holding.size(), 2);
    EXPECT_EQ(holding[0].name, u"B"_s);
    EXPECT_EQ(holding[1].name, u"C"_s);
    // When no courier holds cash the builder still returns a widget, but one that takes no height,
    // so the caller needs no special case.
    EXPECT_EQ(show(courierCustodyChart({{u"A"_s, {}, {}, 0, false}}), 600)->height(), 0);
    auto* custody = show(courierCustodyChart(reportOf(busyDay).courierCash), 600);
    // Three couriers go in and two labels come out, because Sara's balance is 0.
    EXPECT_EQ(findByKey<ReportBarChart>(custody, u"report-bar-chart"_s)->data().labels, (QStringList{u"Omar"_s, u"Ali"_s}));
    const QList<ChartSlice> slices = dailyStatusSlices(reportOf(R"({"delivered":0,"partial_delivered":3})"));
    // Slices with a value of zero stay in the list, so the positions are fixed and index 1 can be
    // read for the partial deliveries.
    ASSERT_EQ(slices.size(), 5);
    EXPECT_EQ(slices[1].value, 3);
    auto* charts = show(dailyCharts(reportOf(R"({"delivered":0,"partial_delivered":3})")), 900);
    auto* donut = findByKey<ReportDonutChart>(charts, u"report-donut-chart"_s);
    // The ring draws just the one slice that has a value, while the legend keeps its rows for the
    // zero slices too, up to the fifth at index 4.
    EXPECT_EQ(donut->ring()->sections().size(), 1);
    EXPECT_NE(findByKey(donut, u"donut-legend-row-4"_s), nullptr);
}

TEST_F(DailyReportSectionsTest, MetricGridsTakeTheirColumnsAndCompactTilesFromTheirWidth) {
    QList<DailyFigure> metrics;
    for (int i = 0; i < 13; ++i) metrics << DailyFigure{u"Metric %1"_s.arg(i), QString::number(i * 100), C::blue};
    // The cast is unchecked and relies on dailyMetricGrid() returning a ReportAdaptiveGrid.
    // Another root widget there would break the calls below.
    auto* grid = static_cast<ReportAdaptiveGrid*>(show(dailyMetricGrid(metrics, 4), 1000));
    EXPECT_EQ(grid->shape().columns, 4);
    // Four columns with three gaps of 10 share the 1000 pixels: (1000 - 30) / 4 = 242.5. The
    // tolerance of 1 allows for whole-pixel widths.
    EXPECT_NEAR(grid->items().first()->width(), 242.5, 1);
    EXPECT_FALSE(grid->items().first()->property("compact").toBool());
    // The same grid is resized rather than built again, so this checks that it adapts while shown.
    // Events must be processed before the new shape is read. At 880 the four requested columns
    // fall to two.
    window_->resize(880, window_->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->shape().columns, 2);
    // Narrower still, the tiles themselves turn compact, which they were not at 1000.
    window_->resize(450, window_->height());
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid->items().first()->property("compact").toBool());
}

TEST_F(DailyReportSectionsTest, RowTextsNameMissingPartiesAndLeaveOutBlankDescriptions) {
    ScopedLanguage english(u"en"_s);
    ShipmentWatchSummary watched{u"AWB-9"_s, u"Giza"_s, u"Mona"_s, u"out_for_delivery"_s, u"-"_s, u"-"_s, 0, {}};
    // The two fields holding "-" are replaced by "No Merchant" and "Unassigned", while the empty
    // last field is printed as the closing dash.
    EXPECT_EQ(watchedShipmentSubtitle(watched), u"Mona - Giza - No Merchant - Unassigned - -"_s);
    // A description of spaces counts as blank, so its part is left out together with its
    // separator. The dash that remains stands for the empty last field.
    PendingMoneySummary pending{u"return_fee"_s, u"pending"_s, u"Shop"_s, 5, u"   "_s, {}};
    EXPECT_EQ(pendingMoneySubtitle(pending), u"Return Fee - -"_s);
    pending.description = u"March"_s;
    EXPECT_EQ(pendingMoneySubtitle(pending), u"Return Fee - March - -"_s);
    // A type without a known label comes back unchanged, so a new code from the server still shows
    // something.
    EXPECT_EQ(financialTypeLabel(u"carrier_bonus"_s), u"carrier_bonus"_s);
    const AreaPerformanceSummary area{u"Cairo"_s, 25, 20, 2, 4};
    EXPECT_EQ(areaRowSubtitle(area), u"New 25 · Delivered 20 · Returned 2"_s);
    EXPECT_EQ(areaRowTrailing(area), u"4 out now"_s);
    // The same area value gives Arabic text after the switch, so the text is chosen when the
    // function is called and is not stored in the summary.
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(financialTypeLabel(u"cod_settlement"_s), u"تسوية تحصيل"_s);
    EXPECT_EQ(areaRowTrailing(area), u"4 برة دلوقتي"_s);
}

// Unlike the custody chart, the row is built for a courier with a zero balance too. Zero gives
// green and 10 already gives amber.
TEST_F(DailyReportSectionsTest, ACourierWithoutCashKeepsAGreenRow) {
    auto* row = show(courierCashRow({u"Sara"_s, u"0111"_s, u"Giza"_s, 0, false}), 500);
    auto* trailing = findByKey<ThemedText>(row, u"data-row-trailing"_s);
    EXPECT_EQ(trailing->style().color, C::green);
    EXPECT_EQ(findByKey<ThemedText>(row, u"data-row-subtitle"_s)->text(), u"0111 - Giza"_s);
    auto* holding = show(courierCashRow({u"Omar"_s, u"0100"_s, u"Cairo"_s, 10, false}), 500);
    EXPECT_EQ(findByKey<ThemedText>(holding, u"data-row-trailing"_s)->style().color, C::amber);
}

TEST_F(DailyReportSectionsTest, GalleryImages) {
    galleryOf(u"daily_report_sections"_s, 1000, [] {
        const AdminDailyReport report = reportOf(busyDay);
        QList<DailyFigure> metrics = dailyHealthFigures(report);
        // The first three chips are repeated to make 8 figures, enough for two full rows of the
        // four-column grid.
        metrics << metrics.mid(0, 3);
        // Couriers 0 and 1 are Omar with 1500 and Sara with 0, so the picture holds both the amber
        // and the green row.
        return Column{dailyReportHealthBar(report), Space{12}, dailyMetricGrid(metrics, 4), Space{12},
                      dailyCharts(report), Space{12},
                      dailyReportSection(trText(u"عهدة المناديب"_s, u"Courier custody"_s),
                                         Column{courierCustodyChart(report.courierCash), courierCashRow(report.courierCash[0]),
                                                courierCashRow(report.courierCash[1])}
                                             .build()),
                      Space{12},
                      dailyReportSection(trText(u"المتأخرات"_s, u"Delayed"_s),
                                         Column{delayedShipmentRow(report.delayedShipments[0]),
                                                pendingMoneyRow(report.pendingMoney[0]), areaRow(report.areaPerformance[0])}
                                             .build()),
                      Space{12},
                      dailyReportSection(trText(u"شحنات عالية التحصيل"_s, u"High COD"_s),
                                         dailyEmptyText(trText(u"مفيش شحنات"_s, u"No shipments"_s)))}
            .build();
    });
}

}  // namespace
