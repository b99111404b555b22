/*
 * Holds the date range of the accounting reports and fetches the printable report for it. The
 * controller's setters replace the range; the report provider watches both the range and the
 * per-user repository, so a change to either starts a new fetch.
 */
#include "features/admin/presentation/providers/accounting_reports_provider.h"

#include "core/providers/app_timing_providers.h"
#include "features/admin/data/repositories/accounting_reports_repository.h"
#include "features/auth/presentation/providers/auth_providers.h"

namespace tarvo {

namespace {

// Converts to local time before taking the date: 23:30 UTC is already the next day at UTC+2. The
// clock is read, not watched, so the range doesn't move by itself at midnight.
QDate today(Ref& ref) { return ref.read(clockProvider)().toLocalTime().date(); }

}  // namespace

void AccountingReportRangeController::setPresetDays(int days) {
    setState(AccountingReportRange::lastDays(today(ref()), days));
}

void AccountingReportRangeController::setRange(const QDateTime& start, const QDateTime& end) {
    setState(AccountingReportRange::ofDays(start, end));
}

AccountingReportRange AccountingReportRangeController::build() {
    return AccountingReportRange::defaultFor(today(ref()));
}

const NotifierProvider<AccountingReportRangeController> accountingReportRangeProvider;

const Provider<std::shared_ptr<const AccountingReportsRepository>> accountingReportsRepositoryProvider([](Ref& ref) {
    // With nobody signed in, the repository gets an empty user id.
    return std::make_shared<const AccountingReportsRepository>(ref.watch(currentUserIdProvider).value_or(QString()));
});

const FutureProvider<AccountingPrintReports> accountingPrintReportsProvider(
    [](Ref& ref) -> QCoro::Task<AccountingPrintReports> {
        const AccountingReportRange range = ref.watch(accountingReportRangeProvider);
        const auto repository = ref.watch(accountingReportsRepositoryProvider);
        co_return co_await repository->getAccountingPrintReports(range);
    });

}  // namespace tarvo
