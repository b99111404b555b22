// The demo leads page answered with 500 leads: milliseconds from opening the page to its list of 500
// cards painted (the cards on screen made, the others as they scroll in) and to every card made and
// bound by scrolling through the whole list, beside the bare JSON parse of the same answer; a burst of
// 30 keystrokes in the search with the debounce's clock ended by hand, and the list requests it sent
// (one); and the longest time the UI thread went without turning meanwhile (at most 50 ms; the
// process's first open, which also sets up its fonts and styles, is told apart).
#include "build_kind.h"
#include "core/utils/json.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "features/admin/presentation/screens/demo_leads_screen.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/async/debouncer.h"
#include "framework/state/root_container.h"
#include "framework/view/lazy_list.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <cstdio>
#include <memory>

namespace {

// Sets both the size of the answer and the row count the page must reach before its list counts as
// loaded.
constexpr int leadCount = 500;
constexpr int keystrokes = 30;
constexpr qint64 blockLimitMs = 50;

// Built on first use and then kept, so the page and the bare parse work on the same bytes.
const QByteArray& leadsAnswer() {
    static const QByteArray bytes = [] {
        const char* statuses[] = {"new", "contacted", "demo_scheduled", "pilot", "won", "lost"};
        const char* sources[] = {"website_demo_form", "signup:ios", "campaign:ramadan", "referral"};
        tarvo::Json rows = tarvo::Json::array();
        for (int i = 0; i < leadCount; ++i) {
            // The fields cycle at different lengths, so neighbouring cards differ. Lead 7 is in
            // Riyadh with 507 shipments, 12 couriers and 2 branches; its status is statuses[1],
            // contacted, its source is sources[3], referral, and its internal notes are empty
            // because 7 % 3 is 1.
            rows.push_back(tarvo::Json{{"id", "lead-" + std::to_string(i)},
                                       {"company_name", "Northwind Express Logistics " + std::to_string(i)},
                                       {"whatsapp_phone", "+20 100 " + std::to_string(1000000 + i)},
                                       {"governorate", i % 2 ? "Riyadh" : "Cairo"},
                                       {"monthly_shipments", std::to_string(500 + i)},
                                       {"couriers_count", std::to_string(5 + i % 40)},
                                       {"branches_count", std::to_string(i % 5)},
                                       {"notes", "Wants cash-on-delivery reconciliation and daily reports"},
                                       {"status", statuses[i % 6]},
                                       {"source", sources[i % 4]},
                                       {"internal_notes", i % 3 ? "" : "Call back after the holiday"},
                                       {"follow_up_at", "2026-03-20T08:00:00Z"},
                                       {"created_at", "2026-03-01T09:30:00"}});
        }
        return QByteArray::fromStdString(tarvo::Json{{"data", rows}}.dump());
    }();
    return bytes;
}

// The debounce's clock in the benchmark's hand: the wait ends only when it says so.
class HandWait final : public tarvo::DebounceWait {
public:
    // Borrows the caller's function object, which must outlive this wait because restart and stop
    // write through the pointer.
    explicit HandWait(std::function<void()>* elapsed) : elapsed_(elapsed) {}
    // Each restart replaces the callback stored before it, so a burst of keystrokes leaves one
    // pending call, not thirty.
    void restart(std::function<void()> elapsed) override { *elapsed_ = std::move(elapsed); }
    void stop() override { *elapsed_ = nullptr; }

private:
    std::function<void()>* elapsed_;
};

tarvo::bench::RunTotals painted;
tarvo::bench::RunTotals everyCard;
tarvo::bench::RunTotals burst;
tarvo::bench::RunTotals bareParse;
int burstRequests = -1;
int cardsMade = 0;
// A negative value means no open has been measured yet; the loop uses it to tell the first round
// from later ones.
qint64 firstBlockMs = -1;
qint64 longestBlockMs = 0;

// Keeps the event loop turning for at least 100 ms, so that work queued behind the last step can
// still run.
void settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 100) QApplication::processEvents();
}

// Climbs the parent chain to the nearest enclosing scroll area and returns null when there is
// none, which the caller checks.
QScrollArea* scrollAreaOf(QWidget* widget) {
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up)) return area;
    return nullptr;
}

