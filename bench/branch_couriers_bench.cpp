// The couriers tab of a branch: a new list of 500 and of 10,000 couriers shown and drawn (its cards on
// the lazy list), beside the same 500 cards made one widget tree per courier in one run; and
// milliseconds per keystroke of its search over 500, the cards re-bound, never made again.
#include "build_kind.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/models/branch_courier_item.h"
#include "features/branches/presentation/couriers/branch_courier_card.h"
#include "features/branches/presentation/couriers/branch_couriers_tab.h"
#include "features/branches/presentation/providers/branch_courier_providers.h"
#include "framework/state/root_container.h"
#include "framework/view/lazy_list.h"
#include "framework/view/lazy_list_model.h"
#include "support/bench_measures.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>
#include <cstdio>
#include <memory>

namespace {

constexpr int courierCount = 500;
constexpr int manyCouriers = 10000;
int listSize = courierCount;

// Makes the rows through the model's own JSON reader. The generation ends each full name, as in
// "Courier 3", which lets settle tell a new list from the one before it.
QList<tarvo::BranchCourierItem> couriers(int generation, int count = courierCount) {
    QList<tarvo::BranchCourierItem> items;
    // One moment serves all the rows: each membership began 20 days earlier, and those with an end
    // have it 5 days ahead, so all are in force.
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < count; ++i) {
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
        // Every fourth courier is a helper, not primary, with an end date; the others are
        // operators without one.
        if (i % 4 == 0) row["ended_at"] = now.addDays(5).toString(Qt::ISODate).toStdString();
        tarvo::BranchCourierItem item = tarvo::BranchCourierItem::fromMembershipJson(row, now);
        // The workload is set directly, as the membership row made here has none; courier 7 gets
        // 1, 2 and 1.
        item.workload = {i % 3, i % 5, i % 2};
        items << item;
    }
    return items;
}

// Raised for each new list in BM_CouriersShown and read by settle. It must change before the list
// is made, or settle would wait for a name the list does not have.
int generation = 0;

// What the tab's search is sent: a name typed letter by letter, then erased.
const QString typed = u"Courier 4"_s;

// The search benchmark's sums, kept apart from RunTotals because its unit is a keystroke and not a
// run.
struct Totals {
    double seconds = 0;
    long keystrokes = 0;
    bool rebuilt = false;
} totals;

using tarvo::bench::RunTotals;
RunTotals shownTotals[2];  // 500, 10,000
RunTotals widgetPerCardTotals;
// Cards made by the lazy list, in the same two slots as shownTotals.
int cardsMadeFor[2] = {0, 0};

// Sends the press and release straight to the field, then lets the event loop run what they
// queued, so that the work a key causes falls within that key's time.
void press(QLineEdit* field, int key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &up);
    QApplication::processEvents();
}

// The list arrived, and its first couriers are shown under their own names.
bool settle(tarvo::BranchCouriersTab& tab, qsizetype count) {
    // Gives up after 2000 turns, so a list that never arrives becomes a benchmark error and not a
    // hang.
    for (int turn = 0; turn < 2000; ++turn) {
        QApplication::processEvents();
        // The count alone would not do, since the old and new lists are equally long. The first
        // card must also end in the current generation; the previous number has a different last
        // digit, so its names cannot match. Loading must be over as well.
        if (tab.shownCouriers().size() == count && !tab.shownCards().isEmpty() &&
            tab.shownCards().first()->courier().fullName.endsWith(QString::number(generation)) &&
            !tarvo::rootContainer().read(tarvo::branchCouriersListProvider(7)).isLoading())
            return true;
    }
    return false;
}

// What the backend answers next, made before the timing starts: only the screen's work is timed.
QList<tarvo::BranchCourierItem> nextAnswer;

