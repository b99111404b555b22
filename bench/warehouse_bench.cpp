// The warehouse's intake: a burst of 500 codes typed by a hand-held scanner into the scan field, each
// received against a loopback backend that answers after 2 ms (codes per second, none lost, the longest
// time the UI thread went without turning); parsing and de-duplicating 5,000 pasted numbers beside a
// bare split of the same text; laying out 1,000 result rows; and one keystroke of the pick list's search
// over 500 and over 5,000 shipments beside the filter alone.
#include "build_kind.h"
#include "core/models/tracking_number_list.h"
#include "core/widgets/scanner/scan_code_field.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/operations/data/models/warehouse/intake_pick_selection.h"
#include "features/operations/presentation/providers/warehouse_intake_provider.h"
#include "features/operations/presentation/providers/warehouse_receipt.h"
#include "features/operations/presentation/warehouse/intake_pick_list.h"
#include "features/operations/presentation/warehouse/receive_results_panel.h"
#include "framework/state/root_container.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <algorithm>
#include <cstdio>

namespace {

// Google Benchmark runs the functions registered near the end, and each one times its own section
// and passes it on as manual time. They also leave counts and totals in the namespace's variables,
// which main turns into summary lines once the runs are over. A benchmark that did not run leaves
// its variables at zero, and main then prints no line for it. Costly input is paired with a
// cheaper baseline over the same data, so that the ratio tells more than the raw milliseconds.
// Widgets and provider scopes are built inside the benchmarks, after main has created the
// application object.
constexpr int burstCodes = 500;
constexpr int answerDelayMs = 2;

// Answers every scan-by-code after the delay with the number it was sent.
tarvo::bench::LoopbackAnswer scanAnswer(const tarvo::bench::LoopbackRequest& request) {
    // 19 is the length of "tracking_number":" with its three quotes and the colon, so at lands on
    // the first character of the number. The match needs compact JSON, with no space after the
    // colon.
    const qsizetype at = request.body.indexOf("\"tracking_number\":\"") + 19;
    const QByteArray number = request.body.mid(at, request.body.indexOf('"', at) - at);
    return {R"({"data":{"tracking_number":")" + number + R"(","status":"in_warehouse"}})", 200, answerDelayMs};
}

// The fields are filled by position, so a change in their order in UserProfile must be followed
// here.
tarvo::UserProfile operationUser() {
    return tarvo::UserProfile{u"u1"_s, u"N"_s, tarvo::UserRole::operation, u"co1"_s, 0, u"company"_s};
}

// The scanner's keys for one code, then Enter, as the field receives them.
void typeCode(QWidget* field, const QString& code) {
    for (QChar c : code) {
        // The key code is 0 and the character travels as the event's text, which is what a line
        // edit inserts. sendEvent delivers at once and does not take ownership, so the event can
        // live on the stack.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &enter);
}

// Each iteration overwrites these, except the longest block, which keeps the maximum. main takes
// burstRequests above zero as the sign that the burst ran.
double burstSeconds = 0;
int burstHandled = 0;
int burstRequests = 0;
qint64 burstLongestBlockMs = 0;

void BM_ScanBurst(benchmark::State& state) {
    tarvo::bench::LoopbackBackend backend(scanAnswer);
    // Declared after the backend, so it is destroyed first and the override never outlives the
    // server it points at.
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    // Fixes the signed-in user for the container that scanInShipment is given below.
    tarvo::ProviderScope scope{std::vector<tarvo::ProviderOverride>{
        tarvo::userProfileProvider.overrideWithValue(std::optional<tarvo::UserProfile>(operationUser()))}};
    for (auto _ : state) {
        QStringList handled;
        // A code is added only after its receipt has completed. A receipt that throws is swallowed
        // here and shows up as a missing entry in the check below. The lambda holds handled by
        // reference, so the list is declared before the field and outlives it.
        tarvo::ScanCodeField field(u"scan"_s, QIcon(), [&](QString code) -> QCoro::Task<> {
            try {
                co_await tarvo::scanInShipment(scope.container(), code);
                handled << code;
            } catch (...) {
            }
        });
        field.show();
        tarvo::bench::UiTurnGaps turns;
        // The backend counts over its whole life, so the burst's own requests are the difference
        // from this value.
        const int before = backend.requests();
        QElapsedTimer timer;
        timer.start();
        turns.start();
        // The scanner types a code every turn of the event loop, whatever the backend is doing.
        for (int code = 0; code < burstCodes; ++code) {
            typeCode(field.edit(), u"TRV-%1"_s.arg(code));
            // One turn per code lets answers arrive while typing goes on, so codes can pile up in
            // the field as they would behind a fast scanner.
            QCoreApplication::processEvents();
        }
        while (field.isBusy() || field.waiting() > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // Read only after the field is idle and its queue empty, so the time includes the answers
        // to the last codes. If codes went out strictly one at a time, 500 answers of 2 ms would
        // already take a full second.
        const double seconds = timer.nsecsElapsed() / 1e9;
        turns.stop();
        burstLongestBlockMs = std::max(burstLongestBlockMs, turns.longestMs());
        burstSeconds = seconds;
        burstHandled = int(handled.size());
        burstRequests = backend.requests() - before;
        // The count is compared first, so the loop below never indexes past the end of handled:
        // with 499 entries inOrder starts false and no element is read.
        bool inOrder = burstHandled == burstCodes;
        for (int code = 0; inOrder && code < burstCodes; ++code) inOrder = handled[code] == u"TRV-%1"_s.arg(code);
        if (!inOrder) state.SkipWithError("a code was lost or handled out of order");
        state.SetIterationTime(seconds);
    }
}

constexpr int pastedNumbers = 5000;

// Built once and kept for the whole process, so the parser and the bare split work on identical
// text.
const QString& pastedText() {
    static const QString text = [] {
        QStringList parts;
        for (int n = 0; n < pastedNumbers; ++n) {
            // n = 3 gives 0 and n = 7 gives 4, so the 5,000 entries hold 3,750 different numbers.
            const int number = n % 4 == 3 ? n - 3 : n;  // a quarter repeat an earlier number
            // Odd positions are written in lower case. A repeat sits at an odd n and its original
            // at an even one, so n = 3 writes trv-2024-0 against the earlier TRV-2024-0, and a
            // repeat is found only if case is ignored.
            parts << (n % 2 ? u"trv-2024-%1"_s : u"TRV-2024-%1"_s).arg(number);
        }
        QString joined;
        // Newline, comma with space, and Arabic comma take turns. One also follows the last
        // number, so a plain split would yield an empty part at the end.
        for (int n = 0; n < parts.size(); ++n) joined += parts[n] + (n % 3 == 0 ? u"\n"_s : n % 3 == 1 ? u", "_s : u"،"_s);
        return joined;
    }();
    return text;
}

using tarvo::bench::RunTotals;
using tarvo::bench::timedRuns;
// These add up over the runs, and main reads the average per run from them.
RunTotals parseTotals;
RunTotals splitTotals;
RunTotals layoutTotals;
RunTotals keystrokeTotals[2];  // 500, 5,000
RunTotals filterTotals[2];

void BM_ParsePastedNumbers(benchmark::State& state) {
    timedRuns(state, parseTotals, [] { benchmark::DoNotOptimize(tarvo::parseTrackingNumbers(pastedText())); });
}

// The same text split by the pattern alone, without trimming or de-duplicating.
void BM_BareSplit(benchmark::State& state) {
    // Static, so the pattern is constructed once and outside the timed lambda.
    static const QRegularExpression separators(u"[\\s,;،]+"_s);
    timedRuns(state, splitTotals, [] { benchmark::DoNotOptimize(pastedText().split(separators, Qt::SkipEmptyParts)); });
}

void BM_LayOutThousandResultRows(benchmark::State& state) {
    QList<tarvo::MerchantReceiveResult> rows;
    // Every seventh row from 0 on is a failure, which makes 143 failed and 857 received.
    for (int n = 0; n < 1000; ++n)
        rows << tarvo::MerchantReceiveResult{u"TRV-%1"_s.arg(n),
                                             n % 7 ? tarvo::MerchantReceiveStatus::received : tarvo::MerchantReceiveStatus::failed,
                                             u"اتستلمت ودخلت المخزن"_s, u"منى أحمد"_s, u"الجيزة"_s};
    for (auto _ : state) {
        // A new panel for each iteration, so rows do not pile up from one to the next. Building
        // and showing the empty panel stays outside the timer.
        tarvo::ReceiveResultsPanel panel;
        panel.resize(900, 600);
        panel.show();
        QElapsedTimer timer;
        timer.start();
        for (const tarvo::MerchantReceiveResult& row : rows) panel.append(row);
        // Qt would otherwise put off the layout until the event loop turns. Activating it here and
        // then grabbing the panel brings both layout and drawing into the measured time.
        panel.layout()->activate();
        benchmark::DoNotOptimize(panel.grab());
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        layoutTotals.seconds += seconds;
        ++layoutTotals.runs;
    }
}

// Also the key that picks slot 0 in the totals, so the registered arguments must stay these two
// constants.
constexpr int pickRows = 500;
constexpr int manyPickRows = 5000;

QList<tarvo::Shipment> pickShipments(int count) {
    QList<tarvo::Shipment> shipments;
    const char* cities[] = {"الجيزة", "القاهرة", "الإسكندرية", "أسوان"};
    // The phone has eleven digits for either count, as n = 42 gives 0100 followed by 1000042.
    // Cities repeat every four rows.
    for (int n = 0; n < count; ++n)
        shipments << tarvo::Shipment::fromJson(tarvo::Json{{"id", "s-" + std::to_string(n)},
                                                           {"tracking_number", "TRV-2024-" + std::to_string(n)},
                                                           {"merchant_id", "m-1"},
                                                           {"merchant_store_name", "متجر النيل"},
                                                           {"customer_name", "منى أحمد " + std::to_string(n)},
                                                           {"customer_phone", "0100" + std::to_string(1000000 + n)},
                                                           {"customer_address", "١٢ شارع النيل"},
                                                           {"city", cities[n % 4]},
                                                           {"amount_to_collect", 250},
                                                           {"status", "created"},
                                                           {"created_at", "2024-05-01T10:00:00Z"}});
    return shipments;
}

// Terms of very different reach: among 500 tracking numbers TRV-2024-1 occurs in 111 and
// TRV-2024-12 in 11. Eight entries over 80 iterations means each is used ten times.
const QStringList keystrokes{u"T"_s, u"TR"_s, u"TRV"_s, u"TRV-2024-1"_s, u"TRV-2024-12"_s, u"الج"_s, u"0100"_s, u""_s};

void BM_PickListKeystroke(benchmark::State& state) {
    const int slot = state.range(0) == pickRows ? 0 : 1;
    const QList<tarvo::Shipment> shipments = pickShipments(int(state.range(0)));
    // The shipments and the empty branch directory are supplied as fixed values. The scope is
    // declared before the page, so the widgets are destroyed while it still exists.
    tarvo::ProviderScope scope{std::vector<tarvo::ProviderOverride>{
        tarvo::userProfileProvider.overrideWithValue(std::optional<tarvo::UserProfile>(operationUser())),
        tarvo::branchDirectoryEntriesProvider.overrideWithValue(QList<tarvo::BranchDirectoryEntry>()),
        tarvo::awaitingIntakeShipmentsProvider.overrideWithValue(shipments)}};
    // As on the page: the list scrolls, so a keystroke draws the rows in view.
    QScrollArea page;
    page.setWidgetResizable(true);
    // The scroll area takes ownership in setWidget and deletes the list with itself. The receive
    // callback does nothing, since nothing is received here.
    auto* listWidget = new tarvo::IntakePickList([](QList<tarvo::Shipment>, std::optional<qint64>) -> QCoro::Task<> { co_return; });
    page.setWidget(listWidget);
    tarvo::IntakePickList& list = *listWidget;
    page.resize(900, 800);
    page.show();
    while (list.selection().shipments().size() != shipments.size()) QCoreApplication::processEvents();
    // The loop above ends as soon as the list holds all shipments. This turn handles events still
    // pending, to keep them out of the first keystroke.
    QCoreApplication::processEvents();
    int next = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        list.setSearch(keystrokes[next++ % keystrokes.size()]);
        list.layout()->activate();
        // Grabbing the viewport, not the list, limits drawing to the visible area however many
        // rows there are.
        benchmark::DoNotOptimize(page.viewport()->grab());
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        keystrokeTotals[slot].seconds += seconds;
        ++keystrokeTotals[slot].runs;
    }
}

void BM_PickListFilterAlone(benchmark::State& state) {
    const int slot = state.range(0) == pickRows ? 0 : 1;
    tarvo::IntakePickSelection selection;
    selection.setShipments(pickShipments(int(state.range(0))), false);
    int next = 0;
    timedRuns(state, filterTotals[slot], [&] {
        // Same terms in the same order as the widget benchmark, so the ratio compares equal work.
        // Reading shown() inside the timed part counts the filtering whichever of the two calls
        // does it.
        selection.setSearch(keystrokes[next++ % keystrokes.size()]);
        benchmark::DoNotOptimize(selection.shown());
    });
}

// One iteration is enough, as it already holds 500 codes. UseManualTime makes the library report
// what SetIterationTime was given.
BENCHMARK(BM_ScanBurst)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ParsePastedNumbers)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_BareSplit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_LayOutThousandResultRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PickListKeystroke)
    ->Arg(pickRows)
    ->Arg(manyPickRows)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(80);
