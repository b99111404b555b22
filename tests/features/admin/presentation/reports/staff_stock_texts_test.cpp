/*
 * Checks the functions that turn staff and stock report JSON into counts, texts, colours, cards
 * and chart data, without a page or a backend. Most tests run a table of inputs, among them
 * missing keys, numbers given as text and negative totals, because the functions must give a
 * usable value for each. Wording follows the application language, so tests that compare
 * translated text hold a ScopedLanguage while they do.
 */
#include "features/admin/presentation/reports/hr_report_sections.h"
#include "features/admin/presentation/reports/inventory_report_sections.h"
#include "features/admin/presentation/reports/staff_stock_texts.h"

#include "core/theme/app_palette.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

TEST(StaffStockReadings, CountsAreWholeNumbersTextsAreAsTheyCame) {
    // A number is rounded with halves away from zero: 12.5 gives 13 and -2.5 gives -3. A text
    // counts only as a whole number, so "12.5" gives 0 where 12.5 does not. Blanks around the
    // digits and Arabic digits are accepted; null, true and lists give 0.
    const struct {
        const char* value;
        qint64 count;
    } cases[] = {{R"("12")", 12}, {R"("12.5")", 0}, {"12.5", 13}, {"2.5", 3}, {"-2.5", -3}, {"4.6", 5},
                 {"null", 0},     {R"("x")", 0},    {"true", 0},  {"[]", 0},  {R"(" ١٢ ")", 12}};
    for (const auto& c : cases) {
        const Json row{{"n", Json::parse(c.value)}};
        EXPECT_EQ(reportCount(row, "n"), c.count) << c.value;
    }
    EXPECT_EQ(reportCount(Json::object(), "n"), 0);
    EXPECT_EQ(groupedCount(18420), u"18,420"_s);
    EXPECT_EQ(groupedCount(0), u"0"_s);
    // A null and a missing key both read as a dash, so a cell is not left blank.
    EXPECT_EQ(reportRowText(Json{{"a", nullptr}}, "a"), u"-"_s);
    EXPECT_EQ(reportRowText(Json::object(), "a"), u"-"_s);
    EXPECT_EQ(reportRowText(Json{{"a", 42}}, "a"), u"42"_s);
}

TEST(StaffStockReadings, TodaysAttendanceRateAndItsColour) {
    // 8 of 10 gives 80. With 0 or -1 active staff the rate is 0, whatever the number checked in,
    // so there is no division by zero and no negative rate.
    const struct {
        qint64 checkedIn, active, rate;
        quint32 colour;
    } cases[] = {{0, 0, 0, AppPalette::red500},          {8, 10, 80, AppPalette::emerald500},
                 {7, 10, 70, AppPalette::amber500},      {4, 10, 40, AppPalette::red500},
                 {159, 200, 80, AppPalette::emerald500},  // 79.5 rounds up
                 {5, 10, 50, AppPalette::amber500},      {3, -1, 0, AppPalette::red500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.checkedIn) + " of " + std::to_string(c.active));
        EXPECT_EQ(attendanceRate(c.checkedIn, c.active), c.rate);
        // The colour goes by the rounded rate: 159 of 200 is 79.5, becomes 80 and so gets the same
        // emerald as 8 of 10.
        EXPECT_EQ(attendanceRateColor(attendanceRate(c.checkedIn, c.active)), c.colour);
    }
}

TEST(StaffStockReadings, TheDonutsOtherStatusesStayWithinTheRecords) {
    // The rest is the total less present, late and absent: 10 - 5 - 2 - 1 = 2. Where the parts
    // exceed the total, 10 - 6 - 4 - 3 = -3 is held at 0, since a donut cannot draw a negative
    // slice.
    const struct {
        const char* attendance;
        qint64 other;
    } cases[] = {{R"({"total_records":10,"present_days":5,"late_days":2,"absent_days":1})", 2},
                 {R"({"total_records":10,"present_days":6,"late_days":4,"absent_days":3})", 0},
                 {R"({"total_records":"10"})", 10},
                 {R"({"total_records":-4})", 0},
                 {"{}", 0}};
    for (const auto& c : cases) {
        const Json attendance = Json::parse(c.attendance);
        EXPECT_EQ(otherAttendanceStatuses(attendance), c.other) << c.attendance;
        const QList<ChartSlice> slices = hrAttendanceSlices(attendance);
        // Stops the test before slices[3] could read past the end of a shorter list.
        ASSERT_EQ(slices.size(), 4);
        EXPECT_EQ(slices[3].value, double(c.other));
    }
}

