// The workbook reader's peak memory per MB of upload for two hostile files that compress to almost
// nothing: a styles part of 60 million empty elements, and a shared-texts part of 50 million empty texts.
// Both must be refused within the reader's budgets, at a cost bounded by the uncompressed size the reader
// takes, never by the count of elements. Peak memory is read from the system (Linux only).
#include "build_kind.h"
#include "core/spreadsheets/excel_lenient.h"
#include "core/spreadsheets/workbook_read_error.h"
#include "core/spreadsheets/zip_archive.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace {

// Builds a small but complete workbook package, swaps one part for a huge run of empty elements,
// and measures the lenient reader on it. Time, outcome and memory growth go into a map entry per
// kind of flood, which main prints at the end. The order inside the benchmark matters: the flood
// is made first, then the baseline is read and the peak reset, and only then does the read start.
// Otherwise the memory used to make the flood would count as the reader's.
const QByteArray mainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Serves both as the namespace of the r prefix and as the start of each relationship type, to
// which a suffix such as /styles is added.
const QByteArray relationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

QByteArray floodedWorkbook(const QString& floodedPart, const QByteArray& floodedText) {
    // The parts form the chain a reader follows: the root relationships name the workbook, and the
    // workbook's own relationships link rId1 to the sheet, rId2 to the shared texts and rId3 to
    // the styles.
    QList<tarvo::ZipEntry> parts = {
        {u"_rels/.rels"_s, "<Relationships><Relationship Id=\"r\" Type=\"" + relationships +
                               "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {u"xl/workbook.xml"_s, "<workbook xmlns=\"" + mainNamespace + "\" xmlns:r=\"" + relationships +
                                   "\"><sheets><sheet name=\"s\" r:id=\"rId1\"/></sheets></workbook>"},
        {u"xl/_rels/workbook.xml.rels"_s,
         "<Relationships><Relationship Id=\"rId1\" Type=\"" + relationships +
             "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" + relationships +
             "/sharedStrings\" Target=\"sharedStrings.xml\"/><Relationship Id=\"rId3\" Type=\"" + relationships +
             "/styles\" Target=\"styles.xml\"/></Relationships>"},
        {u"xl/worksheets/sheet1.xml"_s, "<worksheet xmlns=\"" + mainNamespace + "\"><sheetData/></worksheet>"},
        {u"xl/sharedStrings.xml"_s, "<sst xmlns=\"" + mainNamespace + "\"/>"},
        {u"xl/styles.xml"_s, "<styleSheet xmlns=\"" + mainNamespace + "\"/>"},
    };
    // The name must equal one of the paths above; any other leaves the workbook small and
    // unflooded.
    for (tarvo::ZipEntry& part : parts)
        if (part.name == floodedPart) part.data = floodedText;
    return tarvo::writeZipArchive(parts).value();
}

// Kilobytes of a line of /proc/self/status ("VmHWM", "VmRSS"); nothing elsewhere.
std::optional<long long> statusKilobytes(const char* field) {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly)) return std::nullopt;
    // A line such as "VmRSS:   123456 kB" is cut after the colon, trimmed and split at the space,
    // which leaves 123456.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toLongLong();
    return std::nullopt;
}

// Makes the peak start again from what the process holds now.
bool resetPeakMemory() {
    QFile refs(u"/proc/self/clear_refs"_s);
    // On Linux, writing 5 to this file sets the peak resident size back to the current one. The
    // file closes on return, so the request is delivered before the caller starts its read.
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

struct FloodResult {
    double uploadMegabytes = 0;
    std::optional<double> peakMegabytes;  // above what the process held before the read
    double seconds = 0;
    QString outcome;
};
// Ordered by the enum's value, so the styles result prints first. References to entries stay valid
// when others are inserted.
std::map<int, FloodResult> floodResults;

// Unscoped with an int base, so the values convert by themselves to benchmark arguments and map
// keys.
enum Flood : int { emptyStyleElements, emptySharedTexts };

void BM_ReadFloodedWorkbook(benchmark::State& state) {
    const auto flood = Flood(state.range(0));
    // The flooded part is 240,000,000 bytes of <a/> or 250,000,000 bytes of <si/> before
    // compression. Those temporaries are gone before the loop, but they have already raised the
    // process's peak.
    const QByteArray upload = flood == emptyStyleElements
                                  ? floodedWorkbook(u"xl/styles.xml"_s, "<styleSheet xmlns=\"" + mainNamespace + "\">" +
                                                                             QByteArray("<a/>").repeated(60'000'000) +
                                                                             "</styleSheet>")
                                  : floodedWorkbook(u"xl/sharedStrings.xml"_s, "<sst xmlns=\"" + mainNamespace + "\">" +
                                                                                   QByteArray("<si/>").repeated(50'000'000) +
                                                                                   "</sst>");
    // Creates the entry, so a flood that was filtered out has none and main prints nothing for it.
    FloodResult& result = floodResults[flood];
    result.uploadMegabytes = double(upload.size()) / (1 << 20);
    for (auto _ : state) {
        const std::optional<long long> before = statusKilobytes("VmRSS");
        const bool resettable = resetPeakMemory();
        QElapsedTimer timer;
        timer.start();
        // A refusal is an expected result: its message becomes the outcome, and a read that
        // succeeds is recorded as "read". Other exceptions are not caught here.
        try {
            benchmark::DoNotOptimize(tarvo::decodeExcelLenient(upload));
            result.outcome = u"read"_s;
        } catch (const tarvo::WorkbookReadError& error) {
            result.outcome = QString::fromUtf8(error.what());
        }
        // Taken after the try block, so a refusal is timed just as a full read is.
        result.seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(result.seconds);
        const std::optional<long long> peak = statusKilobytes("VmHWM");
        // All three are needed: without the reset the peak could still be that of making the
        // flood. With 300,000 kB before and a peak of 402,400 kB the result is 100 MB.
        if (resettable && before && peak) result.peakMegabytes = double(*peak - *before) / 1024;
    }
}

// One iteration per flood, as each fills its own map entry and a further one would overwrite it.
BENCHMARK(BM_ReadFloodedWorkbook)
    ->Arg(emptyStyleElements)
    ->Arg(emptySharedTexts)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    for (const auto& [flood, result] : floodResults) {
        const char* name = flood == emptyStyleElements ? "60 million empty style elements" : "50 million empty shared texts";
        // Tells a measured peak from one the system could not give. A peak of 100 MB for an upload
        // of 0.25 MB would print as 400 MB per MB.
        if (result.peakMegabytes)
            std::printf("%s (%.0f KB upload): peak %.0f MB, %.0f MB per MB of upload, %.1f s, %s\n", name,
                        result.uploadMegabytes * 1024, *result.peakMegabytes,
                        *result.peakMegabytes / result.uploadMegabytes, result.seconds, qPrintable(result.outcome));
        else
            std::printf("%s (%.0f KB upload): peak memory cannot be read here, %.1f s, %s\n", name,
                        result.uploadMegabytes * 1024, result.seconds, qPrintable(result.outcome));
    }
    return 0;
}
