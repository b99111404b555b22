// Rows per second for reading and checking a 10,000-row upload workbook: 5,000 rows of the generic
// layout, 5,000 of the customer sheet and a products sheet with an item for every generic row. Then the
// cost estimate of 500 rows against a loopback backend that answers each quote after 20 ms, with the
// longest time the event loop went without turning meanwhile (the window must stay responsive).
#include "build_kind.h"
#include "core/spreadsheets/excel_export.h"
#include "core/spreadsheets/workbook.h"
#include "features/shipment/data/models/intake/bulk_upload_parse_result.h"
#include "features/shipment_intake/data/services/bulk_upload_cost_estimate.h"
#include "features/shipment_intake/data/services/bulk_upload_service.h"
#include "framework/async/wait_for_task.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Used for both layouts, which makes 10,000 shipment rows; the products sheet adds 5,000 item rows
// to them.
constexpr int uploadRowsPerLayout = 5000;

tarvo::Workbook uploadWorkbook() {
    tarvo::Workbook book;
    // Takes the sheet that a new workbook already has, by its own name, so the generic layout
    // comes first in the book.
    tarvo::Sheet& generic = book.sheet(book.sheets().front().name());
    generic.appendRow({u"رقم البوليصة"_s, u"اسم العميل"_s, u"رقم الموبايل"_s, u"المحافظة"_s, u"المنطقة"_s,
                       u"العنوان"_s, u"قيمة التحصيل"_s, u"الوزن"_s, u"الخدمة"_s, u"تسليم جزئي"_s, u"ملاحظات"_s,
                       u"رقم المرجع"_s, u"محتوى الشحنة"_s, u"عدد القطع"_s});
    tarvo::Sheet& products = book.sheet(u"المنتجات"_s);
    products.appendRow({u"رقم الشحنة"_s, u"كود المنتج"_s, u"كمية المنتج"_s, u"السعر"_s});
    for (int row = 0; row < uploadRowsPerLayout; ++row) {
        const QString n = QString::number(row);
        // The values follow the 14 headers by position. Text cells with Arabic-Indic digits and a
        // decimal comma stand beside true number cells. Padding to 4 digits gives every phone 11
        // digits: row 7 ends in 0007.
        generic.appendRow({u"G-"_s + n, u"منى أحمد "_s + n, u"٠١٠١٢٣٤"_s + n.rightJustified(4, u'0'), u"القاهرة"_s,
                           u"غير واضح"_s, u"١٢ شارع النيل "_s + n, u"١٢٥٠,٥"_s, 1.5, u"standard"_s, u"لا"_s,
                           u"اتصل قبل الوصول"_s, u"ORD-"_s + n, u"ملابس"_s, qint64(row % 5 + 1)});
        // Carries the same G- number as the generic row made in this pass, which ties the item to
        // its shipment.
        products.appendRow({u"G-"_s + n, u"SKU-"_s + n, qint64(2), 99.5});
    }
    tarvo::Sheet& customer = book.sheet(u"customer"_s);
    // 29 columns, indexes 0 to 28. Only four get a real heading; the rest hold a dash.
    QList<tarvo::CellValue> headers(29, u"-"_s);
    headers[3] = u"اسم المرسل اليه"_s;
    headers[17] = u"نوع التحصيل"_s;
    headers[20] = u"رقم البوليصة"_s;
    headers[28] = u"فتح الطرد"_s;
    customer.appendRow(headers);
    for (int row = 0; row < uploadRowsPerLayout; ++row) {
        const QString n = QString::number(row);
        // As wide as the header row, since index 28 is written below. Cells not set stay empty.
        QList<tarvo::CellValue> cells(29);
        cells[1] = u"سريع"_s;
        cells[2] = u"FDP"_s;
        cells[3] = u"هاني عادل "_s + n;
        cells[4] = u"الجيزة"_s;
        cells[5] = u"غير واضح"_s;
        cells[6] = u"0101234"_s + n.rightJustified(4, u'0');
        cells[9] = u"شارع الهرم "_s + n;
        cells[13] = qint64(1);
        cells[15] = 300.0;
        cells[16] = u"INCLD"_s;
        cells[17] = u"COLC"_s;
        // The C- prefix keeps these waybill numbers apart from the G- numbers of the generic
        // sheet.
        cells[20] = u"C-"_s + n;
        cells[28] = u"Y"_s;
        customer.appendRow(cells);
    }
    return book;
}

