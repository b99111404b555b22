// Carrier statements: reading and detecting a 50,000-row CSV and a 20,000-row workbook, each beside the bare
// decode of the same bytes (UTF-8 text; the workbook reader alone) in the same run, and building their rows;
// then the statement page reading both files and previewing and applying 10,000 rows against a loopback
// backend (20 and 67 requests), with the longest block of the UI thread through each.
#include "build_kind.h"
#include "core/spreadsheets/excel_lenient.h"
#include "core/spreadsheets/workbook.h"
#include "core/spreadsheets/xlsx_writer.h"
#include "features/seller/data/services/carrier_sheet_reader.h"
#include "features/seller/presentation/providers/seller_providers.h"
#include "features/seller/presentation/screens/carrier_statement_screen.h"
#include "framework/platform/file_selection_plugin.h"
#include "framework/platform/platform_registrar.h"
#include "framework/state/root_container.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <cstdio>

namespace {

// The three sizes have to differ: the page benchmark recognises a newly read file by the change in
// the row count of the first sheet.
constexpr int csvRows = 50000;
constexpr int workbookRows = 20000;
constexpr int appliedRows = 10000;

// Rows take these in turn by i % 5, so two rows in five carry multi-byte UTF-8 text and a
// statement has five distinct statuses.
const char* const statusTexts[] = {"Delivered", "Returned to shipper", "Out for delivery", "تم التسليم", "مرتجع"};

// The title line puts the column names on the second line, and its five commas give it the same
// six fields as the header. The amount is quoted because its thousands comma would otherwise split
// it in two. Row 3, for example, is AX-100003, R3, the fourth status, "1,250.50", a fee of 23 and
// 01001000003.
QByteArray csvOf(int rows) {
    QByteArray text = "Carrier statement,,,,,\nAWB,Order No,Status,COD Amount,Shipping Fee,Mobile\n";
    for (int i = 0; i < rows; ++i)
        text += "AX-" + QByteArray::number(100000 + i) + ",R" + QByteArray::number(i) + "," + statusTexts[i % 5] +
                ",\"1,250.50\"," + QByteArray::number(20 + i % 7) + ",0100" + QByteArray::number(1000000 + i) + "\n";
    return text;
}

// Here the header is the first row, with no title above it. Amount and fee go in as numbers, while
// the mobile number stays text and so keeps its leading zero. The file is built in memory and
// returned as bytes.
QByteArray workbookOf(int rows) {
    tarvo::Workbook workbook;
    tarvo::Sheet& sheet = workbook.sheet(u"Sheet1"_s);
    sheet.appendRow({u"AWB"_s, u"Order No"_s, u"Status"_s, u"COD Amount"_s, u"Shipping Fee"_s, u"Mobile"_s});
    for (int i = 0; i < rows; ++i)
        sheet.appendRow({u"AX-"_s + QString::number(100000 + i), u"R"_s + QString::number(i),
                         QString::fromUtf8(statusTexts[i % 5]), 1250.5, qint64(20 + i % 7),
                         u"0100"_s + QString::number(1000000 + i)});
    return tarvo::writeXlsxWorkbook(workbook);
}

// Built on the first call and kept for the life of the program, so the full read, the bare decode
// and the page all work on the same bytes and the returned reference stays valid.
const QByteArray& csvBytes() {
    static const QByteArray bytes = csvOf(csvRows);
    return bytes;
}
const QByteArray& workbookBytes() {
    static const QByteArray bytes = workbookOf(workbookRows);
    return bytes;
}

// One total for each benchmark except the page; main() divides a read by its matching decode.
tarvo::bench::RunTotals csvRead, csvDecode, workbookRead, workbookDecode, csvBuild, workbookBuild;

// Detection runs on the header of the first sheet, so the read has to return at least one. Passing
// the detected column to DoNotOptimize keeps the compiler from dropping the work.
void BM_CsvReadAndDetect(benchmark::State& state) {
    tarvo::bench::timedRuns(state, csvRead, [] {
        const auto sheets = tarvo::CarrierSheetReader::read(csvBytes(), u"statement.csv"_s);
        benchmark::DoNotOptimize(tarvo::CarrierSheetReader::detect(sheets.first().header()).status);
    });
}
// The baseline for the CSV: the same bytes turned into a QString, with no splitting into rows or
// fields.
void BM_CsvBareDecode(benchmark::State& state) {
    tarvo::bench::timedRuns(state, csvDecode, [] { benchmark::DoNotOptimize(QString::fromUtf8(csvBytes()).size()); });
}
void BM_WorkbookReadAndDetect(benchmark::State& state) {
    tarvo::bench::timedRuns(state, workbookRead, [] {
        const auto sheets = tarvo::CarrierSheetReader::read(workbookBytes(), u"statement.xlsx"_s);
        benchmark::DoNotOptimize(tarvo::CarrierSheetReader::detect(sheets.first().header()).status);
    });
}
// The baseline for the workbook: the same bytes through decodeExcelLenient() directly, without
// CarrierSheetReader or the column detection.
void BM_WorkbookBareDecode(benchmark::State& state) {
    tarvo::bench::timedRuns(state, workbookDecode,
                            [] { benchmark::DoNotOptimize(tarvo::decodeExcelLenient(workbookBytes()).sheets().size()); });
}

// Reading, detecting and classifying happen once, ahead of the timer, so the samples hold nothing
// but CarrierSheetReader::rows().
void buildRows(benchmark::State& state, const QByteArray& bytes, const QString& name, tarvo::bench::RunTotals& totals) {
    // Held by value: first() refers into a temporary list that is gone at the end of this
    // statement, so a reference would dangle.
    const tarvo::CarrierSheet sheet = tarvo::CarrierSheetReader::read(bytes, name).first();
    const tarvo::CarrierSheetColumns columns = tarvo::CarrierSheetReader::detect(sheet.header());
    QHash<QString, tarvo::CarrierOutcome> choices;
    // Each distinct status text is classified once and stored under that text. The count that
    // comes with it is not needed here.
    for (const auto& [status, count] : tarvo::CarrierSheetReader::statuses(sheet, columns.status))
        choices.insert(status, tarvo::CarrierSheetReader::classify(status));
    tarvo::bench::timedRuns(state, totals, [&] {
        benchmark::DoNotOptimize(
            tarvo::CarrierSheetReader::rows(sheet, columns, tarvo::CarrierOutcome::delivered, choices).size());
    });
}
void BM_CsvRows(benchmark::State& state) { buildRows(state, csvBytes(), u"statement.csv"_s, csvBuild); }
void BM_WorkbookRows(benchmark::State& state) { buildRows(state, workbookBytes(), u"statement.xlsx"_s, workbookBuild); }

// The statement page's file dialog, answering with the file of the moment.
class ChosenFile : public tarvo::FileSelectionPlugin {
public:
    bool isAvailable() const override { return true; }
    // Ignores the request and answers with whatever `path` holds when the coroutine runs, so the
    // caller has to set `path` before it clicks the button.
    QCoro::Task<std::optional<QString>> pickOpenFile(tarvo::FileDialogRequest) override { co_return path; }
    QString path;
};

// Handles events until `done` holds or the limit passes, and returns the same way in both cases.
// Deferred deletes are sent by hand because processEvents() does not deliver them when no event
// loop is running.
template <typename Done>
void spinUntil(Done done, int limitMs = 60000) {
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Filled by BM_StatementPage through references and printed by main(). A further iteration would
// overwrite these figures rather than add to them; the benchmark is registered for a single one.
struct PageFigures {
    qint64 csvBlockMs = 0, workbookBlockMs = 0, previewBlockMs = 0, applyBlockMs = 0;
    double csvMs = 0, workbookMs = 0, previewMs = 0, applyMs = 0;
    int previewRequests = 0, applyRequests = 0;
} page;

// Answers for exactly the rows that were sent, repeating their row numbers, so it fits a request
// of any size. A body with rows 1 to 3 gets a summary of deliver: 3 and three rows with the action
// "deliver". The body has to contain "rows", since it is read through a const object, where a
// missing key is not allowed.
QByteArray chunkAnswer(const tarvo::bench::LoopbackRequest& request) {
    const tarvo::Json body = tarvo::Json::parse(request.body.begin(), request.body.end());
    tarvo::Json rows = tarvo::Json::array();
    for (const tarvo::Json& row : body["rows"]) rows.push_back({{"row", row["row"]}, {"action", "deliver"}});
    return QByteArray::fromStdString(tarvo::Json{{"data", {{"summary", {{"deliver", rows.size()}}}, {"rows", rows}}}}.dump());
}

void BM_StatementPage(benchmark::State& state) {
    QTemporaryDir dir;
    // The QFile is destroyed on return, which flushes and closes it, so the whole content is on
    // disk before the page opens the path.
    const auto write = [&dir](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    };
    const QString csv = write(u"statement.csv"_s, csvBytes());
    const QString workbook = write(u"statement.xlsx"_s, workbookBytes());
    const QString applied = write(u"applied.csv"_s, csvOf(appliedRows));
    auto files = std::make_shared<ChosenFile>();
    // Registered before a screen exists, so that its button reaches this plugin. The local pointer
    // is kept so that `path` can be changed between reads.
    tarvo::platformRegistrar().registerFileSelection(files);
    tarvo::bench::LoopbackBackend backend([](const tarvo::bench::LoopbackRequest& request) {
        // Statement requests get their own rows back, whether they come from the preview or the
        // apply; any other path gets the carrier list with the "c1" that the screen is opened for.
        if (request.path.endsWith("/seller/statements")) return tarvo::bench::LoopbackAnswer{chunkAnswer(request)};
        return tarvo::bench::LoopbackAnswer{R"({"data":{"carriers":[{"id":"c1","name":"Aramex"}]}})"};
    });
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    for (auto _ : state) {
        tarvo::ProviderScope scope;
        auto screen = std::make_unique<tarvo::CarrierStatementScreen>(u"c1"_s);
        screen->resize(1200, 900);
        screen->show();
        spinUntil([&] { return screen->findChild<QWidget*>(u"statement-choose-file"_s)->isVisible(); });
        const auto readFile = [&](const QString& path, qint64& block, double& ms) {
            files->path = path;
            tarvo::bench::UiTurnGaps gaps;
            gaps.start();
            QElapsedTimer timer;
            timer.start();
            // Taken before the click, with 0 standing for no sheet yet. The wait ends once a sheet
            // is present and its row count is different, so reading two files of equal length in a
            // row would run to the time limit.
            const qsizetype before = screen->sheets().isEmpty() ? 0 : screen->sheets().first().rows().size();
            // The button is found as a plain QWidget, so its click is called by name. On the same
            // thread that is a direct call, and the work done in the click handler falls within
            // the timer and the gaps.
            QMetaObject::invokeMethod(screen->findChild<QWidget*>(u"statement-choose-file"_s), "click");
            spinUntil([&] { return !screen->sheets().isEmpty() && screen->sheets().first().rows().size() != before; });
            ms = timer.nsecsElapsed() / 1e6;
            gaps.stop();
            block = gaps.longestMs();
        };
        readFile(csv, page.csvBlockMs, page.csvMs);
        readFile(workbook, page.workbookBlockMs, page.workbookMs);
        qint64 unusedBlock = 0;
        double unusedMs = 0;
        // Has to be the last read, because preview and apply work on the sheet that is loaded
        // then. Its times go into throwaway variables.
        readFile(applied, unusedBlock, unusedMs);  // the sheet the runs send
        // The parameter `done` is auto because the two calls pass lambdas of different types.
        // Requests are counted as a difference, which leaves out those made earlier, such as for
        // the carriers.
        const auto runOnce = [&](const char* key, qint64& block, double& ms, int& requests, auto done) {
            tarvo::bench::UiTurnGaps gaps;
            gaps.start();
            const int before = backend.requests();
            QElapsedTimer timer;
            timer.start();
            QMetaObject::invokeMethod(screen->findChild<QWidget*>(QString::fromLatin1(key)), "click");
            spinUntil(done);
            ms = timer.nsecsElapsed() / 1e6;
            gaps.stop();
            block = gaps.longestMs();
            requests = backend.requests() - before;
        };
        // The preview has to come before the apply. The apply counts as finished when the preview
        // is gone, a condition that would already hold if none had been made.
        runOnce("statement-preview-button", page.previewBlockMs, page.previewMs, page.previewRequests,
                [&] { return screen->preview().has_value(); });
        runOnce("statement-apply", page.applyBlockMs, page.applyMs, page.applyRequests,
                [&] { return !screen->preview().has_value(); });
        // The reported iteration is preview plus apply, without the file reads: 1,200 ms and 800
        // ms would give 2.0 s.
        state.SetIterationTime((page.previewMs + page.applyMs) / 1e3);
        // Destroys the screen while its provider scope still exists.
        screen.reset();
    }
    tarvo::platformRegistrar().registerFileSelection(nullptr);
}

BENCHMARK(BM_CsvReadAndDetect)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CsvBareDecode)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WorkbookReadAndDetect)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WorkbookBareDecode)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CsvRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WorkbookRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
// A single iteration, since the page figures hold one run and not a sum.
BENCHMARK(BM_StatementPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    // A filter on the command line can leave one of the pair without runs, and then there is no
    // ratio to print.
    if (csvRead.runs && csvDecode.runs)
        std::printf("a %d-row CSV read and detected: %.1f ms, bare UTF-8 decode %.1f ms, ratio %.1f; its rows built %.1f ms\n",
                    csvRows, csvRead.perRunMs(), csvDecode.perRunMs(), csvRead.perRunMs() / csvDecode.perRunMs(),
                    csvBuild.perRunMs());
    if (workbookRead.runs && workbookDecode.runs)
        std::printf("a %d-row workbook read and detected: %.1f ms, the workbook reader alone %.1f ms, ratio %.2f; its rows "
                    "built %.1f ms\n",
                    workbookRows, workbookRead.perRunMs(), workbookDecode.perRunMs(),
                    workbookRead.perRunMs() / workbookDecode.perRunMs(), workbookBuild.perRunMs());
    // Stays zero when the page benchmark was filtered out, and also when the apply sent nothing to
    // the backend.
    if (page.applyRequests)
        std::printf("the statement page: the CSV read in %.0f ms (longest UI block %lld ms), the workbook in %.0f ms (%lld "
                    "ms); %d rows previewed in %.0f ms with %d requests (%lld ms), applied in %.0f ms with %d requests "
                    "(%lld ms)\n",
                    page.csvMs, static_cast<long long>(page.csvBlockMs), page.workbookMs,
                    static_cast<long long>(page.workbookBlockMs), appliedRows, page.previewMs, page.previewRequests,
                    static_cast<long long>(page.previewBlockMs), page.applyMs, page.applyRequests,
                    static_cast<long long>(page.applyBlockMs));
    return 0;
}
