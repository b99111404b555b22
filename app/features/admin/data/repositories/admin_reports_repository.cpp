/*
 * Fetches the admin reports and turns the answers into models or owner-stamped records. Moments
 * become local calendar days before they are sent, and the daily, COD and KPI answers are tested
 * for their required keys before a model or a caller gets them. The inventory and HR answers are
 * wrapped in a UserReport together with the owner id.
 */
#include "features/admin/data/repositories/admin_reports_repository.h"

#include "core/network/laravel/apis/laravel_finance_api.h"
#include "core/network/laravel/apis/laravel_fulfillment_api.h"
#include "core/network/laravel/apis/laravel_hr_api.h"
#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/format_error.h"
#include "core/utils/iso_date_time.h"

namespace tarvo {

namespace {

std::optional<QString> reportSentCompany(const std::optional<QString>& companyId) {
    return companyId && !companyId->isEmpty() ? companyId : std::nullopt;
}

// Tests presence only, so {"cod_collected": null} passes. A list or a plain value counts as
// lacking the key.
bool reportHolds(const Json& json, const char* key) { return json.is_object() && json.contains(key); }

// The kind is one of Json's own tests, such as &Json::is_array. reportHolds must run first: at()
// throws Json's own error on a missing key, which would replace the caller's FormatError.
bool reportHoldsKind(const Json& json, const char* key, bool (Json::*kind)() const noexcept) {
    return reportHolds(json, key) && (json.at(key).*kind)();
}

}  // namespace

QString AdminReportsRepository::dateOnly(const QDateTime& moment) { return localCalendarDay(moment); }

// Uses the local day, as dateOnly does for the request, so the report carries the date that was
// asked for. At UTC+3, 22:30 UTC on 1 March is 2 March in both.
AdminDailyReport AdminReportsRepository::parseDailyReport(const Json& json, const QDateTime& date) {
    return AdminDailyReport::fromJson(json, date.toLocalTime().date());
}

QCoro::Task<AdminDailyReport> AdminReportsRepository::getDailyReport(QDateTime date,
                                                                     std::optional<QString> companyId) const {
    const LaravelOperationsApi api(LaravelScope::backend());
    const Json answer = co_await api.dailyReport(reportSentCompany(companyId), dateOnly(date));
    if (!reportHolds(answer, "total_created_shipments")) throw FormatError(u"Invalid daily report response"_s);
    co_return parseDailyReport(answer, date);
}

QCoro::Task<CodOverview> AdminReportsRepository::getCodOverview(std::optional<QString> companyId, QDateTime from,
                                                                QDateTime to) const {
    Json filters{{"from", dateOnly(from).toStdString()}, {"to", dateOnly(to).toStdString()}};
    if (const std::optional<QString> company = reportSentCompany(companyId)) filters["company_id"] = company->toStdString();
    const LaravelFinanceApi api(LaravelScope::backend());
    const Json answer = co_await api.codOverview(filters);
    if (!reportHolds(answer, "company_id") || !reportHolds(answer, "cod_collected"))
        throw FormatError(u"Invalid COD report response"_s);
    co_return CodOverview::fromJsonSafe(answer);
}

QCoro::Task<Json> AdminReportsRepository::getExecutiveKpis(QDateTime start, QDateTime end) const {
    const LaravelFinanceApi api(LaravelScope::backend());
    // Not const, so that co_return can move the answer out instead of copying it.
    Json answer = co_await api.executiveKpis(dateOnly(start), dateOnly(end));
    for (const char* key : {"shipments", "rates", "financial"})
        if (!reportHoldsKind(answer, key, &Json::is_object)) throw FormatError(u"Invalid executive KPI response"_s);
    for (const char* key : {"couriers", "areas"})
        if (!reportHoldsKind(answer, key, &Json::is_array)) throw FormatError(u"Invalid executive KPI response"_s);
    co_return answer;
}

QCoro::Task<UserReport> AdminReportsRepository::getInventoryReport() const {
    LaravelFulfillmentApi api(LaravelScope::backend());
    // Braced initialisers run left to right, so the owner id is taken before the request. The null
    // date stands for no month.
    co_return UserReport{ownerId_, QDate(), co_await api.inventoryReport()};
}

QCoro::Task<UserReport> AdminReportsRepository::getHrReport(QDate month) const {
    LaravelHrApi api(LaravelScope::backend());
    // Each day of a month asks for the same report: 17 May 2024 sends "2024-05-01". The month must
    // be a valid date, since a null QDate has year and month 0 and yields no first day.
    const QDate first(month.year(), month.month(), 1);
    Json data = co_await api.report(Json{{"month", first.toString(u"yyyy-MM-dd"_s).toStdString()}});
    // ownerId_ is read after the wait, so the repository must outlive the task.
    co_return UserReport{ownerId_, first, std::move(data)};
}

}  // namespace tarvo
