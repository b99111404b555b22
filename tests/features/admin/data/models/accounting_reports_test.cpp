/*
 * Checks the accounting report from the server's reply to the values shown. A reply must first
 * meet a strict contract; after that its sections and single fields are read leniently, with empty
 * lists, zeros or a dash in place of what is missing. The date range is tested apart, in a fixed
 * time zone, because its ends are local midnights. The last test joins these parts: the repository
 * sends a range's days to the fake backend, unwraps the reply and applies the contract.
 */
#include "features/admin/data/models/accounting_reports.h"
#include "features/admin/data/models/report_values.h"
#include "features/admin/data/repositories/accounting_reports_repository.h"

#include "core/utils/format_error.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

Json parsed(const char* json) { return Json::parse(json); }

TEST(AccountingContract, TheFourPartsMustHaveTheirKindsAndNoPartialReportPasses) {
    // Only the kinds are checked, so an empty period and an empty statement row pass. The profit
    // may be zero or a numeric text such as "12.5", but null or a missing member fails, so an
    // absent profit can't be taken for 0.
    const struct {
        const char* report;
        bool passes;
    } cases[] = {
        {R"({"summary":{"net_profit":10},"period":{},"merchant_statements":[]})", true},
        {R"({"summary":{"net_profit":0},"period":{"from":"x"},"merchant_statements":[{}]})", true},
        {R"({"summary":{"net_profit":"12.5"},"period":{},"merchant_statements":[]})", true},
        {R"({"summary":{"net_profit":null},"period":{},"merchant_statements":[]})", false},
        {R"({"summary":{},"period":{},"merchant_statements":[]})", false},
        {R"({"summary":{"net_profit":1},"period":{},"merchant_statements":null})", false},
        {R"({"summary":{"net_profit":1},"period":{},"merchant_statements":{}})", false},
        {R"({"summary":{"net_profit":1},"merchant_statements":[]})", false},
        {R"({"summary":[],"period":{},"merchant_statements":[]})", false},
        {R"([])", false},
    };
    for (const auto& c : cases) {
        if (c.passes)
            EXPECT_NO_THROW(checkAccountingContract(parsed(c.report))) << c.report;
        else
            EXPECT_THROW(checkAccountingContract(parsed(c.report)), FormatError) << c.report;
    }
    try {
        checkAccountingContract(parsed("{}"));
    } catch (const FormatError& error) {
        EXPECT_STREQ(error.what(), "Invalid accounting report contract");
    }
}

TEST(AccountingReports, SectionsReadLenientlyAndOlderNamesOnlyWhenTheNewerIsMissingOrNull) {
    const AccountingPrintReports report{parsed(R"({
        "summary":[1],
        "courier_statements":[{"courier_name":"A"},7,"x",{"courier_name":"B"}],
        "shipping_activity_by_area":"none","profit_by_area":[{"area_name":"old"}],
        "shipping_activity_by_merchant":null,"profit_by_merchant":[{"merchant_name":"old"}],
        "profit_by_courier":[{"courier_name":"old"}],"shipping_activity_by_courier":[]})"),
                                        {},
                                        {}};
    // The reply holds a list under summary; it reads as an empty object, so callers can look up
    // members without checking the kind.
    EXPECT_TRUE(report.summary().is_object());
    EXPECT_TRUE(report.summary().empty());
    // The 7 and the "x" between the rows are dropped, which moves B from index 3 to index 1.
    ASSERT_EQ(report.courierStatements().size(), 2);
    EXPECT_EQ(report.courierStatements()[1]["courier_name"], "B");
    EXPECT_TRUE(report.shippingActivityByArea().isEmpty());  // a newer key of another kind: no fallback
    // Null counts as missing, so the older profit_by_merchant supplies the row. The empty list
    // checked next is a present value and hides profit_by_courier.
    ASSERT_EQ(report.shippingActivityByMerchant().size(), 1);
    EXPECT_EQ(report.shippingActivityByMerchant()[0]["merchant_name"], "old");
    EXPECT_TRUE(report.shippingActivityByCourier().isEmpty());
    EXPECT_TRUE(report.salesCommissions().isEmpty());
    EXPECT_TRUE(report.dailyClosing().isEmpty());
    // Only an object under data is unwrapped. With a list there the reply stays whole, and a reply
    // that is itself a list becomes an empty object.
    EXPECT_EQ(accountingReplyMap(parsed(R"({"data":{"a":1}})")), parsed(R"({"a":1})"));
    EXPECT_EQ(accountingReplyMap(parsed(R"({"data":[1],"a":1})")), parsed(R"({"data":[1],"a":1})"));
    EXPECT_EQ(accountingReplyMap(parsed("[1]")), Json::object());
}

