// Human resources over a loopback backend: the accounts that may become employees, read from 10 pages of
// employee records and 10 pages of 200 profiles each answering after 20 ms, in milliseconds beyond the
// backend's own 400 ms; and the payroll page showing a month of 1,000 statements until its first cards
// are painted. For both, the longest time the UI thread went without turning (at most 50 ms).
#include "build_kind.h"
#include "core/network/laravel/apis/laravel_hr_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/providers/app_timing_providers.h"
#include "core/utils/json.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/hr/presentation/providers/hr_providers.h"
#include "features/hr/presentation/screens/admin/admin_payroll_screen.h"
#include "framework/async/wait_for_task.h"
#include "framework/state/root_container.h"
#include "framework/view/lazy_list.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <cstdio>

namespace {

// Each list has 10 pages of 200, so 2,000 records, and every page is held back 20 ms.
constexpr int pagesEach = 10;
constexpr int pageSize = 200;
constexpr int delayMs = 20;
constexpr int statementCount = 1000;
constexpr qint64 blockLimitMs = 50;

// Reads the page from the encoded request target, query included. Pages count from 1 in the
// functions below; a target without a page would give 0.
int pageOf(const QByteArray& target) {
    return QUrlQuery(QUrl::fromEncoded(target).query()).queryItemValue(u"page"_s).toInt();
}

// Numbers run on across pages: page 2 holds e200 to e399, page 10 ends at e1999. Employee n points
// to profile 2n, so the even profiles are already employees and the odd ones are not. From page 6
// on, the employees point past p1999, the last profile served.
QByteArray employeesPage(int page) {
    tarvo::Json rows = tarvo::Json::array();
    for (int i = 0; i < pageSize; ++i) {
        const int n = (page - 1) * pageSize + i;
        rows.push_back({{"id", "e" + std::to_string(n)}, {"profile_id", "p" + std::to_string(n * 2)}});
    }
    // The page count goes with every page, telling the reader how far to go.
    return QByteArray::fromStdString(tarvo::Json{{"data", rows}, {"last_page", pagesEach}}.dump());
}

// Roles repeat every six profiles and every seventh profile is inactive. As the even numbers are
// taken by employees, the profiles left over have the roles operation, hub_manager and merchant.
QByteArray profilesPage(int page) {
    static const char* roles[] = {"admin", "operation", "courier", "hub_manager", "customer_service", "merchant"};
    tarvo::Json rows = tarvo::Json::array();
    for (int i = 0; i < pageSize; ++i) {
        const int n = (page - 1) * pageSize + i;
        rows.push_back({{"id", "p" + std::to_string(n)},
                        {"role", roles[n % 6]},
                        {"is_active", n % 7 != 0},
                        {"profile", {{"full_name", "موظف رقم " + std::to_string(n)}, {"phone", "0100" + std::to_string(n)}}}});
    }
    return QByteArray::fromStdString(tarvo::Json{{"data", rows}, {"last_page", pagesEach}}.dump());
}

// Kept after the first call, so later requests send the same bytes. The month has to agree with
// the fixed clock of the payroll benchmark. Earnings are base plus allowances: statement 1 has
// 4001 + 250.5 = 4251.5. Every third statement is a draft, the others are approved.
const QByteArray& payrollAnswer() {
    static const QByteArray bytes = [] {
        tarvo::Json rows = tarvo::Json::array();
        for (int i = 0; i < statementCount; ++i)
            rows.push_back({{"id", "pr" + std::to_string(i)},
                            {"employee_id", "e" + std::to_string(i)},
                            {"payroll_month", "2025-03-01"},
                            {"status", i % 3 ? "approved" : "draft"},
                            {"base_salary", 4000 + i},
                            {"allowances", 250.5},
                            {"total_earnings", 4250.5 + i},
                            {"absence_deductions", i % 4 ? 0 : 150},
                            {"total_deductions", i % 4 ? 0 : 150},
                            {"net_salary", 4100.5 + i},
                            {"employee", {{"profile", {{"full_name", "موظف رقم " + std::to_string(i)}}}}}});
        return QByteArray::fromStdString(tarvo::Json{{"data", rows}}.dump());
    }();
    return bytes;
}

// Results outlive the benchmarks here so that main can print them after the last run.
tarvo::bench::RunTotals eligible;
tarvo::bench::RunTotals payrollShown;
qint64 eligibleBlockMs = 0;
qint64 payrollBlockMs = 0;
qsizetype offered = 0;

void BM_EligibleProfiles(benchmark::State& state) {
    // The routes compare the path, while the page number is read from the full target. Only the
    // two paged lists are delayed; anything else is answered at once with an empty list.
    tarvo::bench::LoopbackBackend backend([](const tarvo::bench::LoopbackRequest& request) {
        if (request.path == "/api/v1/hr/employees") return tarvo::bench::LoopbackAnswer{employeesPage(pageOf(request.target)), 200, delayMs};
        if (request.path == "/api/v1/profiles") return tarvo::bench::LoopbackAnswer{profilesPage(pageOf(request.target)), 200, delayMs};
        return tarvo::bench::LoopbackAnswer{R"({"data":[]})", 200, 0};
    });
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    tarvo::bench::timedRuns(state, eligible, [&] {
        // A new gap measure for each run, started right before the read and stopped right after
        // it; the worst of all the runs is kept.
        tarvo::bench::UiTurnGaps turns;
        turns.start();
        // The count is overwritten by each run and the last one is reported. Both lists are the
        // same each time, so it also shows that the read really went through the pages.
        offered = tarvo::waitForTask(tarvo::LaravelHrApi(tarvo::LaravelScope::backend()).eligibleEmployeeProfiles()).size();
        turns.stop();
        eligibleBlockMs = std::max(eligibleBlockMs, turns.longestMs());
    });
}
BENCHMARK(BM_EligibleProfiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PayrollMonthShown(benchmark::State& state) {
    tarvo::bench::LoopbackBackend backend([](const tarvo::bench::LoopbackRequest& request) {
        if (request.path == "/api/v1/hr/payroll") return tarvo::bench::LoopbackAnswer{payrollAnswer(), 200, 0};
        return tarvo::bench::LoopbackAnswer{R"({"data":[]})", 200, 0};
    });
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    // The scope spans all the runs, so whatever its providers hold carries over from one to the
    // next. The fixed clock, 20 March 2025, falls in the month of the generated statements; with
    // the real date the page could ask for another month.
    tarvo::ProviderScope scope{std::vector<tarvo::ProviderOverride>{
        tarvo::userProfileProvider.overrideWithValue(std::optional<tarvo::UserProfile>(
            tarvo::UserProfile{u"u1"_s, u"N"_s, tarvo::UserRole::admin, u"co1"_s, 0, std::nullopt})),
        tarvo::clockProvider.overrideWithValue(
            std::function<QDateTime()>([] { return QDateTime(QDate(2025, 3, 20), QTime(10, 0)); }))}};
    tarvo::bench::timedRuns(state, payrollShown, [&] {
        // Drops the payroll kept from the run before, so that each run reads and shows the
        // statements anew.
        tarvo::rootContainer().invalidate(tarvo::payrollProvider);
        tarvo::bench::UiTurnGaps turns;
        turns.start();
        tarvo::AdminPayrollScreen screen;
        screen.resize(1200, 900);
        screen.show();
        while (screen.list()->shownRows().isEmpty()) QApplication::processEvents();
        // The loop above ends when the list has rows, which does not mean they were painted.
        // repaint() draws at once instead of queueing, so the painting falls inside the measured
        // time and the gap measure.
        screen.repaint();
        turns.stop();
        // Read while the page is still open, so the work of closing it does not count as a block.
        payrollBlockMs = std::max(payrollBlockMs, turns.longestMs());
    });
}
BENCHMARK(BM_PayrollMonthShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // Set before the application object is made, because that is when Qt picks its platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    // Two lists of 10 pages at 20 ms make 400 ms, the least the backend takes when the pages are
    // asked for one after another. The time beyond it is the program's own share plus the
    // transport.
    const double backendMs = 2.0 * pagesEach * delayMs;
    // Skipped when a filter left the benchmark out, as there would be no runs to divide by. A
    // block of exactly 50 ms still passes. Going over only adds a word to the line; the exit code
    // stays 0, so a script has to look at the text.
    if (eligible.runs > 0)
        std::printf("eligible profiles, %d + %d pages of %d after %d ms each: %.1f ms in all, %.1f ms beyond the backend's "
                    "%.0f ms (%.2f times it), %lld offered; longest UI-thread block %lld ms (limit %lld%s)\n",
                    pagesEach, pagesEach, pageSize, delayMs, eligible.perRunMs(), eligible.perRunMs() - backendMs,
                    backendMs, eligible.perRunMs() / backendMs, static_cast<long long>(offered),
                    static_cast<long long>(eligibleBlockMs), static_cast<long long>(blockLimitMs),
                    eligibleBlockMs > blockLimitMs ? ", EXCEEDED" : "");
    if (payrollShown.runs > 0)
        std::printf("payroll page, %d statements: first painted cards %.1f ms; longest UI-thread block %lld ms (limit %lld%s)\n",
                    statementCount, payrollShown.perRunMs(), static_cast<long long>(payrollBlockMs),
                    static_cast<long long>(blockLimitMs), payrollBlockMs > blockLimitMs ? ", EXCEEDED" : "");
    return 0;
}
