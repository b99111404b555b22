// Rows per second for reading and checking a 10,000-row upload workbook: 5,000 rows of the generic
// layout, 5,000 of the customer sheet and a products sheet with an item for every generic row.
#include "build_kind.h"
#include "core/spreadsheets/excel_export.h"
#include "core/spreadsheets/workbook.h"
#include "features/shipment/data/models/bulk_upload_parse_result.h"
#include "features/shipment/data/services/bulk_upload_service.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <cstdio>

namespace {

constexpr int uploadRowsPerLayout = 5000;

tarvo::Workbook uploadWorkbook() {
    tarvo::Workbook book;
    tarvo::Sheet& generic = book.sheet(book.sheets().front().name());
    generic.appendRow({u"رقم البوليصة"_s, u"اسم العميل"_s, u"رقم الموبايل"_s, u"المحافظة"_s, u"المنطقة"_s,
                       u"العنوان"_s, u"قيمة التحصيل"_s, u"الوزن"_s, u"الخدمة"_s, u"تسليم جزئي"_s, u"ملاحظات"_s,
                       u"رقم المرجع"_s, u"محتوى الشحنة"_s, u"عدد القطع"_s});
    tarvo::Sheet& products = book.sheet(u"المنتجات"_s);
    products.appendRow({u"رقم الشحنة"_s, u"كود المنتج"_s, u"كمية المنتج"_s, u"السعر"_s});
    for (int row = 0; row < uploadRowsPerLayout; ++row) {
        const QString n = QString::number(row);
        generic.appendRow({u"G-"_s + n, u"منى أحمد "_s + n, u"٠١٠١٢٣٤"_s + n.rightJustified(4, u'0'), u"القاهرة"_s,
                           u"غير واضح"_s, u"١٢ شارع النيل "_s + n, u"١٢٥٠,٥"_s, 1.5, u"standard"_s, u"لا"_s,
                           u"اتصل قبل الوصول"_s, u"ORD-"_s + n, u"ملابس"_s, qint64(row % 5 + 1)});
        products.appendRow({u"G-"_s + n, u"SKU-"_s + n, qint64(2), 99.5});
    }
    tarvo::Sheet& customer = book.sheet(u"customer"_s);
    QList<tarvo::CellValue> headers(29, u"-"_s);
    headers[3] = u"اسم المرسل اليه"_s;
    headers[17] = u"نوع التحصيل"_s;
    headers[20] = u"رقم البوليصة"_s;
    headers[28] = u"فتح الطرد"_s;
    customer.appendRow(headers);
    for (int row = 0; row < uploadRowsPerLayout; ++row) {
        const QString n = QString::number(row);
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
        cells[20] = u"C-"_s + n;
        cells[28] = u"Y"_s;
        customer.appendRow(cells);
    }
    return book;
}

double uploadSeconds = 0;
long uploadRows = 0;

void BM_ReadUploadWorkbook(benchmark::State& state) {
    static const QByteArray bytes = tarvo::encodeExcelExport(uploadWorkbook(), {.rightToLeft = true});
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const tarvo::BulkUploadParseResult result = tarvo::BulkUploadService().parseExcelFileDetailed(bytes);
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        uploadRows += result.rows.size();
        uploadSeconds += seconds;
    }
}

BENCHMARK(BM_ReadUploadWorkbook)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    if (uploadRows && uploadSeconds > 0)
        std::printf("reading and checking an upload: %.0f rows per second\n", double(uploadRows) / uploadSeconds);
    return 0;
}
