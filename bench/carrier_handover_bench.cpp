// The handover page: a paste of 1,000 codes into its scan field (split, each once, one chip each, laid
// out) and one keystroke in the search over 100 ready orders, each beside the bare split of the same
// pasted text, with the longest block of the UI thread during each.
#include "build_kind.h"
#include "core/models/tracking_number_list.h"
#include "core/widgets/scanner/scan_code_field.h"
#include "features/seller/presentation/providers/seller_providers.h"
#include "features/seller/presentation/screens/carrier_handover_screen.h"
#include "features/seller/presentation/widgets/ready_orders_picker.h"
#include "framework/state/root_container.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <cstdio>

namespace {

// The paste run waits until the screen holds exactly this many codes, so pastedText() has to yield
// this many distinct ones.
constexpr int pastedCodes = 1000;
constexpr int readyCount = 100;

// Consecutive numbers keep the codes distinct, and both kinds of separator occur: a line break
// after code i when i % 3 is 0, a comma otherwise. So AWB-100200300 stands alone on the first line
// and 301, 302 and 303 share the second.
QString pastedText() {
    QString text;
    for (int i = 0; i < pastedCodes; ++i) text += u"AWB-"_s + QString::number(100200300 + i) + (i % 3 ? u", "_s : u"\n"_s);
    return text;
}

// Tracking numbers run from AWB-500 to AWB-599, so a search for any single digit finds some of
// them. The comma goes before a row rather than after it, which leaves no trailing comma in the
// JSON.
QByteArray readyAnswer() {
    QByteArray rows;
    for (int i = 0; i < readyCount; ++i) {
        if (i) rows += ',';
        rows += R"({"id":"s)" + QByteArray::number(i) + R"(","tracking_number":"AWB-)" + QByteArray::number(500 + i) +
                R"(","customer_name":"Customer )" + QByteArray::number(i) + R"(","customer_city":"City )" +
                QByteArray::number(i % 27) + R"(","amount_to_collect":125.5})";
    }
    return R"({"data":[)" + rows + "]}";
}

// The id has to stay equal to the "c1" that both benchmarks pass to the screen.
std::vector<tarvo::ProviderOverride> oneCarrier() {
    tarvo::SellerCarrier carrier;
    carrier.id = u"c1"_s;
    carrier.name = u"Aramex"_s;
    return {tarvo::sellerCarriersProvider.overrideWithValue({carrier})};
}

// Runs the event loop until `done` holds or ten seconds pass, deleting what was left as the program does.
template <typename Done>
void spinUntil(Done done) {
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // processEvents() alone does not deliver deferred deletes when no event loop is running,
        // so they are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Layout requests go first, so that the events handled next see the new geometry. Laying out one
// widget can post a request for another, hence several passes; their number is fixed and no
// condition is checked.
void settle() {
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Kept outside the benchmarks because main() prints them after the runs. The totals add up to a
// mean per run, while the block figures keep the worst run.
tarvo::bench::RunTotals pasteTotals;
tarvo::bench::RunTotals splitTotals;
tarvo::bench::RunTotals searchTotals;
qint64 pasteBlockMs = 0;
qint64 searchBlockMs = 0;

void BM_PasteThousandCodes(benchmark::State& state) {
    const QString text = pastedText();
    for (auto _ : state) {
        // Declared before the screen, so it is destroyed after it. Building and showing the screen
        // stay outside the timer.
        tarvo::ProviderScope scope{oneCarrier()};
        auto screen = std::make_unique<tarvo::CarrierHandoverScreen>(u"c1"_s, false);
        screen->resize(1200, 900);
        screen->show();
        spinUntil([&] { return screen->scanField()->edit()->isVisible(); });
        settle();
        tarvo::bench::UiTurnGaps gaps;
        gaps.start();
        QElapsedTimer timer;
        timer.start();
        screen->scanField()->edit()->insert(text);  // a paste: the line breaks take it at once
        spinUntil([&] { return screen->codes().size() == pastedCodes; });
        settle();
        // SetIterationTime() takes seconds, hence the division of nanoseconds by 1e9. The time is
        // read before gaps.stop(), which keeps that call out of it.
        const double seconds = timer.nsecsElapsed() / 1e9;
        gaps.stop();
        state.SetIterationTime(seconds);
        pasteTotals.seconds += seconds;
        ++pasteTotals.runs;
        pasteBlockMs = std::max(pasteBlockMs, gaps.longestMs());
    }
}

void BM_BareSplit(benchmark::State& state) {
    const QString text = pastedText();
    tarvo::bench::timedRuns(state, splitTotals, [&] { benchmark::DoNotOptimize(tarvo::splitCodeList(text).size()); });
}

void BM_SearchKeystroke(benchmark::State& state) {
    tarvo::bench::LoopbackBackend backend([](const tarvo::bench::LoopbackRequest&) {
        static const QByteArray answer = readyAnswer();
        return tarvo::bench::LoopbackAnswer{answer};
    });
    // Declared after the backend and before the screen: the screen goes first, then this override,
    // then the server it points to.
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    tarvo::ProviderScope scope{oneCarrier()};
    auto screen = std::make_unique<tarvo::CarrierHandoverScreen>(u"c1"_s, true);
    screen->resize(1200, 900);
    screen->show();
    auto* picker = screen->findChild<tarvo::ReadyOrdersPicker*>();
    spinUntil([&] { return picker->isVisible() && picker->shown().size() == readyCount; });
    settle();
    int round = 0;
    for (auto _ : state) {
        // Emptied outside the timer, so that the timed insert always makes a one-digit query
        // instead of lengthening the last one.
        picker->search()->clear();
        settle();
        tarvo::bench::UiTurnGaps gaps;
        gaps.start();
        QElapsedTimer timer;
        timer.start();
        // The first round types 1, the tenth types 0; twenty rounds type each digit twice.
        picker->search()->insert(QString::number(++round % 10));  // one key typed
        // Unlike the paste, no result is awaited here: the sample is the insert plus the passes of
        // settle().
        settle();
        const double seconds = timer.nsecsElapsed() / 1e9;
        gaps.stop();
        state.SetIterationTime(seconds);
        searchTotals.seconds += seconds;
        ++searchTotals.runs;
        searchBlockMs = std::max(searchBlockMs, gaps.longestMs());
    }
}

// Manual time is needed because the loop bodies also hold untimed setup; only what
// SetIterationTime() receives counts.
BENCHMARK(BM_PasteThousandCodes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareSplit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_SearchKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this has to come before
    // it. With "offscreen" the widgets need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    const double split = splitTotals.perRunMs();
    // A benchmark filter on the command line can leave out either side, and the ratio needs both.
    if (pasteTotals.runs && splitTotals.runs)
        std::printf("a paste of %d codes into the handover field: %.1f ms, bare split %.2f ms, ratio %.0f; "
                    "longest UI block %lld ms\n",
                    pastedCodes, pasteTotals.perRunMs(), split, pasteTotals.perRunMs() / split,
                    static_cast<long long>(pasteBlockMs));
    if (searchTotals.runs && splitTotals.runs)
        std::printf("one search keystroke over %d ready orders: %.2f ms, bare split %.2f ms, ratio %.1f; "
                    "longest UI block %lld ms\n",
                    readyCount, searchTotals.perRunMs(), split, searchTotals.perRunMs() / split,
                    static_cast<long long>(searchBlockMs));
    return 0;
}
