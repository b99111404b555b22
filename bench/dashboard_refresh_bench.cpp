// The dashboard's reads against a loopback backend that answers every request after 5 ms, counted by
// path: 100 operational changes announced within one turn of the event loop, against the one read of
// each watched Today source they give (and the time from the burst to both answers, beside one change);
// then the requests of one refresh of an administrator's dashboard (the profile's own read aside, which the
// bench answers without the backend) and how many were in flight at once (the network access keeps six
// connections to one host).
#include "core/network/laravel/in_memory_token_store.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/services/preference_store.h"
#include "features/auth/data/models/auth_user.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/presentation/dashboard_screens.h"
#include "features/dashboard/presentation/providers/dashboard_providers.h"
#include "features/dashboard/presentation/providers/field_couriers_provider.h"
#include "features/dashboard/presentation/providers/operations_today_provider.h"
#include "features/dashboard/presentation/providers/today_refresh_provider.h"
#include "features/dashboard/presentation/screens/dashboard_screen.h"
#include "framework/state/root_container.h"

#include "build_kind.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtWidgets/QApplication>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int answerDelayMs = 5;
constexpr int burst = 100;

// Answers every request after the delay with an empty object (a list for the field couriers), counting
// requests by path and the most that were waiting for their answer at once.
class CountingBackend {
public:
    CountingBackend() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    answerComplete(socket, *buffer);
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString baseUrl() const { return u"http://127.0.0.1:%1"_s.arg(server_.serverPort()); }
    int total() const {
        int sum = 0;
        for (int count : byPath_) sum += count;
        return sum;
    }
    int to(const QString& path) const { return byPath_.value(path); }
    // Each path read, with "×n" when read more than once.
    QStringList paths() const {
        QStringList sorted = byPath_.keys();
        sorted.sort();
        for (QString& path : sorted)
            if (byPath_.value(path) > 1) path += u" ×%1"_s.arg(byPath_.value(path));
        return sorted;
    }
    int mostInFlight() const { return mostInFlight_; }
    void resetCounts() {
        byPath_.clear();
        mostInFlight_ = 0;
    }

private:
    void answerComplete(QTcpSocket* socket, QByteArray& buffer) {
        for (qsizetype headEnd; (headEnd = buffer.indexOf("\r\n\r\n")) >= 0;) {
            const QByteArray head = buffer.left(headEnd);
            const QByteArray lower = head.toLower();
            const qsizetype lengthAt = lower.indexOf("content-length:");
            const qsizetype length =
                lengthAt < 0 ? 0
                             : lower.mid(lengthAt + 15, lower.indexOf("\r\n", lengthAt) - lengthAt - 15).trimmed().toLongLong();
            if (buffer.size() < headEnd + 4 + length) return;
            buffer.remove(0, headEnd + 4 + length);
            const QString path = QString::fromLatin1(head.split(' ').value(1).split('?').value(0));
            ++byPath_[path];
            mostInFlight_ = std::max(mostInFlight_, ++inFlight_);
            const QByteArray body = path.endsWith(u"/field-today"_s) ? R"({"data":[]})" : R"({"data":{}})";
            const QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                     QByteArray::number(body.size()) + "\r\n\r\n" + body;
            QTimer::singleShot(answerDelayMs, socket, [this, socket, reply] {
                --inFlight_;
                socket->write(reply);
            });
        }
    }

    QTcpServer server_;
    QHash<QString, int> byPath_;
    int inFlight_ = 0;
    int mostInFlight_ = 0;
};

void runUntil(const std::function<bool()>& done) {
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Lets answers still on their way arrive, so nothing is counted twice.
void settle() {
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct World {
    CountingBackend backend;
    std::shared_ptr<tarvo::InMemoryTokenStore> store = std::make_shared<tarvo::InMemoryTokenStore>(u"token"_s);
    QTemporaryDir preferencesDir;
    tarvo::PreferenceStore preferences{preferencesDir.filePath(u"prefs.sqlite"_s)};
    std::unique_ptr<tarvo::ProviderScope> scope;

    World() {
        tarvo::LaravelScope::overrideForTests(
            std::make_shared<tarvo::LaravelTarvoBackend>(backend.baseUrl(), store, std::chrono::seconds(20)), store);
        tarvo::UserProfile profile;
        profile.id = u"u1"_s;
        profile.fullName = u"Nour Hassan"_s;
        profile.role = tarvo::UserRole::admin;
        profile.companyId = u"co1"_s;
        scope = std::make_unique<tarvo::ProviderScope>(std::vector<tarvo::ProviderOverride>{
            tarvo::currentUserProvider.overrideWithValue(std::optional(tarvo::AuthUser{.id = u"u1"_s})),
            tarvo::userProfileProvider.overrideWithValue(std::optional(profile)),
            tarvo::dashboardPreferencesProvider.overrideWithValue(&preferences)});
    }
    ~World() {
        scope.reset();
        tarvo::LaravelScope::overrideForTests(nullptr, nullptr);
    }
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
    const int today = world.backend.to(u"/api/v1/operations/today"_s);
    const int field = world.backend.to(u"/api/v1/couriers/field-today"_s);
    QElapsedTimer timer;
    timer.start();
    for (int change = 0; change < changes; ++change) tarvo::notifyOperationalMutation(container);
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
    auto today = container.watch(tarvo::operationsTodayProvider, [](const auto&) {});
    auto field = container.watch(tarvo::fieldCouriersProvider, [](const auto&) {});
    runUntil([&] { return container.read(tarvo::operationsTodayProvider).hasValue() &&
                          container.read(tarvo::fieldCouriersProvider).hasValue(); });
    for (auto _ : state) {
        settle();
        burstResult.singleMs = timeToBothAnswers(world, 1);
        settle();
        world.backend.resetCounts();
        burstResult.burstMs = timeToBothAnswers(world, burst);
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
        runUntil([&] { return world.backend.to(u"/api/v1/couriers/field-today"_s) > 0; });
        settle();
        settle();
        world.backend.resetCounts();
        QElapsedTimer timer;
        timer.start();
        screen.refresh();
        runUntil([&] {
            return world.backend.to(u"/api/v1/dashboard"_s) > 0 && world.backend.to(u"/api/v1/operations/today"_s) > 0 &&
                   world.backend.to(u"/api/v1/couriers/field-today"_s) > 0;
        });
        settle();
        settle();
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
    std::printf("%d changes in one turn: %d read of today's operations, %d of the field couriers (ratio %.2f)\n", burst,
                burstResult.todayReads, burstResult.fieldReads, double(burstResult.todayReads + burstResult.fieldReads) / (2.0 * burst));
    if (burstResult.singleMs > 0)
        std::printf("burst to both answers %.1f ms, one change %.1f ms, ratio %.2f\n", burstResult.burstMs,
                    burstResult.singleMs, burstResult.burstMs / burstResult.singleMs);
    std::printf("one refresh of an administrator's dashboard: %d requests, at most %d in flight at once\n",
                refreshResult.requests, refreshResult.mostInFlight);
    std::printf("  %s\n", qPrintable(refreshResult.paths.join(u", "_s)));
    tarvo::bench::noteUnrepresentativeBuild();
    return 0;
}
