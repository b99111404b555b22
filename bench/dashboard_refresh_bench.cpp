// The dashboard's reads against a loopback backend that answers every request after 5 ms, counted by
// path: 100 operational changes announced within one turn of the event loop, against the one read of
// each watched Today source they give (and the time from the burst to both answers, beside one change);
// then the requests of one refresh of an administrator's dashboard (the profile's own read aside, which the
// bench answers without the backend) and how many were in flight at once (the network access keeps six
// connections to one host).
#include "build_kind.h"
#include "core/providers/preference_store_provider.h"
#include "core/providers/refresh_counters.h"
#include "core/services/preference_store.h"
#include "features/auth/data/models/auth_user.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/presentation/dashboard_screens.h"
#include "features/dashboard/presentation/home/dashboard_screen.h"
#include "features/dashboard/presentation/providers/dashboard_providers.h"
#include "features/dashboard/presentation/providers/field_couriers_provider.h"
#include "features/operations/presentation/providers/operations_today_provider.h"
#include "framework/state/root_container.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Both benchmarks build a World, an administrator's provider scope over a loopback backend that
// counts requests by path, and judge the providers by what reaches that backend. Nothing runs
// unless the event loop turns, so runUntil and settle keep it turning while they wait. The order
// is the same in both: let earlier answers arrive, reset the counts, trigger the reads, wait,
// settle again and only then read the counts. The results go to burstResult and refreshResult,
// which main prints.
constexpr int answerDelayMs = 5;
constexpr int burst = 100;

// Requests counted by path.
class PathCounts {
public:
    // A path seen for the first time starts from 0.
    void add(const QString& path) { ++byPath_[path]; }
    int total() const {
        int sum = 0;
        for (int count : byPath_) sum += count;
        return sum;
    }
    int to(const QString& path) const { return byPath_.value(path); }
    // Each path read, with "×n" when read more than once.
    QStringList paths() const {
        // Sorted because a QHash has no fixed order and the report would otherwise change from run
        // to run.
        QStringList sorted = byPath_.keys();
        sorted.sort();
        // The count is looked up before the suffix changes the path, which is the key. A path read
        // twice becomes "/api/v1/dashboard ×2".
        for (QString& path : sorted)
            if (byPath_.value(path) > 1) path += u" ×%1"_s.arg(byPath_.value(path));
        return sorted;
    }
    void clear() { byPath_.clear(); }

private:
    QHash<QString, int> byPath_;
};

// Answers every request after the delay with an empty object (a list for the field couriers), counting
// requests by path and the most that were waiting for their answer at once.
class CountingBackend {
public:
    CountingBackend()
        : backend_([this](const tarvo::bench::LoopbackRequest& request) -> tarvo::bench::LoopbackAnswer {
              // The handler counts a request when it arrives, before the delay, so a count above
              // zero means a read was started and not that it was answered.
              const QString path = QString::fromLatin1(request.path);
              counts_.add(path);
              return {path.endsWith(u"/field-today"_s) ? R"({"data":[]})" : R"({"data":{}})", 200, answerDelayMs};
          }) {}
    QString baseUrl() const { return backend_.baseUrl(); }
    int total() const { return counts_.total(); }
    int to(const QString& path) const { return counts_.to(path); }
    QStringList paths() const { return counts_.paths(); }
    int mostInFlight() const { return backend_.mostInFlight(); }
    // Clears both measures together, so the counts and the peak describe the same stretch of time.
    void resetCounts() {
        counts_.clear();
        backend_.resetMostInFlight();
    }

private:
    // Declared before the backend, whose handler writes to it: members are destroyed in reverse
    // order, so the counts outlive the backend.
    PathCounts counts_;
    tarvo::bench::LoopbackBackend backend_;
};