TEST(ReportValues, CountsAmountsTextsAndDaysReadAsTheScreenAndTheExportsShowThem) {
    const Json row = parsed(R"({"i":12,"r":7.5,"half":2.5,"neg":-2.5,"t":"12","td":"12.0","tr":"1500.5",
        "ar":"١٥","blank":"  ","n":null,"b":true,"day":"2025-03-10","moment":"2025-03-10T23:30:00+02:00",
        "bad":"yesterday","empty":"","inf":"inf","big":1e300})");
    // Counts round halves away from zero: 7.5 gives 8, 2.5 gives 3 and -2.5 gives -3. A text has a
    // count only when it is written as a whole number, so "12.0" has the amount 12 but the count
    // 0, while Arabic digits read as 15. The text "inf" is no amount, and 1e300 keeps its amount
    // but has the count 0, as it does not fit 64 bits.
    const struct {
        const char* key;
        qint64 count;
        double amount;
        const char* text;
    } cases[] = {
        {"i", 12, 12, "12"},  {"r", 8, 7.5, "7.5"},      {"half", 3, 2.5, "2.5"},     {"neg", -3, -2.5, "-2.5"},
        {"t", 12, 12, "12"},  {"td", 0, 12, "12.0"},     {"tr", 0, 1500.5, "1500.5"}, {"ar", 15, 15, "١٥"},
        {"blank", 0, 0, "-"}, {"n", 0, 0, "-"},          {"b", 0, 0, "true"},         {"missing", 0, 0, "-"},
        {"inf", 0, 0, "inf"}, {"big", 0, 1e300, nullptr}};
    for (const auto& c : cases) {
        const Json* value = reportField(row, c.key);
        EXPECT_EQ(reportInt(value), c.count) << c.key;
        EXPECT_DOUBLE_EQ(reportNum(value), c.amount) << c.key;
        // A null expected text leaves the text unchecked, as for 1e300.
        if (c.text) EXPECT_EQ(reportText(value), QString::fromUtf8(c.text)) << c.key;
    }
    EXPECT_EQ(reportDateText(reportField(row, "day"), u"yyyy/MM/dd"_s), u"2025/03/10"_s);
    // The day is the one written in the text. Converted to a zone at +03:00, this moment would be
    // 00:30 on 11 March.
    EXPECT_EQ(reportDateText(reportField(row, "moment"), u"yyyy-MM-dd"_s), u"2025-03-10"_s);  // its own day
    // A text that is no date is shown as it stands, while an empty text, a number and a null
    // pointer give the dash.
    EXPECT_EQ(reportDateText(reportField(row, "bad"), u"yyyy-MM-dd"_s), u"yesterday"_s);
    EXPECT_EQ(reportDateText(reportField(row, "empty"), u"yyyy-MM-dd"_s), u"-"_s);
    EXPECT_EQ(reportDateText(reportField(row, "i"), u"yyyy-MM-dd"_s), u"-"_s);
    EXPECT_EQ(reportDateText(nullptr, u"yyyy-MM-dd"_s), u"-"_s);
}