TEST(StaffStockTexts, LinesAndLabelsInEitherLanguage) {
    const Json inbound = Json::parse(R"({"item_count":3,"total_expected":"10","total_received":8.4})");
    const Json leave = Json::parse(R"({"leave_type":"annual","days_count":3,"reason":"Family trip"})");
    {
        // The inner block ends the English scope before the Arabic one below begins.
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(inboundDetailLine(inbound), u"3 SKUs | Expected: 10 pcs | Received: 8 pcs"_s);
        EXPECT_EQ(leaveDetailLine(leave), u"Annual | 3 days | Family trip"_s);
        // A leave type without a translation is shown as it came, missing days count as 0, and a
        // missing reason leaves the separator with nothing after it.
        EXPECT_EQ(leaveDetailLine(Json::parse(R"({"leave_type":"study"})")), u"study | 0 days | "_s);
        EXPECT_EQ(payslipCountText(12), u"12 payslips"_s);
        EXPECT_EQ(payslipCountText(0), QString());
        EXPECT_EQ(hrMonthLabel(QDate(2025, 3, 1)), u"March 2025"_s);
        EXPECT_EQ(departmentLabel(u"warehouse"_s), u"Warehouse"_s);
        EXPECT_EQ(departmentLabel(u"legal"_s), u"legal"_s);
        EXPECT_EQ(inboundStatusLook(Json::object()).label, u"Pending"_s);
        EXPECT_EQ(inboundStatusLook(Json::object()).color, AppPalette::amber500);
        EXPECT_EQ(inboundStatusLook(Json{{"status", "cancelled"}}).color, AppPalette::red500);
        EXPECT_EQ(overtimeHoursText(64.5), u"64.5 hrs"_s);
        EXPECT_EQ(salaryModelLook(u"hourly"_s).label, u"hourly"_s);
        // An unknown salary model keeps its own text and has no colour set, unlike an inbound row
        // without a status, which gets a default look.
        EXPECT_FALSE(salaryModelLook(u"hourly"_s).color);
    }
    ScopedLanguage arabic(u"ar"_s);
    EXPECT_EQ(inboundDetailLine(inbound), u"3 صنف | متوقع: 10 قطعة | مستلم: 8 قطعة"_s);
    // The reason is the employee's own text, so it stays the same in both languages.
    EXPECT_EQ(leaveDetailLine(leave), u"سنوية | 3 يوم | Family trip"_s);
    EXPECT_EQ(payslipCountText(12), u"12 كشف"_s);
    EXPECT_EQ(staffCountText(4), u"4 موظف"_s);
    EXPECT_EQ(departmentLabel(u"customer_service"_s), u"خدمة العملاء"_s);
}

TEST(StaffStockBlocks, ChartsTakeTheEightLargestInOrderAndCardsTintOnlyWhenAboveZero) {
    QList<Json> merchants;
    // Since 7 and 12 share no factor, (i * 7) % 12 gives each merchant a different stock from 0 to
    // 11, so the order has no ties. M5 has 35 % 12 = 11 and leads; M4 with 4 is the eighth and
    // last.
    for (int i = 0; i < 12; ++i)
        merchants << Json{{"merchant_name", "M" + std::to_string(i)}, {"total_on_hand", (i * 7) % 12},
                          {"total_available", i}};
    const BarChartData chart = inventoryMerchantChart(merchants);
    EXPECT_EQ(chart.labels, (QStringList{u"M5"_s, u"M10"_s, u"M3"_s, u"M8"_s, u"M1"_s, u"M6"_s, u"M11"_s, u"M4"_s}));
    ASSERT_EQ(chart.series.size(), 2);
    EXPECT_EQ(chart.series[0].values.first(), 11.0);
    // M5 has 5 available. The second series follows the order of the first and is not sorted by
    // itself, or 11 would stand here.
    EXPECT_EQ(chart.series[1].values.first(), 5.0);
    QList<Json> departments;
    // Sales and legal tie at 2 and are expected in their input order, behind delivery with 9.
    for (const char* key : {"sales", "delivery", "legal"})
        departments << Json{{"department", key}, {"employee_count", std::string(key) == "delivery" ? 9 : 2}};
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(hrDepartmentChart(departments).labels, (QStringList{u"Delivery"_s, u"Sales"_s, u"legal"_s}));
    // The text "0" must count as zero too, or the out-of-stock card would be tinted.
    const QList<ReportKpi> plain = inventorySummaryKpis(Json::parse(R"({"low_stock_count":0,"out_of_stock_count":"0"})"));
    ASSERT_EQ(plain.size(), 10);
    EXPECT_FALSE(plain[5].highlighted);
    EXPECT_FALSE(plain[6].highlighted);
    const QList<ReportKpi> tinted = inventorySummaryKpis(Json::parse(R"({"low_stock_count":1,"out_of_stock_count":2,
        "total_quantity_on_hand":12840})"));
    EXPECT_TRUE(tinted[5].highlighted);
    EXPECT_TRUE(tinted[6].highlighted);
    EXPECT_EQ(tinted[2].value, u"12,840"_s);
    EXPECT_EQ(hrWorkforceKpis(Json::object()).size(), 5);
}

}  // namespace