// Gives up after 10 seconds and returns without any sign of it, so a condition that is never met
// shows up only in the figures.
void runUntil(const std::function<bool()>& done) {
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Lets answers still on their way arrive, so nothing is counted twice.
void settle() {
    // 100 ms is twenty times the answer delay, which leaves room for reads that follow from
    // earlier answers.
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The member order matters: the override needs the backend's address, the store needs the
// directory, and the scope's providers use all of these.
struct World {
    CountingBackend backend;
    tarvo::bench::BackendOverride client{backend.baseUrl()};
    QTemporaryDir preferencesDir;
    tarvo::PreferenceStore preferences{preferencesDir.filePath(u"prefs.sqlite"_s)};
    std::unique_ptr<tarvo::ProviderScope> scope;

    World() {
        tarvo::UserProfile profile;
        profile.id = u"u1"_s;
        profile.fullName = u"Nour Hassan"_s;
        profile.role = tarvo::UserRole::admin;
        profile.companyId = u"co1"_s;
        scope = std::make_unique<tarvo::ProviderScope>(std::vector<tarvo::ProviderOverride>{
            tarvo::currentUserProvider.overrideWithValue(std::optional(tarvo::AuthUser{.id = u"u1"_s})),
            tarvo::userProfileProvider.overrideWithValue(std::optional(profile)),
            tarvo::preferenceStoreProvider.overrideWithValue(&preferences)});
    }
    // Ends the scope first, while the store and the backend its providers use still exist.
    ~World() { scope.reset(); }
    tarvo::ProviderContainer& container() { return scope->container(); }
};

struct Burst {
    int todayReads = 0;
    int fieldReads = 0;
    double burstMs = 0;
    double singleMs = 0;
};
Burst burstResult;

struct Refresh {
    int requests = 0;
    int mostInFlight = 0;
    QStringList paths;
};
Refresh refreshResult;

double timeToBothAnswers(World& world, int changes) {
    tarvo::ProviderContainer& container = world.container();
    // Counts from before the change. The wait below looks for a rise above them, so requests made
    // earlier do not end it.
    const int today = world.backend.to(u"/api/v1/operations/today"_s);
    const int field = world.backend.to(u"/api/v1/couriers/field-today"_s);
    QElapsedTimer timer;
    timer.start();
    // The event loop does not turn between these calls, which is what puts all the changes in one
    // turn.
    for (int change = 0; change < changes; ++change) tarvo::notifyOperationalMutation(container);
    // Both tests are needed. Right after the announcement the providers may not be loading yet, so
    // isLoading alone could end the wait at once, while the count alone would end it before the
    // answers arrive.
    runUntil([&] {
        return world.backend.to(u"/api/v1/operations/today"_s) > today &&
               world.backend.to(u"/api/v1/couriers/field-today"_s) > field &&
               !container.read(tarvo::operationsTodayProvider).isLoading() &&
               !container.read(tarvo::fieldCouriersProvider).isLoading();
    });
    return timer.nsecsElapsed() / 1e6;
}

void BM_TodayBurstInOneTurn(benchmark::State& state) {
    World world;
    tarvo::ProviderContainer& container = world.container();
    // The two handles keep the providers watched for the whole benchmark. The callbacks do
    // nothing, since the figures come from the backend and the provider states.
    auto today = container.watch(tarvo::operationsTodayProvider, [](const auto&) {});
    auto field = container.watch(tarvo::fieldCouriersProvider, [](const auto&) {});
    runUntil([&] { return container.read(tarvo::operationsTodayProvider).hasValue() &&
                          container.read(tarvo::fieldCouriersProvider).hasValue(); });
    for (auto _ : state) {
        settle();
        burstResult.singleMs = timeToBothAnswers(world, 1);
        settle();
        // Removes the first load and the single change from the counts, so what is read below
        // belongs to the burst.
        world.backend.resetCounts();
        burstResult.burstMs = timeToBothAnswers(world, burst);
        // Gives a late extra read time to arrive and be counted, and keeps this wait out of
        // burstMs.
        settle();
        burstResult.todayReads = world.backend.to(u"/api/v1/operations/today"_s);
        burstResult.fieldReads = world.backend.to(u"/api/v1/couriers/field-today"_s);
        state.SetIterationTime(burstResult.burstMs / 1000);
    }
}

void BM_DashboardRefresh(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        tarvo::DashboardScreen screen(tarvo::shellDashboardParts());
        screen.resize(1280, 900);
        screen.show();
        // Opening the screen causes reads of its own. They have to be over before the reset, or
        // they would be counted as part of the refresh.
        runUntil([&] { return world.backend.to(u"/api/v1/couriers/field-today"_s) > 0; });
        settle();
        settle();
        world.backend.resetCounts();
        QElapsedTimer timer;
        timer.start();
        screen.refresh();
        // Waits until the three named reads have reached the backend; the two settles after it let
        // the remaining requests come in.
        runUntil([&] {
            return world.backend.to(u"/api/v1/dashboard"_s) > 0 && world.backend.to(u"/api/v1/operations/today"_s) > 0 &&
                   world.backend.to(u"/api/v1/couriers/field-today"_s) > 0;
        });
        settle();
        settle();
        // Includes both settles, so it is at least 200 ms. The request count and the peak are the
        // figures main reports.
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        refreshResult.requests = world.backend.total();
        refreshResult.mostInFlight = world.backend.mostInFlight();
        refreshResult.paths = world.backend.paths();
    }
}

BENCHMARK(BM_TodayBurstInOneTurn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DashboardRefresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The ratio compares the reads made with one read per change and source: one read of each
    // source for 100 changes gives 2 / 200 = 0.01.
    std::printf("%d changes in one turn: %d read of today's operations, %d of the field couriers (ratio %.2f)\n", burst,
                burstResult.todayReads, burstResult.fieldReads, double(burstResult.todayReads + burstResult.fieldReads) / (2.0 * burst));
    // Stays 0 when the burst benchmark was filtered out, and the division is then skipped.
    if (burstResult.singleMs > 0)
        std::printf("burst to both answers %.1f ms, one change %.1f ms, ratio %.2f\n", burstResult.burstMs,
                    burstResult.singleMs, burstResult.burstMs / burstResult.singleMs);
    std::printf("one refresh of an administrator's dashboard: %d requests, at most %d in flight at once\n",
                refreshResult.requests, refreshResult.mostInFlight);
    std::printf("  %s\n", qPrintable(refreshResult.paths.join(u", "_s)));
    tarvo::bench::noteUnrepresentativeBuild();
    return 0;
}