TEST(AccountingReportRange, PresetsAndTheDefaultAreWholeCalendarDaysInCairo) {
    // startOfDay() works in the local zone, so the zone is fixed here; the 2024 cases lie around
    // Cairo's clock changes.
    const ScopedTimeZone cairo("Africa/Cairo");
    // Both ends count as days of the range: 7 days up to 10 March start at 10 - 6 = 4 March, and a
    // range of 1 day starts and ends on today.
    const struct {
        QDate today;
        int days;
        QDate start;
    } cases[] = {
        {QDate(2025, 3, 10), 7, QDate(2025, 3, 4)},
        {QDate(2025, 3, 10), 1, QDate(2025, 3, 10)},
        {QDate(2025, 3, 10), 30, QDate(2025, 2, 9)},
        // 6 × 24 hours before this midnight is 23 April at 23:00: the calendar keeps 24 April.
        {QDate(2024, 4, 30), 7, QDate(2024, 4, 24)},
        // A midnight the clocks skip still ends the range on today.
        {QDate(2024, 4, 26), 7, QDate(2024, 4, 20)},
        {QDate(2024, 11, 3), 7, QDate(2024, 10, 28)},
    };
    for (const auto& c : cases) {
        const AccountingReportRange range = AccountingReportRange::lastDays(c.today, c.days);
        EXPECT_EQ(range.start, c.start.startOfDay()) << c.today.toString(Qt::ISODate).toStdString() << " " << c.days;
        EXPECT_EQ(range.end, c.today.startOfDay());
        EXPECT_EQ(AccountingReportsRepository::dateOnly(range.start), c.start.toString(Qt::ISODate));
    }
    EXPECT_EQ(AccountingReportRange::defaultFor(QDate(2025, 3, 10)),
              AccountingReportRange::lastDays(QDate(2025, 3, 10), 7));
    // Each end is cut to the midnight of its local day, so a UTC time has to be converted before
    // its time of day is dropped.
    const AccountingReportRange cut = AccountingReportRange::ofDays(
        QDateTime(QDate(2025, 3, 1), QTime(23, 59)), QDateTime(QDate(2025, 3, 9), QTime(21, 30), Qt::UTC));
    EXPECT_EQ(cut.start, QDate(2025, 3, 1).startOfDay());
    EXPECT_EQ(cut.end, QDate(2025, 3, 9).startOfDay());  // 23:30 in Cairo
}

TEST(AccountingReportRange, TheShownPresetFollowsTheNumberOfDays) {
    const QDate day(2025, 3, 10);
    const struct {
        // A length between two presets shows the next larger one: 2 and 3 days show 7, and 8 days
        // show 30. Beyond the largest, 31 days still show 30.
        int days;
        int preset;
    } cases[] = {{1, 1}, {2, 7}, {3, 7}, {7, 7}, {8, 30}, {31, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(AccountingReportRange::presetFor(AccountingReportRange::lastDays(day, c.days)), c.preset) << c.days;
    // These seven days run from 22 to 28 April, and the hour lost on 26 April leaves 6 × 24 - 1 =
    // 143 hours between the two midnights. Whole 24-hour steps would count 5 instead of 6 and make
    // the range a day short.
    const ScopedTimeZone cairo("Africa/Cairo");
    // Across the spring change, seven calendar days are still seven.
    EXPECT_EQ(AccountingReportRange::presetFor(AccountingReportRange::lastDays(QDate(2024, 4, 28), 7)), 7);
}

using AccountingRepositoryTest = ShipmentBackendTest;

TEST_F(AccountingRepositoryTest, AskForTheRangesDaysAndKeepTheReportWhetherWrappedOrNot) {
    const char* report = R"({"summary":{"net_profit":5},"period":{},"merchant_statements":[{"merchant_name":"M"}]})";
    // The three replies answer the three calls below in this order: wrapped, bare, then wrapped
    // with a null profit.
    backend.on("GET", u"/api/v1/reports/accounting-print"_s)
        .reply(200, QByteArray(R"({"data":)") + report + "}")
        .reply(200, report)
        .reply(200, R"({"data":{"summary":{"net_profit":null},"period":{},"merchant_statements":[]}})");
    const AccountingReportsRepository repository(u"u-1"_s);
    const AccountingReportRange today = AccountingReportRange::lastDays(QDate(2025, 3, 10), 1);
    const AccountingPrintReports wrapped = waitForTask(repository.getAccountingPrintReports(today));
    const AccountingPrintReports bare = waitForTask(repository.getAccountingPrintReports(today));
    // The kept report is the unwrapped one, so both forms of the reply compare equal.
    EXPECT_EQ(wrapped.raw, bare.raw);
    EXPECT_EQ(wrapped.ownerId, u"u-1"_s);
    EXPECT_EQ(wrapped.range, today);
    EXPECT_EQ(wrapped.merchantStatements().size(), 1);
    // A one-day range sends the same date as its start and its end.
    EXPECT_EQ(backend.requests()[0].queryValue(u"start_date"_s), u"2025-03-10"_s);
    EXPECT_EQ(backend.requests()[0].queryValue(u"end_date"_s), u"2025-03-10"_s);
    // The contract is applied to what lies under data, and its error reaches the caller through
    // the task.
    EXPECT_THROW(waitForTask(repository.getAccountingPrintReports(today)), FormatError);
}

}  // namespace
