// The users page answered with 500 accounts at once: milliseconds from opening the page to its first
// painted tab, and the longest time the UI thread went without turning meanwhile (at most 50 ms), beside
// the bare JSON parse of the same answer.
#include "build_kind.h"
#include "core/models/shipping_company.h"
#include "core/utils/json.h"
#include "features/admin/presentation/screens/admin_user_management_screen.h"
#include "features/admin/presentation/users/user_card.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/presentation/providers/hub_providers.h"
#include "features/platform/presentation/providers/shipping_companies_provider.h"
#include "framework/state/root_container.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <cstdio>

namespace {

constexpr int userCount = 500;
// Exceeding this only marks the printed line; the program still returns 0.
constexpr qint64 blockLimitMs = 50;

const QByteArray& usersAnswer() {
    static const QByteArray bytes = [] {
        // Roles go round by i % 6, so index 1, the merchant, falls to 84 of the 500 accounts.
        const char* roles[] = {"courier", "merchant", "admin", "operation", "hub_manager", "finance"};
        tarvo::Json rows = tarvo::Json::array();
        for (int i = 0; i < userCount; ++i) {
            tarvo::Json row{{"id", "u-" + std::to_string(i)},
                            {"full_name", "مستخدم " + std::to_string(i) + " User"},
                            {"email", "user" + std::to_string(i) + "@example.com"},
                            {"phone", "0100" + std::to_string(1000000 + i)},
                            {"role", roles[i % 6]},
                            {"company_id", "co1"},
                            {"hub_id", i % 12},
                            {"is_active", i % 31 != 0}};
            // Matches the merchant's place in the role list; reordering the roles would give these
            // shop fields to another role.
            if (i % 6 == 1) {
                row["store_name"] = "متجر " + std::to_string(i);
                // Runs from -200 to 553 in steps of 125.5, so negative balances occur too: i = 1
                // gives -74.5 and i = 13 gives 553.
                row["wallet_balance"] = (i % 7) * 125.5 - 200;
                row["pickup_address"] = "12 شارع النيل، الدقي";
                row["commercial_register"] = std::to_string(90000 + i);
            }
            rows.push_back(row);
        }
        return QByteArray::fromStdString(tarvo::Json{{"data", {{"rows", rows}}}}.dump());
    }();
    return bytes;
}

tarvo::bench::RunTotals firstTab;
tarvo::bench::RunTotals bareParse;
// The worst gap of all the runs together, not an average, since a single long block is what a user
// would notice.
qint64 longestBlockMs = 0;

void BM_UsersPageFirstTab(benchmark::State& state) {
    // Each request gets the same users answer, whatever it asks for, with status 200 and no added
    // delay.
    tarvo::bench::LoopbackBackend backend([](const tarvo::bench::LoopbackRequest&) {
        return tarvo::bench::LoopbackAnswer{usersAnswer(), 200, 0};
    });
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    // Profile, companies and hubs are given as ready values, which leaves the accounts to come
    // from the loopback backend. The profile is an admin of co1, the company that all the rows
    // belong to.
    tarvo::ProviderScope scope{std::vector<tarvo::ProviderOverride>{
        tarvo::userProfileProvider.overrideWithValue(std::optional<tarvo::UserProfile>(
            tarvo::UserProfile{u"u1"_s, u"N"_s, tarvo::UserRole::admin, u"co1"_s, 0, std::nullopt})),
        tarvo::shippingCompaniesProvider.overrideWithValue(
            QList<tarvo::ShippingCompany>{{.id = u"co1"_s, .name = u"Swift"_s, .code = u"SW"_s}}),
        tarvo::hubsProvider.overrideWithValue(QList<tarvo::Hub>{})}};
    tarvo::bench::timedRuns(state, firstTab, [&] {
        // Started before the screen is made, so that building it counts towards the longest block.
        // Each run has its own gaps and a new screen, and so opens the page from nothing.
        tarvo::bench::UiTurnGaps turns;
        turns.start();
        tarvo::AdminUserManagementScreen screen;
        screen.resize(1200, 900);
        screen.show();
        while (screen.findChildren<tarvo::UserCard*>().isEmpty()) QApplication::processEvents();
        // Paints at once, where update() would only queue the painting for a later turn. It comes
        // before the stop so that the paint is part of the measured gap.
        screen.repaint();  // the first tab painted
        turns.stop();
        longestBlockMs = std::max(longestBlockMs, turns.longestMs());
    });
}
// A fixed count keeps the library from repeating the benchmark to find one, so the average and the
// longest block come from exactly these ten runs.
BENCHMARK(BM_UsersPageFirstTab)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The yardstick for the page: the same bytes parsed with no screen, request or model.
void BM_BareParse(benchmark::State& state) {
    tarvo::bench::timedRuns(state, bareParse,
                            [] { benchmark::DoNotOptimize(tarvo::Json::parse(usersAnswer().constData())); });
}
BENCHMARK(BM_BareParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    // Must be set before the QApplication is made, because the platform plugin is chosen there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    // The summary divides the page's time by the parse's, so both must have run.
    if (firstTab.runs > 0 && bareParse.runs > 0) {
        std::printf(
            "users page, %d accounts: first painted tab %.1f ms, longest UI-thread block %lld ms (limit %lld%s); "
            "bare JSON parse of the answer %.2f ms, so the first tab costs %.1f times the parse\n",
            userCount, firstTab.perRunMs(), static_cast<long long>(longestBlockMs),
            static_cast<long long>(blockLimitMs), longestBlockMs > blockLimitMs ? ", EXCEEDED" : "",
            bareParse.perRunMs(), firstTab.perRunMs() / bareParse.perRunMs());
    }
    return 0;
}
