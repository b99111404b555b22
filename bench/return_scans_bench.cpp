// 100 return scans typed one right after another into the returns receiving of a runsheet, against a
// loopback backend that answers every request after 20 ms: the scans handled per second, the longest
// stretch the window's thread was kept from its events, and how many scans were lost (none may be).
// A scan reads the runsheet's return items and then posts its mark, two answers in a row, so the
// closing line also prints the time per scan against that floor of 40 ms.
#include "build_kind.h"
#include "core/network/laravel/backend_session.h"
#include "core/utils/json.h"
#include "core/widgets/scanner/scan_code_field.h"
#include "features/operations/presentation/providers/runsheet_providers.h"
#include "features/operations/presentation/returns/return_receiving_section.h"
#include "framework/state/root_container.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Sets the number of return items the backend serves, the scans typed and the wait loop's goal, so
// every typed code has one item of its own to find.
constexpr int scanCount = 100;
constexpr int answerDelayMs = 20;
// The same id is written into every item and handed to the receiving section, so the items served
// belong to the runsheet on screen.
constexpr qint64 runsheetId = 7;

QByteArray returnItemsBody() {
    tarvo::Json items = tarvo::Json::array();
    for (int n = 0; n < scanCount; ++n) {
        // Item 7 gets id "ri-s7", shipment "s7" and tracking number "AWB-s7". The typing loop
        // builds the same "AWB-s7" text by itself, so the two patterns must change together.
        const std::string id = "s" + std::to_string(n);
        items.push_back(tarvo::Json{{"id", "ri-" + id},
                                    {"runsheet_id", runsheetId},
                                    {"shipment_id", id},
                                    {"merchant_id", "m1"},
                                    {"item_type", "return"},
                                    {"source_shipment_status", "returned"},
                                    {"shipment",
                                     {{"id", id},
                                      {"tracking_number", "AWB-" + id},
                                      {"merchant_id", "m1"},
                                      {"customer_name", "Mona"},
                                      {"customer_address", "12 Nile St"},
                                      {"created_at", "2024-05-01T10:00:00Z"}}}});
    }
    return QByteArray::fromStdString(tarvo::Json{{"data", items}}.dump());
}

// Every request answered after 20 ms: the return items of the runsheet, an empty object for anything
// else; the marks it was sent are counted.
tarvo::bench::LoopbackBackend::Handler returnsAnswer(int& marks) {
    // The body is built once and kept in the handler by value, so no request pays for building it.
    // The counter is held by reference, so the caller's int must outlive the backend.
    return [&marks, items = returnItemsBody()](const tarvo::bench::LoopbackRequest& request) -> tarvo::bench::LoopbackAnswer {
        // Counts requests, not distinct shipments: a mark sent twice for one item would add two.
        if (request.method == "POST" && request.path.endsWith("/mark")) ++marks;
        if (request.method == "GET" && request.path.endsWith("/return-items")) return {items, 200, answerDelayMs};
        return {.delayMs = answerDelayMs};
    };
}

// Sums over all rounds, except the longest block, which is the maximum of the rounds.
struct ScanTotals {
    double seconds = 0;
    qint64 longestBlockMs = 0;
    int handled = 0;
    int marked = 0;
    int rounds = 0;
};
ScanTotals totals;

// Declaration order matters here: the counter comes before the backend whose handler refers to it,
// and locals are destroyed in reverse. The inner block ends the window and the provider scope
// while the backend and its override are still alive, and only then is the session cleared.
void BM_HundredReturnScans(benchmark::State& state) {
    for (auto _ : state) {
        int marks = 0;
        tarvo::bench::LoopbackBackend backend(returnsAnswer(marks));
        const tarvo::bench::BackendOverride client(backend.baseUrl());
        tarvo::BackendSession::instance().seed(u"u1"_s, u"u1@x.io"_s, std::nullopt);
        // Declared outside the inner block because the feedback override writes to it by reference
        // and the totals read it after the block has closed.
        int handled = 0;
        {
            // Stands in for the scan feedback with a coroutine that counts and finishes at once.
            // It ignores both arguments, so handled counts feedback calls whatever their outcome,
            // while marks counts what reached the backend.
            tarvo::ProviderScope scope({tarvo::returnScanFeedbackProvider.overrideWithValue(
                [&handled](QString, bool) -> QCoro::Task<> {
                    ++handled;
                    co_return;
                })});
            QWidget window;
            window.resize(1000, 900);
            // The window is its parent and deletes it, so the section must not be deleted here.
            auto* section = new tarvo::ReturnReceivingSection(runsheetId, &window);
            section->resize(window.size());
            window.show();
            while (!section->findChild<tarvo::ScanCodeField*>()->isVisible()) QCoreApplication::processEvents();
            QLineEdit* field = section->findChild<QLineEdit*>(u"return-scan-code"_s);

            tarvo::bench::UiTurnGaps turns;
            QElapsedTimer timer;
            // The clocks start once the window is up and the field found, so building the screen
            // is not in the scan time.
            timer.start();
            turns.start();
            for (int n = 0; n < scanCount; ++n) {
                // Setting the text and emitting the signal stands in for a scanner typing and
                // pressing Enter. The loop does not turn the event loop itself between scans, so
                // they come in as one burst, far faster than the answers return.
                field->setText(u"AWB-s%1"_s.arg(n));
                emit field->returnPressed();
            }
            while (handled < scanCount && timer.elapsed() < 120'000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // Reached when every scan was handled or when two minutes have passed; after a timeout
            // the round still counts, and handled falls short of 100.
            const double seconds = timer.nsecsElapsed() / 1e9;
            turns.stop();
            state.SetIterationTime(seconds);
            totals.seconds += seconds;
            totals.longestBlockMs = std::max(totals.longestBlockMs, turns.longestMs());
        }
        totals.handled += handled;
        totals.marked += marks;
        ++totals.rounds;
        tarvo::BackendSession::instance().clear();
    }
}

BENCHMARK(BM_HundredReturnScans)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, whose constructor picks the platform plugin; offscreen
    // lets the windows be drawn without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    // A benchmark filter on the command line can leave no round run; the divisions below would
    // then have a zero divisor.
    if (totals.rounds > 0 && totals.seconds > 0) {
        const double scans = double(scanCount) * totals.rounds;
        const double perScanMs = totals.seconds * 1e3 / scans;
        // The lost count comes from the marks, not from the feedback calls: three rounds make 300
        // scans, so 298 marks print as 2 lost.
        std::printf("%d return scans against answers after %d ms: %.1f scans a second, the window's thread waited "
                    "at most %lld ms, %d of %d handled and %d of %d marked (lost: %d)\n",
                    scanCount, answerDelayMs, scans / totals.seconds, static_cast<long long>(totals.longestBlockMs),
                    totals.handled, int(scans), totals.marked, int(scans), int(scans) - totals.marked);
        // With 300 scans in 15 seconds a scan takes 50 ms, printed as 1.25 times the floor of 40
        // ms.
        std::printf("per scan %.1f ms against the two answers' floor of %d ms: %.2f times the floor\n", perScanMs,
                    2 * answerDelayMs, perScanMs / (2.0 * answerDelayMs));
    }
    return 0;
}