// The first call opens the scope and later calls return the same one. The overridden list provider
// hands out nextAnswer whenever it runs, so setting nextAnswer and then invalidating delivers a
// new list without a backend.
tarvo::ProviderScope* couriersScope() {
    // Kept to the end of the process: the benchmarks share one container.
    static auto* scope = new tarvo::ProviderScope{std::vector<tarvo::ProviderOverride>{
        tarvo::userProfileProvider.overrideWithValue(std::optional<tarvo::UserProfile>(
            tarvo::UserProfile{u"u1"_s, u"N"_s, tarvo::UserRole::admin, u"co1"_s, 0, std::nullopt})),
        tarvo::branchCouriersListProvider.overrideWith(
            [](tarvo::Ref&, const qint64&) -> QCoro::Task<QList<tarvo::BranchCourierItem>> { co_return nextAnswer; })}};
    return scope;
}

// The tab as in the branch workspace: inside the page's scroll area.
struct CouriersPage {
    QScrollArea page;
    // Owned by the scroll area once setWidget has taken it, and deleted with it.
    tarvo::BranchCouriersTab* tab;
    CouriersPage() {
        tarvo::Hub hub;
        // The same id that settle polls and the benchmarks invalidate; a different one would leave
        // them watching a list this tab does not show.
        hub.id = 7;
        hub.name = u"Nasr City"_s;
        hub.city = u"Cairo"_s;
        page.setWidgetResizable(true);
        tab = new tarvo::BranchCouriersTab(hub);
        page.setWidget(tab);
        page.resize(1200, 900);
        page.show();
    }
};

// A new list of `count` couriers: from the answer to the cards in view drawn.
void BM_CouriersShown(benchmark::State& state) {
    // Comes first, so that the overrides are in place before the provider is read.
    couriersScope();
    // The slot pairs this run with its line in the summary: 0 for 500 couriers, 1 for 10,000.
    const int slot = state.range(0) == courierCount ? 0 : 1;
    listSize = int(state.range(0));
    nextAnswer = couriers(generation, listSize);
    // Drops whatever list an earlier benchmark left, so the page loads the one just made.
    tarvo::rootContainer().invalidate(tarvo::branchCouriersListProvider(7));
    CouriersPage page;
    // The first load is waited for outside the timing; the rounds then measure replacing a list on
    // a page already open.
    if (!settle(*page.tab, listSize)) state.SkipWithError("the couriers did not load");
    for (auto _ : state) {
        ++generation;
        nextAnswer = couriers(generation, listSize);
        QElapsedTimer timer;
        timer.start();
        tarvo::rootContainer().invalidate(tarvo::branchCouriersListProvider(7));
        if (!settle(*page.tab, listSize)) state.SkipWithError("the new list did not show");
        // Grabbing draws the view at once, so painting is within the measured time.
        benchmark::DoNotOptimize(page.page.viewport()->grab());
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        shownTotals[slot].seconds += seconds;
        ++shownTotals[slot].runs;
    }
    // Read after the last round, so it covers the first load as well as the new lists shown on
    // this page.
    cardsMadeFor[slot] = page.tab->list()->rowsMade();
    listSize = courierCount;
}

// The same 500 cards made one widget tree per courier in a column, laid out and drawn: the way the
// tab made them before the lazy list, for the ratio.
void BM_WidgetPerCard(benchmark::State& state) {
    const QList<tarvo::BranchCourierItem> items = couriers(generation);
    const QDateTime now = QDateTime::currentDateTime();
    // Actions that do nothing: the card needs them to be made, but nothing is clicked here.
    const tarvo::CourierCardActions actions{[] { return false; }, [] {}, [](const tarvo::BranchCourierItem&) {},
                                            [](const tarvo::BranchCourierItem&) {}};
    for (auto _ : state) {
        QScrollArea page;
        page.setWidgetResizable(true);
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        page.setWidget(column);
        page.resize(1200, 900);
        // The empty page is shown before the timer starts, so the time covers making, placing and
        // drawing the cards.
        page.show();
        QElapsedTimer timer;
        timer.start();
        for (const tarvo::BranchCourierItem& item : items) {
            auto* card = new tarvo::BranchCourierCard(actions);
            card->setCourier(item, now);
            layout->addWidget(card);
        }
        // Lays the column out now instead of at a later event, so that the grab finds the cards in
        // place.
        layout->activate();
        benchmark::DoNotOptimize(page.viewport()->grab());
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        widgetPerCardTotals.seconds += seconds;
        ++widgetPerCardTotals.runs;
    }
}

