// Rows per second for the two roads of a spreadsheet: reading a 10,000-row, 14-column workbook of texts,
// shared texts, numbers and dates (made here, or the file named by TARVO_BENCH_WORKBOOK), and exporting
// 10,000 shipments into the bytes of a file.
#include "build_kind.h"
#include "core/spreadsheets/excel_export.h"
#include "core/spreadsheets/excel_lenient.h"
#include "features/admin/data/services/report_export_service.h"
#include "features/shipment/data/models/shipment.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <cstdio>
#include <cstdlib>

namespace {

// Two benchmarks time the decoding of a workbook and the encoding of shipments, and main prints
// rows per second from the totals they add up. Input for both is prepared before any timer starts,
// so only the conversion is measured. The reading input is itself produced by the exporter unless
// a file is supplied, so a change in the exporter can also move the reading figure.
constexpr int rowCount = 10000;

tarvo::Workbook benchWorkbook() {
    tarvo::Workbook book;
    tarvo::Sheet& sheet = book.sheet(u"شحنات"_s);
    // The header's order is the column order of the rows below, so a column added to one must be
    // added to the other.
    sheet.appendRow({u"رقم البوليصة"_s, u"اسم العميل"_s, u"الهاتف"_s, u"العنوان"_s, u"المدينة"_s, u"المنطقة"_s,
                     u"قيمة التحصيل"_s, u"الوزن"_s, u"عدد القطع"_s, u"الخدمة"_s, u"ملاحظات"_s, u"التاريخ"_s,
                     u"المرجع"_s, u"تسليم جزئي"_s});
    const QString cities[] = {u"القاهرة"_s, u"الجيزة"_s, u"الإسكندرية"_s, u"المنصورة"_s};
    for (int row = 0; row < rowCount; ++row) {
        const QString n = QString::number(row);
        // Cells with the row number are unique texts, while the city, district and service repeat,
        // so both kinds of text are covered. The piece count runs from 1 to 7. Dates restart every
        // 300 rows: row 299 falls on 25 December and row 300 is back on 1 March.
        sheet.appendRow(
            {u"TRV-2025-"_s + n, u"منى أحمد "_s + n, u"+2010012"_s + n, u"١٢ شارع النيل، الدقي "_s + n, cities[row % 4],
             u"الدقي"_s, 1250.5 + row, 1.5, qint64(row % 7 + 1), u"standard"_s, u"Contents: ملابس"_s,
             QDateTime(QDate(2025, 3, 1).addDays(row % 300), QTime(10, row % 60), Qt::UTC), u"ORD-"_s + n, u"لا"_s});
    }
    return book;
}

const QByteArray& workbookBytes() {
    // The static runs the lambda once. The benchmark calls this before its timer, so neither
    // encoding nor file reading is counted.
    static const QByteArray bytes = [] {
        if (const char* path = std::getenv("TARVO_BENCH_WORKBOOK")) {
            QFile file(QString::fromLocal8Bit(path));
            if (file.open(QIODevice::ReadOnly)) return file.readAll();
            // An unreadable file is reported and replaced by the generated workbook, so a rate
            // after this message does not describe the named file.
            std::fprintf(stderr, "cannot read %s, using the benchmark's own workbook\n", path);
        }
        return tarvo::encodeExcelExport(benchWorkbook(), {.rightToLeft = true});
    }();
    return bytes;
}

QList<tarvo::Shipment> benchShipments() {
    QList<tarvo::Shipment> shipments;
    for (int row = 0; row < rowCount; ++row) {
        // Fields not set here keep the defaults of Shipment.
        tarvo::Shipment shipment;
        const QString n = QString::number(row);
        shipment.id = u"s-"_s + n;
        shipment.trackingNumber = u"TRV-2025-"_s + n;
        shipment.customerName = u"منى أحمد "_s + n;
        shipment.customerPhone = u"+2010012"_s + n;
        shipment.customerAddress = u"١٢ شارع النيل، الدقي"_s;
        shipment.customerCity = u"الجيزة"_s;
        shipment.courierId = u"c-4"_s;
        shipment.courierName = u"هاني عادل"_s;
        shipment.amountToCollect = 1250.5 + row;
        shipment.shippingCost = 45;
        shipment.weight = 1.5;
        shipment.serviceType = u"standard"_s;
        shipment.adminNotes = u"Contents: ملابس"_s;
        shipment.createdAt = QDateTime(QDate(2025, 3, 1), QTime(10, 0), Qt::UTC);
        shipments.append(shipment);
    }
    return shipments;
}

struct Totals {
    double seconds = 0;
    long rows = 0;
    // Zero when nothing was timed, which avoids a division by zero.
    double rowsPerSecond() const { return seconds > 0 ? double(rows) / seconds : 0; }
};
Totals readTotals;
Totals exportTotals;

void BM_ReadWorkbook(benchmark::State& state) {
    const QByteArray& bytes = workbookBytes();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const tarvo::Workbook book = tarvo::decodeExcelLenient(bytes);
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        // Rows are counted from the decoded sheets after the clock has been read, so the rate also
        // fits a supplied file of another size or with several sheets.
        for (const tarvo::Sheet& sheet : book.sheets()) readTotals.rows += sheet.rowCount();
        readTotals.seconds += seconds;
    }
}

void BM_ExportShipments(benchmark::State& state) {
    const QList<tarvo::Shipment> shipments = benchShipments();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Covers both steps, turning shipments into a workbook and encoding it to bytes.
        benchmark::DoNotOptimize(tarvo::encodeExcelExport(tarvo::shipmentsWorkbook(shipments), {.rightToLeft = true}));
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        // Counts shipments, not sheet rows, so a header would not raise the rate.
        exportTotals.rows += shipments.size();
        exportTotals.seconds += seconds;
    }
}

BENCHMARK(BM_ReadWorkbook)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
// Five runs of 10,000 shipments, so the printed rate averages over 50,000.
BENCHMARK(BM_ExportShipments)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    // Skipped when a filter left the benchmark out, or when no rows were decoded.
    if (readTotals.rows) std::printf("reading a workbook: %.0f rows per second\n", readTotals.rowsPerSecond());
    if (exportTotals.rows) std::printf("exporting shipments: %.0f rows per second\n", exportTotals.rowsPerSecond());
    return 0;
}
