// An uploaded shipments workbook as the reader sees it after decoding: any texts under the titles of
// either layout, with products and regions sheets. Reading never fails, every row keeps its sheet,
// every issue names a row after the header, and the valid rows are rows of the result. The first byte
// picks the layout; the rest is sheets split by form feeds, rows by line feeds and cells by tabs.
#include "core/spreadsheets/workbook.h"
#include "features/shipment/data/models/intake/bulk_upload_parse_result.h"
#include "features/shipment_intake/data/services/bulk_upload_service.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

#include <QtCore/QStringList>

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

QList<CellValue> fuzzedHeaders(size_t layout) {
    if (layout == 1) {
        QList<CellValue> customer(29, u"-"_s);
        customer[3] = u"اسم المرسل اليه"_s;
        customer[17] = u"نوع التحصيل"_s;
        customer[20] = u"رقم البوليصة"_s;
        customer[28] = u"فتح الطرد"_s;
        return customer;
    }
    if (layout == 2)
        return {u"Waybill"_s,     u"Customer Name"_s, u"Mobile"_s, u"City / Region"_s, u"Area / Zone"_s, u"Address"_s,
                u"COD Amount"_s,  u"Weight"_s,        u"Service Type"_s, u"Partial Delivery"_s, u"Notes"_s,
                u"Latitude"_s,    u"Longitude"_s,     u"Reference"_s,    u"Contents"_s,       u"Pieces"_s};
    return {};  // the first line of the input is the header row
}

void fillSheet(Sheet& sheet, const QString& text, const QList<CellValue>& headers) {
    if (!headers.isEmpty()) sheet.appendRow(headers);
    for (const QString& line : text.split(u'\n')) {
        QList<CellValue> cells;
        for (const QString& cell : line.split(u'\t')) cells << cell;
        sheet.appendRow(cells);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t layout = input.choice(3);
    const QStringList parts = QString::fromUtf8(input.rest()).split(u'\f');
    Workbook book;
    const QStringList names{book.sheets().front().name(), u"Products"_s, u"Regions"_s, u"Second"_s};
    for (qsizetype index = 0; index < parts.size() && index < names.size(); ++index)
        fillSheet(book.sheet(names[index]), parts[index], index == 0 || index == 3 ? fuzzedHeaders(layout) : QList<CellValue>{});

    const BulkUploadParseResult result = BulkUploadService().parseWorkbook(book);
    fuzz::require(result.rows.size() == result.rowSheets.size(), "every row keeps its sheet");
    for (const auto& issue : result.issues)
        fuzz::require(!issue.rowNumber || *issue.rowNumber >= 2, "issues name rows after the header");
    for (const Json& row : result.validShipments())
        fuzz::require(result.rows.contains(row), "valid rows are rows of the result");
    return 0;
}
