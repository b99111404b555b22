/*
 * Works out the day ranges of accounting reports and reads sections out of the raw report. The
 * reply is first unwrapped to its report map, which the contract check can then verify; the
 * getters afterwards read the kept map through one shared section reader. Because those getters
 * turn missing sections into empty ones, the check is what tells a malformed report from one
 * without rows.
 */
#include "features/admin/data/models/accounting_reports.h"

#include "core/utils/format_error.h"
#include "features/admin/data/models/report_values.h"

#include <algorithm>

namespace tarvo {

// Both end days count, hence the minus one: 7 days to 10 March start on 4 March. A count of 0 or
// less is raised to 1 and gives today alone.
AccountingReportRange AccountingReportRange::lastDays(const QDate& today, int days) {
    return {today.addDays(-(std::max(days, 1) - 1)).startOfDay(), today.startOfDay()};
}

AccountingReportRange AccountingReportRange::ofDays(const QDateTime& start, const QDateTime& end) {
    // Conversion to local time must come before taking the date: 22:30 UTC already belongs to the
    // next day in a zone three hours ahead.
    return {start.toLocalTime().date().startOfDay(), end.toLocalTime().date().startOfDay()};
}

int AccountingReportRange::presetFor(const AccountingReportRange& range) {
    // Adding one counts the end day too: 4 to 10 March is 6 + 1 = 7 and picks 7, while 8 days pick
    // 30.
    const qint64 days = range.start.date().daysTo(range.end.date()) + 1;
    return days <= 1 ? 1 : days <= 7 ? 7 : 30;
}

QList<Json> accountingSection(const Json& report, const char* key, const char* olderKey) {
    return reportList(olderKey ? reportFieldOr(report, key, olderKey) : reportField(report, key));
}

Json AccountingPrintReports::summary() const { return reportMap(reportField(raw, "summary")); }

QList<Json> AccountingPrintReports::merchantStatements() const { return accountingSection(raw, "merchant_statements"); }

QList<Json> AccountingPrintReports::courierStatements() const { return accountingSection(raw, "courier_statements"); }

QList<Json> AccountingPrintReports::salesCommissions() const { return accountingSection(raw, "sales_commissions"); }

QList<Json> AccountingPrintReports::dailyClosing() const { return accountingSection(raw, "daily_closing"); }

QList<Json> AccountingPrintReports::shippingActivityByMerchant() const {
    return accountingSection(raw, "shipping_activity_by_merchant", "profit_by_merchant");
}

QList<Json> AccountingPrintReports::shippingActivityByArea() const {
    return accountingSection(raw, "shipping_activity_by_area", "profit_by_area");
}

QList<Json> AccountingPrintReports::shippingActivityByCourier() const {
    return accountingSection(raw, "shipping_activity_by_courier", "profit_by_courier");
}

Json accountingReplyMap(const Json& answer) {
    const Json* data = reportField(answer, "data");
    // A "data" member that is no map is ignored, and the whole answer is tried instead.
    if (data && data->is_object()) return *data;
    return answer.is_object() ? answer : Json::object();
}

void checkAccountingContract(const Json& report) {
    const Json* summary = reportField(report, "summary");
    const Json* period = reportField(report, "period");
    const Json* merchants = reportField(report, "merchant_statements");
    // The order matters: each pointer is tested before it is dereferenced, and the summary is
    // known to be a map before its "net_profit" is looked up.
    const bool holds = summary && summary->is_object() && period && period->is_object() && merchants &&
                       merchants->is_array() && reportField(*summary, "net_profit") &&
                       !reportField(*summary, "net_profit")->is_null();
    if (!holds) throw FormatError(u"Invalid accounting report contract"_s);
}

}  // namespace tarvo
