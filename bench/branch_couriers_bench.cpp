// The couriers tab of a branch with 500 couriers: milliseconds per keystroke of its search, the cards
// filtered and laid out again (made once, only shown and hidden), beside the making of all 500 cards
// when a new list arrives.
#include "build_kind.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/models/branch_courier_item.h"
#include "features/branches/presentation/couriers/branch_courier_card.h"
#include "features/branches/presentation/couriers/branch_couriers_tab.h"
#include "features/branches/presentation/providers/branch_courier_providers.h"
#include "framework/state/root_container.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <cstdio>
#include <memory>

namespace {

constexpr int courierCount = 500;

QList<tarvo::BranchCourierItem> couriers(int generation) {
    QList<tarvo::BranchCourierItem> items;
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < courierCount; ++i) {
        tarvo::Json row{{"id", "m-" + std::to_string(i)},
                        {"profile_id", "c-" + std::to_string(i)},
                        {"hub_id", 7},
                        {"is_primary", i % 4 != 0},
                        {"assignment_function", i % 4 ? "operator" : "helper"},
                        {"started_at", now.addDays(-20).toString(Qt::ISODate).toStdString()},
                        {"profiles",
                         {{"full_name", "مندوب " + std::to_string(i) + " Courier " + std::to_string(generation)},
                          {"phone", "0100" + std::to_string(1000000 + i)},
                          {"courier_code", "CR-" + std::to_string(i)},
                          {"is_online", i % 3 == 0},
                          {"is_active", i % 29 != 0}}}};
        if (i % 4 == 0) row["ended_at"] = now.addDays(5).toString(Qt::ISODate).toStdString();
        tarvo::BranchCourierItem item = tarvo::BranchCourierItem::fromMembershipJson(row, now);
        item.workload = {i % 3, i % 5, i % 2};
        items << item;
    }
    return items;
}

int generation = 0;

// What the tab's search is sent: a name typed letter by letter, then erased.
const QString typed = u"Courier 4"_s;

struct Totals {
    double seconds = 0;
    long keystrokes = 0;
    double buildSeconds = 0;
    long builds = 0;
    bool rebuilt = false;
} totals;

void press(QLineEdit* field, int key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &up);
    QApplication::processEvents();
}

bool settle(tarvo::BranchCouriersTab& tab, qsizetype cards) {
    for (int turn = 0; turn < 2000; ++turn) {
        QApplication::processEvents();
        if (tab.findChildren<tarvo::BranchCourierCard*>().size() == cards &&
            !tarvo::rootContainer().read(tarvo::branchCouriersListProvider(7)).isLoading())
            return true;
    }
    return false;
}

void BM_CouriersTabKeystroke(benchmark::State& state) {
    tarvo::ProviderScope scope{std::vector<tarvo::ProviderOverride>{
        tarvo::userProfileProvider.overrideWithValue(std::optional<tarvo::UserProfile>(
            tarvo::UserProfile{u"u1"_s, u"N"_s, tarvo::UserRole::admin, u"co1"_s, 0, std::nullopt})),
        tarvo::branchCouriersListProvider.overrideWith(
            [](tarvo::Ref&, const qint64&) -> QCoro::Task<QList<tarvo::BranchCourierItem>> {
                co_return couriers(generation);
            })}};
    tarvo::Hub hub;
    hub.id = 7;
    hub.name = u"Nasr City"_s;
    hub.city = u"Cairo"_s;
    tarvo::BranchCouriersTab tab(hub);
    tab.resize(1200, 900);
    tab.show();
    if (!settle(tab, courierCount)) state.SkipWithError("the couriers did not load");
    const QList<tarvo::BranchCourierCard*> made = tab.findChildren<tarvo::BranchCourierCard*>();
    QLineEdit* field = tab.searchField();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (const QChar letter : typed) press(field, letter == u' ' ? Qt::Key_Space : Qt::Key_A, QString(letter));
        for (int i = 0; i < typed.size(); ++i) press(field, Qt::Key_Backspace, QString());
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds / (2 * typed.size()));
        totals.seconds += seconds;
        totals.keystrokes += 2 * typed.size();
    }
    totals.rebuilt = tab.findChildren<tarvo::BranchCourierCard*>() != made;
    if (totals.rebuilt) state.SkipWithError("a keystroke made the cards again");

    // A new list: every card made again.
    for (int round = 0; round < 5; ++round) {
        ++generation;
        QElapsedTimer timer;
        timer.start();
        tarvo::rootContainer().invalidate(tarvo::branchCouriersListProvider(7));
        settle(tab, courierCount);
        totals.buildSeconds += timer.nsecsElapsed() / 1e9;
        ++totals.builds;
    }
}
BENCHMARK(BM_CouriersTabKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    if (totals.keystrokes > 0 && totals.builds > 0) {
        const double perKeystroke = totals.seconds * 1000 / double(totals.keystrokes);
        const double perBuild = totals.buildSeconds * 1000 / double(totals.builds);
        std::printf("couriers tab, %d couriers: %.2f ms per keystroke of the search (cards reused%s); making all "
                    "%d cards for a new list %.1f ms, so a keystroke costs %.1f%% of a rebuild\n",
                    courierCount, perKeystroke, totals.rebuilt ? ", BUT THEY WERE MADE AGAIN" : "", courierCount,
                    perBuild, 100 * perKeystroke / perBuild);
    }
    return 0;
}
