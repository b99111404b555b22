// The branch transfers list against a loopback backend that answers every request after 20 ms: one page
// of 20 manifests with their reconciliation counts read one after another (beside 21 times the delay,
// the floor of that order), and the requests that a burst of ten keystrokes in its search sends, each
// keystroke a new query without a debounce: first over the bare provider, whose left queries read on,
// then typed into the transfers tab, which releases the queries it leaves (at once, and one key every
// 150 ms), with the tab's longest block of the UI thread beside one page load in the tab. Then reading a
// 500-runsheet summary beside the bare JSON parse of the same answer.
#include "build_kind.h"
#include "features/branches/data/models/branch_runsheet_models.h"
#include "features/branches/presentation/providers/branch_operations_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/models/hub.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/branches/presentation/transfers/branch_transfers_tab.h"
#include "framework/async/wait_for_task.h"
#include "framework/state/provider_subscription.h"
#include "framework/state/root_container.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <cstdio>
#include <optional>

namespace {

// Besides delaying each answer, this sets the quiet window of ten delays, 200 ms, and the floor
// that main prints: 21 x 20 = 420 ms.
constexpr int answerDelayMs = 20;
constexpr int pageRows = 20;
// The JSON literals in transfersAnswer and manifestsPage spell out the same 3, so a new value here
// has to be carried into them by hand.
constexpr qint64 hubId = 3;

// Rows m0 to m19 in one body. The total of 400 stands for 20 such pages, so the later pages that
// BM_TransfersPage asks for still lie within the list.
QByteArray manifestsPage() {
    QByteArray rows;
    for (int i = 0; i < pageRows; ++i) {
        if (i) rows += ',';
        rows +=
            R"({"id":"m)" + QByteArray::number(i) + R"(","manifest_number":"MN-)" + QByteArray::number(i) +
            R"(","status":"in_transit","origin_hub_id":3,"total_shipments":12,"created_at":"2026-09-01T08:00:00Z"})";
    }
    return R"({"data":[)" + rows + R"(],"meta":{"total":400}})";
}

// Chooses by the end of the path and treats anything unmatched as the manifests list, so a new
// endpoint needs its own test above the last return. The page is built on the first request and
// kept, so later answers don't pay for it.
tarvo::bench::LoopbackAnswer transfersAnswer(const tarvo::bench::LoopbackRequest& request) {
    static const QByteArray page = manifestsPage();
    if (request.path.endsWith("/dispatch-targets"))
        return {R"({"data":[{"id":5,"target_type":"branch","hub_id":3}]})", 200, answerDelayMs};
    // The counts add up: 10 received, 1 missing and 1 damaged make the 12 sent, which is also each
    // manifest's total_shipments.
    if (request.path.endsWith("/reconciliation"))
        return {R"({"data":{"received_count":10,"missing_count":1,"damaged_count":1,"total_sent":12}})", 200,
                answerDelayMs};
    return {page, 200, answerDelayMs};
}

// Settles the access decision and the user profile inside the scope, so neither adds a request to
// the counts taken at the backend.
std::vector<tarvo::ProviderOverride> authorizedBranch() {
    return {tarvo::branchAccessDecisionProvider.overrideWith(
                [](tarvo::Ref&, const std::optional<qint64>&) -> QCoro::Task<tarvo::BranchAccessDecision> {
                    co_return tarvo::BranchAccessDecision{.status = tarvo::BranchAccessStatus::authorized};
                }),
            tarvo::userProfileProvider.overrideWithValue(std::nullopt)};
}

