// A carrier's statement file as a shop receives it, read as text or as a workbook, and the columns,
// statuses, amounts and rows made from it: nothing crashes or hangs, a sheet's rows are all as wide as its
// header with their cells trimmed and numbers rising, amounts are finite, and every row sent carries a
// key or a phone and a known outcome. The first byte picks the kind of file (a text file, any bytes as a
// workbook, or a workbook whose sheet is the rest); the rest is the file.
#include "core/spreadsheets/workbook.h"
#include "core/spreadsheets/workbook_limits.h"
#include "core/spreadsheets/workbook_read_error.h"
#include "core/spreadsheets/xlsx_writer.h"
#include "core/spreadsheets/zip_archive.h"
#include "features/seller/data/services/carrier_sheet_reader.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

#include <cmath>

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

void checkSheet(const CarrierSheet& sheet) {
    fuzz::require(!sheet.rows().isEmpty(), "a sheet has a data row");
    fuzz::require(sheet.rows().size() == sheet.rowNumbers().size(), "each row has its number");
    int last = 0;
    for (qsizetype at = 0; at < sheet.rows().size(); ++at) {
        const QStringList& row = sheet.rows()[at];
        fuzz::require(row.size() == sheet.header().size(), "a row is as wide as the header");
        for (const QString& cell : row) fuzz::require(cell == cell.trimmed(), "cells are trimmed");
        fuzz::require(sheet.rowNumbers()[at] > last, "row numbers rise");
        last = sheet.rowNumbers()[at];
    }
    const CarrierSheetColumns columns = CarrierSheetReader::detect(sheet.header());
    fuzz::require(!columns.ownAwb, "this system's waybill is never guessed");
    QHash<QString, CarrierOutcome> choices;
    for (const auto& [status, count] : CarrierSheetReader::statuses(sheet, columns.status)) {
        fuzz::require(count > 0 && !status.isEmpty(), "a status is counted once it is written");
        choices.insert(status, CarrierSheetReader::classify(status));
    }
    for (const SellerStatementRow& row : CarrierSheetReader::rows(sheet, columns, CarrierOutcome::delivered, choices)) {
        fuzz::require(!row.keys.isEmpty() || row.phone, "a row carries a key or a phone");
        fuzz::require(row.outcome == u"delivered" || row.outcome == u"returned" || row.outcome == u"other",
                      "the outcome is one of three");
        if (row.collected) fuzz::require(std::isfinite(*row.collected) && *row.collected >= 0, "collected is finite");
        if (row.fee) fuzz::require(std::isfinite(*row.fee) && *row.fee >= 0, "a fee is finite");
        if (row.statusText) fuzz::require(row.statusText->size() <= 190, "a status text is cut");
        (void)row.toJson().dump();
    }
    for (int column = -1; column <= sheet.header().size(); ++column)
        fuzz::require(sheet.sample(column).size() <= 3, "at most three examples");
}

// A one-sheet workbook whose worksheet part is `sheetXml`.
QByteArray workbookWithSheet(const QByteArray& sheetXml) {
    static const QList<ZipEntry> parts = [] {
        Workbook workbook;
        workbook.sheet(u"Sheet1"_s).appendRow({u"AWB"_s, u"Status"_s, u"COD"_s});
        ZipReader reader(writeXlsxWorkbook(workbook), WorkbookLimits{});
        return reader.readAll();
    }();
    QList<ZipEntry> entries = parts;
    for (ZipEntry& entry : entries)
        if (entry.name == u"xl/worksheets/sheet1.xml") entry.data = sheetXml;
    return writeZipArchive(entries).value_or(QByteArray());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t kind = input.choice(3);
    const QByteArray bytes = input.rest();
    const QByteArray file = kind == 2 ? workbookWithSheet(bytes) : bytes;
    try {
        for (const CarrierSheet& sheet : CarrierSheetReader::read(file, kind == 0 ? u"sheet.csv"_s : u"sheet.xlsx"_s))
            checkSheet(sheet);
    } catch (const WorkbookReadError&) {
        // A workbook that cannot be decoded is refused; the page says so.
    }
    const QString asText = QString::fromUtf8(bytes.left(200));
    if (const std::optional<double> amount = CarrierSheetReader::money(asText))
        fuzz::require(std::isfinite(*amount), "an amount is finite");
    (void)CarrierSheetReader::classify(asText);
    (void)CarrierSheetReader::normalizeHeader(asText);
    return 0;
}