// Both are summed over all iterations, so main prints an overall rate and not that of the last
// run.
double uploadSeconds = 0;
long uploadRows = 0;

void BM_ReadUploadWorkbook(benchmark::State& state) {
    // Built and encoded once, before any timing, so only the reading is measured.
    static const QByteArray bytes = tarvo::encodeExcelExport(uploadWorkbook(), {.rightToLeft = true});
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const tarvo::BulkUploadParseResult result = tarvo::BulkUploadService().parseExcelFileDetailed(bytes);
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        // Counts the rows that the parse returned, not those written to the workbook.
        uploadRows += result.rows.size();
        uploadSeconds += seconds;
    }
}

BENCHMARK(BM_ReadUploadWorkbook)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Quoted strictly one after another, 500 rows would take at least 500 x 20 ms = 10 s; a shorter
// time means that several quotes were under way together.
constexpr int estimateRows = 500;
constexpr int quoteDelayMs = 20;

// Answers the waybill look-up at once and every quote after the delay.
tarvo::bench::LoopbackAnswer quoteAnswer(const tarvo::bench::LoopbackRequest& request) {
    if (request.path == "/api/v1/pricing/quote") return {R"({"data":{"final_cost":40}})", 200, quoteDelayMs};
    // The empty list reports none of the waybill numbers as already existing.
    return {R"({"data":{"existing":[]}})"};
}

double estimateSeconds = 0;
// Keeps the longest block of any iteration, while estimateSeconds is replaced each time.
qint64 longestBlockMs = 0;

void BM_EstimateUploadCosts(benchmark::State& state) {
    tarvo::bench::LoopbackBackend backend(quoteAnswer);
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    tarvo::BulkUploadParseResult read;
    // The rows are made directly, without a workbook. Numbering starts at 2, as if a header were
    // row 1: row 0 becomes 2 with W-0, and row 499 becomes 501 with W-499.
    for (int row = 0; row < estimateRows; ++row)
        read.rows << tarvo::Json{{"_row_number", row + 2}, {"zone_id", "Cairo"}, {"goods_value", 100.0},
                                 {"tracking_number", "W-" + std::to_string(row)}};
    // The zone's name is the same "Cairo" that the rows carry as zone_id. Its base cost of 30
    // differs from the quoted 40, so the two can be told apart in a result.
    const QList<tarvo::Zone> zones{{.id = 1, .name = u"Cairo"_s, .baseCost = 30}};
    for (auto _ : state) {
        tarvo::bench::UiTurnGaps turns;
        QElapsedTimer timer;
        timer.start();
        // Started before the call, so work done ahead of the first quote counts towards the
        // longest block.
        turns.start();
        const tarvo::BulkUploadParseResult priced =
            tarvo::waitForTask(tarvo::bulkupload::calculateUploadCosts(read, zones, u"m1"_s));
        const double seconds = timer.nsecsElapsed() / 1e9;
        turns.stop();
        longestBlockMs = std::max(longestBlockMs, turns.longestMs());
        benchmark::DoNotOptimize(priced.rows.size());
        state.SetIterationTime(seconds);
        estimateSeconds = seconds;
    }
}

BENCHMARK(BM_EstimateUploadCosts)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // No widgets are used here, so a QCoreApplication is enough and no display platform has to be
    // set.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    // 50,000 rows read in 2.5 s, for example, print as 20000 rows per second.
    if (uploadRows && uploadSeconds > 0)
        std::printf("reading and checking an upload: %.0f rows per second\n", double(uploadRows) / uploadSeconds);
    // The time stays at 0 when the estimate was filtered out, and its line is then left out.
    if (estimateSeconds > 0)
        std::printf("estimating %d rows, each quote answered after %d ms: %.1f s, longest event-loop block %lld ms\n",
                    estimateRows, quoteDelayMs, estimateSeconds, static_cast<long long>(longestBlockMs));
    return 0;
}