// Runs the event loop until `done` holds or ten seconds pass.
template <typename Done>
void spinUntil(Done done) {
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Filled by BM_TransfersPage and read by main once all benchmarks have run. When a filter leaves
// that benchmark out, runs stays at 0 and its line isn't printed.
tarvo::bench::RunTotals pageTotals;

// The declaration order matters: locals go in reverse, so the scope with its providers is gone
// before the client override, and the backend goes last.
void BM_TransfersPage(benchmark::State& state) {
    tarvo::bench::LoopbackBackend backend(transfersAnswer);
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    tarvo::ProviderScope scope{authorizedBranch()};
    int page = 0;
    tarvo::bench::timedRuns(state, pageTotals, [&] {
        // The scope lives through all the runs, so each run takes the next page number, 1, 2, 3
        // and so on; a repeated query could be answered from what the scope already holds.
        const tarvo::BranchTransfersQuery query{.hubId = hubId, .incoming = false, .page = ++page};
        const auto result = tarvo::waitForTask(scope.container().read(tarvo::branchTransfersProvider(query).future()));
        benchmark::DoNotOptimize(result.items.size());
    });
}

// Both burst figures are overwritten by each iteration, not added up, so main prints those of the
// last one.
int burstRequests = 0;
double burstSettledMs = 0;

// Two spans are measured: the time ends when the last query has its page, while the request count
// goes on until the backend falls quiet and so includes what the abandoned queries still send.
void BM_SearchBurst(benchmark::State& state) {
    tarvo::bench::LoopbackBackend backend(transfersAnswer);
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    for (auto _ : state) {
        // A new scope for each iteration, so no query is answered from an earlier one.
        tarvo::ProviderScope scope{authorizedBranch()};
        const QString typed = u"MN-12345678"_s;
        std::optional<tarvo::ProviderSubscription> shown;
        tarvo::BranchTransfersQuery query{.hubId = hubId, .incoming = false};
        QElapsedTimer timer;
        timer.start();
        const int before = backend.requests();
        for (int keystroke = 1; keystroke <= 10; ++keystroke) {
            // Keystroke 1 searches for "M", keystroke 4 for "MN-1" and keystroke 10 for
            // "MN-1234567"; the eleventh character is never reached.
            query.search = typed.left(keystroke);
            shown.reset();  // the tab watches the new query's page instead
            // The callback is empty because only the subscription counts: it keeps this query
            // watched until the next keystroke resets it.
            shown = scope.container().watch(tarvo::branchTransfersProvider(query), [](const auto&) {});
            // One turn of the event loop for the query just watched, before the next keystroke
            // replaces it.
            QCoreApplication::processEvents();
        }
        // After the loop the query still holds the tenth search text, so this waits for the final
        // page only.
        spinUntil([&] { return !scope.container().read(tarvo::branchTransfersProvider(query)).isLoading(); });
        // Taken before the quiet wait, which lasts at least 200 ms and would otherwise be counted
        // as the user's waiting time.
        const double settled = timer.nsecsElapsed() / 1e6;
        // Then whatever the earlier queries still read.
        int seen = -1;
        while (seen != backend.requests()) {
            seen = backend.requests();
            QElapsedTimer quiet;
            quiet.start();
            while (quiet.elapsed() < 10 * answerDelayMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // The library expects seconds, and settled is in milliseconds.
        state.SetIterationTime(settled / 1e3);
        burstSettledMs = settled;
        burstRequests = backend.requests() - before;
    }
}

// Waits until the backend has been quiet for ten delays: whatever is still read has been sent.
void untilQuiet(const tarvo::bench::LoopbackBackend& backend) {
    // No request count can be -1, so at least one full quiet window is always waited out.
    int seen = -1;
    while (seen != backend.requests()) {
        // The count is noted before the window opens, and the loop ends only when a whole window
        // adds nothing. With 30 requests noted and 42 after the window, another window follows; if
        // that one also ends at 42, the wait is over.
        seen = backend.requests();
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 10 * answerDelayMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// The figures of one typing pace, with a plain page load beside them as the yardstick. Zero
// typedRequests tells main that this pace was not run.
struct TabTyping {
    int pageRequests = 0;
    qint64 pageBlockMs = 0;
    int typedRequests = 0;
    qint64 typedBlockMs = 0;
};
TabTyping tabAtOnce;
TabTyping tabPaced;

// The tab opened on the outgoing manifests (one page load), then ten keys typed into its search, each
// `keyGapMs` after the last; requests counted and the UI thread's longest block, for both.
void runTabTyping(benchmark::State& state, int keyGapMs, TabTyping& figures) {
    tarvo::bench::LoopbackBackend backend(transfersAnswer);
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    for (auto _ : state) {
        tarvo::ProviderScope scope{authorizedBranch()};
        tarvo::Hub hub;
        hub.id = hubId;
        // Started before the tab is constructed, so building and first showing it count towards
        // the longest block.
        tarvo::bench::UiTurnGaps pageGaps;
        pageGaps.start();
        int before = backend.requests();
        auto tab = std::make_unique<tarvo::BranchTransfersTab>(
            hub, tarvo::BranchAccessDecision{.status = tarvo::BranchAccessStatus::authorized});
        tab->resize(1000, 900);
        tab->show();
        // Asks the tab for its current query at every call, so the same check serves the first
        // load and the search typed later. It refers to the tab and must not be called after the
        // reset below.
        const auto settled = [&] {
            return !scope.container().read(tarvo::branchTransfersProvider(tab->shownQuery())).isLoading();
        };
        spinUntil(settled);
        untilQuiet(backend);
        pageGaps.stop();
        figures.pageRequests = backend.requests() - before;
        figures.pageBlockMs = pageGaps.longestMs();

        // A separate measure, so a long block during the page load can't show up as one caused by
        // typing.
        tarvo::bench::UiTurnGaps typedGaps;
        typedGaps.start();
        before = backend.requests();
        QElapsedTimer timer;
        timer.start();
        for (const QChar key : u"MN-1234567"_s) {
            tab->searchField()->insert(QString(key));  // as a typed key: the field changes once
            QElapsedTimer gap;
            gap.start();
            // The body runs before the gap is tested, so even a gap of 0 gives every key one turn
            // of the event loop. With 150 the ten keys take at least 1.5 s.
            do {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                // As the program's event loop does; a bare processEvents outside one never deletes.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            } while (gap.elapsed() < keyGapMs);
        }
        spinUntil(settled);
        // Runs from before the first key, so the pauses between keys are part of this time; the
        // quiet wait below is not.
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        untilQuiet(backend);
        typedGaps.stop();
        figures.typedRequests = backend.requests() - before;
        figures.typedBlockMs = typedGaps.longestMs();
        // Destroys the tab while the scope and the backend are still there.
        tab.reset();
    }
}

void BM_TabTypingAtOnce(benchmark::State& state) { runTabTyping(state, 0, tabAtOnce); }
void BM_TabTypingPaced(benchmark::State& state) { runTabTyping(state, 150, tabPaced); }

// The 500 rows run through 5 statuses, 100 rows each, and 40 courier names. Row i = 7 gets id 8,
// status "returns_receiving" and "Courier 7". In each row 20 delivered, 3 returned and 1
// unreceived make the 24 shipments.
QByteArray runsheetSummaryAnswer() {
    static const char* statuses[] = {"created", "active", "returns_receiving", "accounting_review", "closed"};
    QByteArray rows;
    for (int i = 0; i < 500; ++i) {
        if (i) rows += ',';
        rows += R"({"id":)" + QByteArray::number(i + 1) + R"(,"status":")" + statuses[i % 5] +
                R"(","courier":{"full_name":"Courier )" + QByteArray::number(i % 40) +
                R"(","phone":"0100000000","is_active":true,"disabled_at":null},"hub_id":3,"expected_amount":1250.5,)"
                R"("collected_amount":1000,"shipment_count":24,"delivered_count":20,"returned_count":3,)"
                R"("unreceived_count":1,"created_at":"2026-09-01T08:00:00Z","dispatched_at":"2026-09-01T09:00:00Z",)"
                R"("operation_notes":"on time"})";
    }
    // The total of 612 is more than the 500 rows sent, as in an answer that holds one page of a
    // longer list.
    return R"({"data":[)" + rows + R"(],"meta":{"total":612,"per_page":500,"current_page":1}})";
}

tarvo::bench::RunTotals summaryTotals;
tarvo::bench::RunTotals bareParseTotals;

// The answer is built outside the timed part. Each run parses it and then fills the summary, so
// what it takes beyond BM_BareParse is the cost of the models.
void BM_RunsheetSummary(benchmark::State& state) {
    const QByteArray answer = runsheetSummaryAnswer();
    tarvo::bench::timedRuns(state, summaryTotals, [&] {
        const tarvo::BranchRunsheetSummary summary =
            tarvo::BranchRunsheetSummary::fromAnswer(tarvo::Json::parse(answer.begin(), answer.end()));
        benchmark::DoNotOptimize(summary.total);
    });
}

void BM_BareParse(benchmark::State& state) {
    const QByteArray answer = runsheetSummaryAnswer();
    tarvo::bench::timedRuns(state, bareParseTotals, [&] {
        const tarvo::Json json = tarvo::Json::parse(answer.begin(), answer.end());
        // Uses the parsed value, so the optimiser can't drop the parse as unused work.
        benchmark::DoNotOptimize(json.size());
    });
}

// Manual time means that the reported figure is what each iteration hands over, not the library's
// own clock. Five iterations ask for pages 1 to 5.
BENCHMARK(BM_TransfersPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SearchBurst)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TabTypingAtOnce)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TabTypingPaced)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RunsheetSummary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_BareParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the QApplication is constructed, which picks its platform plugin then.
    // Offscreen lets the widgets run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    // The ratio compares a run with the floor: 441 ms against 420 ms would print 1.05.
    if (pageTotals.runs)
        std::printf("transfers page of %d with their counts: %.1f ms, %d x the %d ms delay %d ms, ratio %.2f\n",
                    pageRows, pageTotals.perRunMs(), pageRows + 1, answerDelayMs, (pageRows + 1) * answerDelayMs,
                    pageTotals.perRunMs() / ((pageRows + 1) * answerDelayMs));
    if (burstRequests)
        std::printf(
            "ten keystrokes in the transfers search: the last page shown after %.0f ms, %d requests sent "
            "(one page alone: %d)\n",
            burstSettledMs, burstRequests, pageRows + 1);
    // Pairs each label with a pointer to its figures, so both paces share one format and a pace
    // that was not run is passed over.
    for (const auto& [name, figures] : {std::pair{"at once", &tabAtOnce}, std::pair{"one key every 150 ms", &tabPaced}})
        if (figures->typedRequests)
            std::printf(
                "ten keys typed into the transfers tab (%s): %d requests sent, longest UI block %lld ms; one page "
                "load in the tab: %d requests, longest UI block %lld ms; ratio of requests %.2f\n",
                name, figures->typedRequests, static_cast<long long>(figures->typedBlockMs), figures->pageRequests,
                static_cast<long long>(figures->pageBlockMs),
                figures->pageRequests ? double(figures->typedRequests) / figures->pageRequests : 0.0);
    // Both benchmarks must have run, since the ratio divides one by the other.
    if (summaryTotals.runs && bareParseTotals.runs)
        std::printf("500-runsheet summary: %.2f ms, bare JSON parse %.2f ms, ratio %.2f\n", summaryTotals.perRunMs(),
                    bareParseTotals.perRunMs(), summaryTotals.perRunMs() / bareParseTotals.perRunMs());
    return 0;
}