void BM_CouriersTabKeystroke(benchmark::State& state) {
    couriersScope();
    nextAnswer = couriers(generation);
    tarvo::rootContainer().invalidate(tarvo::branchCouriersListProvider(7));
    CouriersPage page;
    tarvo::BranchCouriersTab& tab = *page.tab;
    if (!settle(tab, courierCount)) state.SkipWithError("the couriers did not load");
    // The number of cards after the first load, against which the count after all the typing is
    // compared.
    const int made = tab.list()->rowsMade();
    QLineEdit* field = tab.searchField();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // The line edit inserts the event's text, not its key code, so Key_A can stand for every
        // letter and for the digit.
        for (const QChar letter : typed) press(field, letter == u' ' ? Qt::Key_Space : Qt::Key_A, QString(letter));
        // Erases all nine characters, so each round starts from an empty search and shows the list
        // both narrowing and widening.
        for (int i = 0; i < typed.size(); ++i) press(field, Qt::Key_Backspace, QString());
        const double seconds = timer.nsecsElapsed() / 1e9;
        // Nine letters typed and nine erased make 18 keystrokes; a round of 90 ms is reported as 5
        // ms.
        state.SetIterationTime(seconds / (2 * typed.size()));
        totals.seconds += seconds;
        totals.keystrokes += 2 * typed.size();
    }
    // Cards re-bound as the search narrows and widens: at most a screen more than the first screen.
    totals.rebuilt = tab.list()->rowsMade() > 2 * made;
    // Marks the run as failed in the library's report, while the flag in totals adds the same
    // warning to main's printed line.
    if (totals.rebuilt) state.SkipWithError("a keystroke made the cards again");
}
// Registered once for each list size, which the benchmark reads back through state.range(0).
BENCHMARK(BM_CouriersShown)
    ->Arg(courierCount)
    ->Arg(manyCouriers)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_WidgetPerCard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CouriersTabKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    // Has to precede the QApplication, which picks its platform as it is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    // Each line is printed only when the runs it compares took place, as its ratio would otherwise
    // divide by a missing time.
    if (shownTotals[0].runs && widgetPerCardTotals.runs)
        std::printf(
            "couriers tab, a new list of %d shown and drawn: %.1f ms (%d cards made), beside %.1f ms for one "
            "widget tree per card (ratio %.3f)\n",
            courierCount, shownTotals[0].perRunMs(), cardsMadeFor[0], widgetPerCardTotals.perRunMs(),
            shownTotals[0].perRunMs() / widgetPerCardTotals.perRunMs());
    // The list is 20 times as long, so a ratio far below 20 shows that the cost does not grow in
    // step with the number of couriers.
    if (shownTotals[1].runs && shownTotals[0].runs)
        std::printf(
            "couriers tab, a new list of %d shown and drawn: %.1f ms (%d cards made), %.2f times the list of %d\n",
            manyCouriers, shownTotals[1].perRunMs(), cardsMadeFor[1],
            shownTotals[1].perRunMs() / shownTotals[0].perRunMs(), courierCount);
    if (totals.keystrokes > 0)
        std::printf("couriers tab, %d couriers: %.2f ms per keystroke of the search (cards re-bound%s)\n", courierCount,
                    totals.seconds * 1000 / double(totals.keystrokes),
                    totals.rebuilt ? ", BUT THEY WERE MADE AGAIN" : "");
    return 0;
}
