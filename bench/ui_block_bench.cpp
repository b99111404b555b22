// The longest gap between two turns of a 1 ms timer on the UI thread (how long the window stops answering)
// while (a) 1,000 labels are printed to the preview, (b) 20 A4 pages go to a printer at 600 dpi,
// (c) 1 MB is pasted into the paste dialog and 20 keys are typed, (d) a 200 MB update package is digested.
// Each should stay under 50 ms.
#include "build_kind.h"
#include "core/models/awb_config.h"
#include "core/router/root_navigator_key.h"
#include "core/services/update_package_digest.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/print_preview_scaffold.h"
#include "features/shipment/data/documents/awb_printing.h"
#include "features/shipment_intake/presentation/create/paste_order_dialog.h"
#include "printing_module/qt_pdf_printing.h"
#include "support/bench_measures.h"
#include "support/bench_shipments.h"

#include <benchmark/benchmark.h>

#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtPdfWidgets/QPdfView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

namespace {

using namespace tarvo;

// Turns the event loop until `done`; also between the steps of a scenario. A step that never comes (a
// document that failed to build, say) ends the run instead of hanging it.
void runUntil(const std::function<bool()>& done) {
    QElapsedTimer limit;
    limit.start();
    while (!done()) {
        // Exits the process directly, since the coroutines still waiting hold references to locals
        // of the caller and could not be left behind by a plain return.
        if (limit.elapsed() > 120'000) {
            std::fprintf(stderr, "ui_block_bench: a step did not come within two minutes\n");
            std::exit(1);
        }
        // The 5 ms cap brings the loop back to `done` and the time limit even while new events
        // keep arriving.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
}
// Waits while events go on being handled, unlike a sleep, which would itself count as a block. The
// wait is subject to the two-minute limit of runUntil().
void runFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    runUntil([&] { return clock.elapsed() >= milliseconds; });
}

std::map<std::string, double> longestGaps;

// Called once per round, as manual timing needs a time for each. The map keeps the largest gap of
// all rounds for main(), while the counter is overwritten and shows the last round's.
void report(benchmark::State& state, const char* name, double seconds, const bench::UiTurnGaps& gaps) {
    state.SetIterationTime(seconds);
    longestGaps[name] = std::max(longestGaps[name], double(gaps.longestMs()));
    state.counters["longest_gap_ms"] = double(gaps.longestMs());
}

void BM_ThousandLabelsToThePreview(benchmark::State& state) {
    // The shipments, the window and its attachment are made once, outside the timed rounds.
    const QList<Shipment> shipments = bench::labelShipments(1000);
    AwbConfig config;
    config.id = u"bench"_s;
    config.paperSize = u"Label_10x15"_s;
    QWidget root;
    root.resize(1280, 800);
    root.show();
    rootNavigatorKey().attach(&root);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        bench::UiTurnGaps watch;
        watch.start();
        bool done = false;
        // This finishes only after the preview has been closed further down, so `done` marks the
        // end of the whole round and not the moment the preview appears.
        auto print = [&]() -> QCoro::Task<> {
            co_await PrinterService::printBulkAWBs(nullptr, shipments, config, {u"Label_10x15"_s, 1, 1000});
            done = true;
        };
        auto task = print();
        PrintPreviewScaffold* scaffold = nullptr;
        // Two waits in order: first the scaffold exists and holds the finished PDF bytes, then a
        // viewer exists with a document set. The widgets are looked up again on each check because
        // they appear while the loop turns.
        runUntil([&] {
            scaffold = root.findChild<PrintPreviewScaffold*>();
            return scaffold && !scaffold->bytes().isEmpty();
        });
        runUntil([&] {
            auto* view = root.findChild<QPdfView*>();
            return view && view->document();
        });
        runFor(200);  // the viewer's first pages
        root.findChild<FullScreenPage*>()->close();
        // With no exec() loop running, processEvents() leaves deferred deletions queued. They are
        // sent by hand so that the closed page is really destroyed and a task waiting on that can
        // end.
        runUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // as the application's loop does
            return done;
        });
        report(state, "1,000 labels to the preview", clock.nsecsElapsed() / 1e9, watch);
    }
    // The window is a local of this function, so it is detached before it is destroyed.
    rootNavigatorKey().attach(nullptr);
}
BENCHMARK(BM_ThousandLabelsToThePreview)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// A printer that takes every page and keeps nothing.
class DiscardingPrinter : public host::PageSink {
public:
    // At this resolution a full A4 page, 210 by 297 mm, is about 4961 by 7016 pixels.
    int resolution() const override { return 600; }
    QList<QPageSize> offeredSizes() const override { return {QPageSize(QPageSize::A4)}; }
    bool startPage(const QPageLayout&) override { return true; }
    bool paint(const QImage& page) override {
        benchmark::DoNotOptimize(page.constBits());
        return true;
    }
    bool finish() override { return true; }
    void abort() override {}
};

QByteArray a4Pages(int count) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter and then the writer, which completes the PDF in the
        // buffer before the bytes are returned.
        QPdfWriter writer(&buffer);
        // At 72 dpi one unit is one point, so the page is about 595 by 842 units. The last of the
        // 50 lines sits at 40 + 49 * 15 = 775, inside the box that ends at 810.
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        for (int page = 0; page < count; ++page) {
            // The writer already begins with a page, so a new one is asked for only from the
            // second on; otherwise the document would open with a blank page.
            if (page > 0) writer.newPage();
            for (int line = 0; line < 50; ++line)
                painter.drawText(QPointF(40, 40 + line * 15), u"صفحة %1 سطر %2 — page %1 line %2"_s.arg(page).arg(line));
            painter.drawRect(QRectF(30, 30, 535, 780));
        }
    }
    return bytes;
}