void BM_DemoLeadsShownScrolledAndSearched(benchmark::State& state) {
    int listRequests = 0;
    tarvo::bench::LoopbackBackend backend([&](const tarvo::bench::LoopbackRequest& request) {
        // Only requests with a search term are counted, so other loads don't enter the burst's
        // figure. Each request, searching or not, gets the same 500 leads with no delay.
        if (request.target.contains("search=")) ++listRequests;
        return tarvo::bench::LoopbackAnswer{leadsAnswer(), 200, 0};
    });
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    tarvo::ProviderScope scope{std::vector<tarvo::ProviderOverride>{
        tarvo::userProfileProvider.overrideWithValue(std::optional<tarvo::UserProfile>(
            tarvo::UserProfile{u"u1"_s, u"N"_s, tarvo::UserRole::platformOwner, std::nullopt, 0, std::nullopt}))}};
    for (auto _ : state) {
        // Declared before the page so that it is destroyed after it; the page's HandWait holds a
        // pointer to it.
        std::function<void()> searchDue;
        tarvo::bench::UiTurnGaps turns;
        // Started before the page is constructed, so time spent in the constructor counts as a gap
        // between turns as well.
        turns.start();
        QElapsedTimer shown;
        shown.start();
        tarvo::DemoLeadsScreen page(std::make_unique<HandWait>(&searchDue));
        page.resize(1200, 900);
        page.show();
        tarvo::LazyList* list = page.leadList();
        while (!list->isVisible() || list->model()->count() != leadCount) QApplication::processEvents();
        // repaint() paints immediately instead of queueing an update, so the time read next
        // includes the painted list.
        page.repaint();
        const double paintedMs = double(shown.nsecsElapsed()) / 1e6;

        QElapsedTimer scrolled;
        scrolled.start();
        QScrollArea* area = scrollAreaOf(list);
        // Moves eight rows at a time and lets the event loop turn after each move, so the list can
        // make the cards that came into view.
        for (int row = 0; row < leadCount; row += 8) {
            list->scrollToRow(row);
            QApplication::processEvents();
        }
        // The loop's last stop is row 496, so the final row, 499, is asked for separately.
        list->scrollToRow(leadCount - 1);
        page.repaint();
        const double everyMs = double(scrolled.nsecsElapsed()) / 1e6;
        cardsMade = list->rowsBound();
        if (area) area->verticalScrollBar()->setValue(0);

        QElapsedTimer typed;
        typed.start();
        // The counter runs on across rounds, so each burst is measured as the difference from this
        // value.
        const int before = listRequests;
        QLineEdit* field = page.filterBar()->searchField();
        field->setFocus();
        for (int i = 0; i < keystrokes; ++i) {
            // The letters wrap after z: keystroke 25 types z, 26 types a again and 29 types d. The
            // key code below follows the same remainder, so code and text agree.
            const QString key(QChar(u'a' + i % 26));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, key);
            QApplication::sendEvent(field, &press);
            // A turn after each key gives any request sent before the debounce ends the chance to
            // go out and be counted.
            QApplication::processEvents();
        }
        // Ends the debounce by hand. The callback is taken out of searchDue before it is called,
        // so a restart during the call stores its new callback without touching the one that is
        // running.
        if (searchDue) std::exchange(searchDue, nullptr)();
        while (listRequests == before) QApplication::processEvents();
        page.repaint();
        const double burstMs = double(typed.nsecsElapsed()) / 1e6;
        // The burst's time has already been read, so this wait costs it nothing; it lets late
        // requests arrive before they are counted.
        settle();
        burstRequests = listRequests - before;
        turns.stop();
        // The first round is kept apart and the other seven compete for the longest block, so
        // one-time setup doesn't decide the comparison with the limit.
        if (firstBlockMs < 0)
            firstBlockMs = turns.longestMs();
        else
            longestBlockMs = std::max(longestBlockMs, turns.longestMs());
        painted.seconds += paintedMs / 1e3;
        ++painted.runs;
        everyCard.seconds += everyMs / 1e3;
        ++everyCard.runs;
        burst.seconds += burstMs / 1e3;
        ++burst.runs;
        // Google Benchmark expects seconds here. The three parts are added, which leaves out the
        // settling and the return to the top of the list.
        state.SetIterationTime((paintedMs + everyMs + burstMs) / 1000.0);
    }
}
BENCHMARK(BM_DemoLeadsShownScrolledAndSearched)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_BareParse(benchmark::State& state) {
    tarvo::bench::timedRuns(state, bareParse,
                            [] { benchmark::DoNotOptimize(tarvo::Json::parse(leadsAnswer().constData())); });
}
BENCHMARK(BM_BareParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    // Both benchmarks must have run, since the list times are also printed as multiples of the
    // bare parse.
    if (painted.runs > 0 && bareParse.runs > 0) {
        std::printf("demo leads, %d leads: list painted %.1f ms after opening (%.1f times the bare parse), every card "
                    "made and bound by scrolling %.1f ms (%d binds, %.1f times the parse); %d keystrokes sent %d list "
                    "request(s), the new list painted %.1f ms after the first keystroke; longest UI-thread block %lld ms "
                    "(%lld ms in the first open) (limit %lld%s); bare JSON parse of the answer %.2f ms\n",
                    leadCount, painted.perRunMs(), painted.perRunMs() / bareParse.perRunMs(), everyCard.perRunMs(),
                    cardsMade, everyCard.perRunMs() / bareParse.perRunMs(), keystrokes, burstRequests, burst.perRunMs(),
                    static_cast<long long>(longestBlockMs), static_cast<long long>(firstBlockMs),
                    static_cast<long long>(blockLimitMs), longestBlockMs > blockLimitMs ? ", EXCEEDED" : "",
                    bareParse.perRunMs());
    }
    // The exit code is 0 even when the block limit is exceeded; the limit only adds a word to the
    // printed line.
    return 0;
}
