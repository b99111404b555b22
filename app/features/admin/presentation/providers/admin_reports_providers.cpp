/*
 * Supplies the admin reports: daily report, COD overview, executive KPIs, inventory and HR. Each
 * report provider watches its own inputs, such as a date, range or month, and then asks the shared
 * per-user repository. The daily report and the COD overview also resolve a target company first,
 * through one helper, so both always settle on the same company for the same inputs.
 */
#include "features/admin/presentation/providers/admin_reports_providers.h"

#include "core/utils/state_error.h"
#include "features/admin/data/repositories/admin_reports_repository.h"
#include "features/admin/presentation/providers/report_date_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/presentation/providers/platform_companies_provider.h"

namespace tarvo {

namespace {

// Returns none for a missing profile or any role but platform owner, and does so before the
// company directory is watched, so other users neither load it nor depend on it. For an owner with
// the directory A, B: choosing B gives B, while no choice or a choice of C gives A.
QCoro::Task<std::optional<QString>> reportTargetCompany(Ref& ref, std::optional<QString> chosen) {
    const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
    if (!profile || profile->role != UserRole::platformOwner) co_return std::nullopt;
    const QList<PlatformCompanySummary> companies = co_await ref.watch(platformCompaniesProvider.future());
    // Must come before the fallback below, since first() on an empty list is invalid.
    if (companies.isEmpty()) throw StateError(u"مفيش شركات نعرض تقريرها"_s);
    // The choice outlives the directory it was made from, so it is checked against the current
    // list instead of being trusted.
    if (chosen)
        for (const PlatformCompanySummary& company : companies)
            if (company.companyId == *chosen) co_return chosen;
    co_return companies.first().companyId;
}

}  // namespace

const NotifierProvider<AdminReportCompanyController> adminReportCompanyProvider;

const Provider<std::shared_ptr<const AdminReportsRepository>> adminReportsRepositoryProvider([](Ref& ref) {
    return std::make_shared<const AdminReportsRepository>(ref.watch(currentUserIdProvider).value_or(QString()));
});

const FutureProvider<AdminDailyReport> adminDailyReportProvider([](Ref& ref) -> QCoro::Task<AdminDailyReport> {
    const QDateTime date = ref.watch(adminReportDateProvider);
    const std::optional<QString> chosen = ref.watch(adminReportCompanyProvider);
    // A StateError or a failed profile or directory load leaves here, so the repository isn't
    // asked for a report.
    const std::optional<QString> company = co_await reportTargetCompany(ref, chosen);
    const auto repository = ref.watch(adminReportsRepositoryProvider);
    co_return co_await repository->getDailyReport(date, company);
});

const FutureProvider<CodOverview> adminCodOverviewProvider([](Ref& ref) -> QCoro::Task<CodOverview> {
    const QDateTime date = ref.watch(adminReportDateProvider);
    const std::optional<QString> chosen = ref.watch(adminReportCompanyProvider);
    const std::optional<QString> company = co_await reportTargetCompany(ref, chosen);
    const auto repository = ref.watch(adminReportsRepositoryProvider);
    // The date is passed for both ends of the period, so the overview covers the same single date
    // as the daily report.
    co_return co_await repository->getCodOverview(company, date, date);
});

const FutureProvider<Json> executiveKpisProvider([](Ref& ref) -> QCoro::Task<Json> {
    const ExecutiveKpiRange range = ref.watch(executiveKpiRangeProvider);
    const auto repository = ref.watch(adminReportsRepositoryProvider);
    // Unlike the two reports above, this one passes no company and takes its dates from a separate
    // range, so changing the report date doesn't refetch it.
    co_return co_await repository->getExecutiveKpis(range.start, range.end);
});

const FutureProvider<UserReport> inventoryReportProvider([](Ref& ref) -> QCoro::Task<UserReport> {
    const auto repository = ref.watch(adminReportsRepositoryProvider);
    co_return co_await repository->getInventoryReport();
});

const FutureProvider<UserReport> hrReportProvider([](Ref& ref) -> QCoro::Task<UserReport> {
    const QDate month = ref.watch(hrReportMonthProvider);
    const auto repository = ref.watch(adminReportsRepositoryProvider);
    co_return co_await repository->getHrReport(month);
});

}  // namespace tarvo
