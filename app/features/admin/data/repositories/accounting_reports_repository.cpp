/*
 * Fetches the accounting print report for a range of days and returns it only once its contract
 * check has passed.
 */
#include "features/admin/data/repositories/accounting_reports_repository.h"

#include "core/network/laravel/apis/laravel_finance_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/iso_date_time.h"

namespace tarvo {

QString AccountingReportsRepository::dateOnly(const QDateTime& moment) { return localCalendarDay(moment); }

// ownerId_ is read after the await, so the repository must outlive the task; the range is taken by
// value and lives in the coroutine.
QCoro::Task<AccountingPrintReports> AccountingReportsRepository::getAccountingPrintReports(
    AccountingReportRange range) const {
    const LaravelFinanceApi api(LaravelScope::backend());
    const Json report =
        accountingReplyMap(co_await api.accountingPrintReports(dateOnly(range.start), dateOnly(range.end)));
    checkAccountingContract(report);
    co_return AccountingPrintReports{report, range, ownerId_};
}

}  // namespace tarvo
