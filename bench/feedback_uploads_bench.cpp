// A feedback form's five largest images (5 MB each): picked one after the other (each file read and its
// type taken from its bytes off the UI thread), then held and sent one after another before the record,
// against a loopback backend. Beside each, the longest time the UI thread went without turning, and the
// block that reading the same five files on the UI thread would cost.
#include "build_kind.h"
#include "core/services/image_picker.h"
#include "features/feedback/data/models/feedback_attachment.h"
#include "features/feedback/data/repositories/feedback_repository.h"
#include "framework/async/wait_for_task.h"
#include "framework/platform/file_selection_plugin.h"
#include "framework/platform/platform_registrar.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Both limits come from the attachment model, so the files grow or shrink with it. The benchmark
// names and the first printed line say "five" in words and would have to follow a changed limit by
// hand.
constexpr int fileCount = tarvo::FeedbackAttachment::maximumPerSubmission;
constexpr qint64 fileBytes = tarvo::FeedbackAttachment::maximumBytes;

// Answers the open dialog with the next of its files.
class ScriptedFiles : public tarvo::FileSelectionPlugin {
public:
    // The list must not be empty, because each pick takes the counter modulo its size.
    explicit ScriptedFiles(QStringList paths) : paths_(std::move(paths)) {}
    bool isAvailable() const override { return true; }
    // No dialog opens and nothing is awaited. The counter wraps round the list: with five files
    // the picks give 0, 1, 2, 3, 4 and then 0 again, so any five picks in a row give each file
    // once.
    QCoro::Task<std::optional<QString>> pickOpenFile(tarvo::FileDialogRequest) override {
        co_return paths_.value(next_++ % paths_.size());
    }

private:
    QStringList paths_;
    int next_ = 0;
};

// Owns the files on disk. The temporary folder deletes them when it is destroyed, so this object
// has to outlive every read; the picker is registered last, when all the files it may answer with
// exist.
struct Images {
    QTemporaryDir folder;
    QStringList paths;
    Images() {
        // The eight-byte PNG signature is enough for a type taken from the bytes; the filler only
        // brings the file to exactly the size limit.
        const QByteArray png = QByteArray("\x89PNG\r\n\x1A\n", 8) + QByteArray(fileBytes - 8, '\x5A');
        for (int i = 0; i < fileCount; ++i) {
            paths << folder.filePath(u"screen_%1.png"_s.arg(i));
            // Lives for one pass of the loop, so its destructor has flushed and closed the file
            // before anything reads it.
            QFile file(paths.last());
            file.open(QIODevice::WriteOnly);
            file.write(png);
        }
        tarvo::platformRegistrar().registerFileSelection(std::make_shared<ScriptedFiles>(paths));
    }
};

// Made on the first call and kept until the process ends. Each benchmark calls this before its
// timed part, so writing the files is not measured and a benchmark chosen alone by a filter still
// finds them.
Images& images() {
    static Images made;
    return made;
}

// Shared by two benchmarks: the images of the last picking run stay here and are what the sending
// benchmark uploads.
QList<tarvo::PendingFeedbackAttachment> held;
tarvo::bench::RunTotals pickTotals;
qint64 pickLongestMs = 0;

void BM_PickFiveImages(benchmark::State& state) {
    images();
    tarvo::bench::UiTurnGaps turns;
    turns.start();
    tarvo::bench::timedRuns(state, pickTotals, [] {
        // Without this the list would grow from run to run, to fifteen images after three runs,
        // and the sending benchmark would inherit them all.
        held.clear();
        for (int i = 0; i < fileCount; ++i) {
            // Waits for each pick to end before the next begins, as a user would pick them.
            std::optional<tarvo::PickedImage> picked = tarvo::waitForTask(tarvo::pickImage({}));
            held.append({picked->fileName, std::move(picked->bytes), picked->contentType});
        }
    });
    turns.stop();
    // Keeps the worst gap, not a mean: one long block is what a user notices.
    pickLongestMs = std::max(pickLongestMs, turns.longestMs());
}
BENCHMARK(BM_PickFiveImages)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

tarvo::bench::RunTotals sendTotals;
qint64 sendLongestMs = 0;
int uploadsSeen = 0;

void BM_SendFiveHeldUploads(benchmark::State& state) {
    images();
    // When a filter leaves out the picking benchmark nothing is held yet, so the images are picked
    // here, before the timer and the gap measure start.
    if (held.isEmpty())
        for (int i = 0; i < fileCount; ++i) {
            std::optional<tarvo::PickedImage> picked = tarvo::waitForTask(tarvo::pickImage({}));
            held.append({picked->fileName, std::move(picked->bytes), picked->contentType});
        }
    // Tells uploads from the record by the end of the path; everything else is answered as a
    // created record. The upload count adds up over the runs, so three runs of five images sent
    // once each come to 15.
    tarvo::bench::LoopbackBackend backend([](const tarvo::bench::LoopbackRequest& request) -> tarvo::bench::LoopbackAnswer {
        if (request.path.endsWith("/upload")) {
            ++uploadsSeen;
            return {R"({"data":{"path":"fb/shot.png"}})"};
        }
        return {R"({"data":{"id":"s1"}})", 201};
    });
    // Declared after the backend and so destroyed before it: the override does not outlast the
    // server it points to.
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    const tarvo::FeedbackRepository repository;
    tarvo::bench::UiTurnGaps turns;
    turns.start();
    tarvo::bench::timedRuns(state, sendTotals, [&] {
        // The held images are passed without being moved from, so each run sends the same ones.
        const QString id = tarvo::waitForTask(repository.createSuggestion(
            u"Bulk labels"_s, u"Print every label of a runsheet at once"_s, tarvo::SuggestionType::featureRequest,
            u"shipments"_s, held));
        benchmark::DoNotOptimize(id);
    });
    turns.stop();
    sendLongestMs = std::max(sendLongestMs, turns.longestMs());
}
BENCHMARK(BM_SendFiveHeldUploads)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The yardstick: the same five files read and typed on the UI thread itself.
tarvo::bench::RunTotals bareTotals;

// Needs no gap measure: the loop never returns to the event loop, so the whole run is one block.
void BM_BareReadOnTheUiThread(benchmark::State& state) {
    images();
    tarvo::bench::timedRuns(state, bareTotals, [] {
        qint64 bytes = 0;
        // The const view keeps the range loop from detaching the shared list.
        for (const QString& path : std::as_const(images().paths)) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            const QByteArray read = file.readAll();
            // Adding the length of the type makes the sum depend on both steps, the reading and
            // the typing.
            bytes += read.size() + tarvo::imageContentTypeOf(read).size();
        }
        benchmark::DoNotOptimize(bytes);
    });
}
BENCHMARK(BM_BareReadOnTheUiThread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Must exist before the benchmarks run, since waiting for a task relies on Qt's event loop.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    std::printf("picking five %lld-byte images: %.1f ms a form, longest UI-thread block %lld ms "
                "(reading them on the UI thread instead: one block of %.1f ms)\n",
                static_cast<long long>(fileBytes), pickTotals.perRunMs(), static_cast<long long>(pickLongestMs),
                bareTotals.perRunMs());
    std::printf("sending them one after another before the record: %.1f ms a form, %d uploads, longest UI-thread "
                "block %lld ms (limit 50 ms)\n",
                sendTotals.perRunMs(), uploadsSeen, static_cast<long long>(sendLongestMs));
    return 0;
}