BENCHMARK(BM_PickListFilterAlone)
    ->Arg(pickRows)
    ->Arg(manyPickRows)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(80);

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, whose constructor chooses the platform plugin. Offscreen lets
    // the widgets be shown and grabbed without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    if (burstRequests > 0)
        std::printf("scan burst of %d codes: %d handled in order, %d requests, %.0f codes per second against a %d ms "
                    "backend, longest UI-thread block %lld ms\n",
                    burstCodes, burstHandled, burstRequests, burstHandled / burstSeconds, answerDelayMs, burstLongestBlockMs);
    // Both halves must have run, or the ratio would divide by zero; a command-line filter can
    // leave either out.
    if (parseTotals.runs && splitTotals.runs)
        std::printf("%d pasted numbers: parsed and de-duplicated %.2f ms, bare split %.2f ms, ratio %.2f\n", pastedNumbers,
                    parseTotals.perRunMs(), splitTotals.perRunMs(), parseTotals.perRunMs() / splitTotals.perRunMs());
    if (layoutTotals.runs) std::printf("1000 result rows laid out and drawn: %.1f ms\n", layoutTotals.perRunMs());
    for (int slot = 0; slot < 2; ++slot)
        if (keystrokeTotals[slot].runs && filterTotals[slot].runs)
            std::printf("pick list of %d, per keystroke: %.2f ms shown and drawn, filter alone %.3f ms, ratio %.1f\n",
                        slot == 0 ? pickRows : manyPickRows, keystrokeTotals[slot].perRunMs(),
                        filterTotals[slot].perRunMs(),
                        keystrokeTotals[slot].perRunMs() / filterTotals[slot].perRunMs());
    return 0;
}