void BM_TwentyA4PagesToAPrinterAt600Dpi(benchmark::State& state) {
    const QByteArray pdf = a4Pages(20);
    // Takes the place of a print dialog and answers at once with the discarding printer. The last
    // page is a zero-based index, 19 for 20 pages. The choice is moved out because it owns its
    // sink through a unique_ptr.
    host::QtPdfPrinting printing([](QString, int pages, QWidget*) -> QCoro::Task<std::optional<host::QtPdfPrinting::Choice>> {
        host::QtPdfPrinting::Choice choice;
        choice.sink = std::make_unique<DiscardingPrinter>();
        choice.last = pages - 1;
        co_return std::move(choice);
    });
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        bench::UiTurnGaps watch;
        watch.start();
        // Empty until printPdf() has returned, which makes it the end signal for the wait below.
        std::optional<PrintOutcome> outcome;
        auto print = [&]() -> QCoro::Task<> { outcome = co_await printing.printPdf(pdf, u"bench"_s, nullptr); };
        auto task = print();
        runUntil([&] { return outcome.has_value(); });
        report(state, "20 A4 pages at 600 dpi", clock.nsecsElapsed() / 1e9, watch);
    }
}
BENCHMARK(BM_TwentyA4PagesToAPrinterAt600Dpi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_MegabytePastedAndTwentyKeys(benchmark::State& state) {
    // One order's fields come first, followed by filler lines up to the target. The length counts
    // UTF-16 units, so a million of them take about 2 MB in memory.
    QString text = u"الاسم: منى أحمد\nرقم الموبايل: 01001234567\nالعنوان: ١٢ شارع النيل، مدينة نصر\nالمبلغ: ٤٥٠\n"_s;
    while (text.size() < 1'000'000) text += u"تفاصيل الطلب: قميص قطن مقاس كبير لون أزرق، الاستلام بعد الساعة خمسة\n"_s;
    for (auto _ : state) {
        PasteOrderDialog dialog;
        dialog.resize(640, 720);
        dialog.show();
        auto* message = dialog.findChild<QPlainTextEdit*>(u"paste-order-message"_s);
        QWidget* fill = dialog.actions().last();  // placed by the dialog frame, which is not here
        // Lets the dialog show and settle before the clock and the gap timer start.
        runFor(50);
        QElapsedTimer clock;
        clock.start();
        bench::UiTurnGaps watch;
        watch.start();
        QGuiApplication::clipboard()->setText(text);
        message->paste();  // as Ctrl+V does
        // The fixed waits, 30 ms here and 40 ms after each of 20 keys, put at least 830 ms into
        // the round's time. The longest gap is therefore the figure to read, not the duration.
        runFor(30);
        // Typing at the start puts each key in front of the whole pasted text.
        message->moveCursor(QTextCursor::Start);
        for (int key = 0; key < 20; ++key) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
            QCoreApplication::sendEvent(message, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, u"a"_s);
            QCoreApplication::sendEvent(message, &release);
            runFor(40);
        }
        // The round ends when this button becomes enabled, so work still running after the last
        // key is watched too.
        runUntil([&] { return fill->isEnabled(); });
        report(state, "1 MB pasted and 20 keys", clock.nsecsElapsed() / 1e9, watch);
        QGuiApplication::clipboard()->clear();  // the next dialog opens empty, as this one did
    }
}
BENCHMARK(BM_MegabytePastedAndTwentyKeys)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_TwoHundredMegabytePackageDigested(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"package.exe"_s);
    {
        // The file is closed at the end of this block, so all 200 chunks of 1,048,576 bytes,
        // 209,715,200 in total, are written out before the first digest reads them.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        const QByteArray chunk(1 << 20, 'x');
        for (int i = 0; i < 200; ++i) file.write(chunk);
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        bench::UiTurnGaps watch;
        watch.start();
        // An optional, so that a finished check with the answer false still ends the wait.
        std::optional<bool> matches;
        qint64 checked = 0;
        auto digest = [&]() -> QCoro::Task<> {
            // The expected digest is a made-up one of 64 hex digits, the length of a SHA-256. The
            // comparison's answer is not used; only the time and the gaps count.
            matches = co_await packageFileMatchesSha256(path, QString(64, u'a'), [&](qint64 done, qint64) { checked = done; });
        };
        auto task = digest();
        runUntil([&] { return matches.has_value(); });
        benchmark::DoNotOptimize(checked);
        report(state, "200 MB package digested", clock.nsecsElapsed() / 1e9, watch);
    }
}
BENCHMARK(BM_TwoHundredMegabytePackageDigested)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication, which loads the platform plugin as it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Only scenarios that ran have an entry, so a filtered run prints just its own lines.
    for (const auto& [name, gap] : longestGaps)
        std::printf("longest UI-thread gap, %s: %.1f ms (goal under 50 ms)\n", name.c_str(), gap);
    tarvo::bench::noteUnrepresentativeBuild();
    return 0;
}
