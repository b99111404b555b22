// An uploaded workbook: it reads, or fails with a workbook read error, and nothing it holds breaks the
// sheet bounds. The first byte picks what the rest is: a whole file, or one part of a small workbook
// (a sheet, the shared texts, the styles, the workbook part or its relationships), so the XML readers
// see well-formed archives.
#include "core/spreadsheets/excel_lenient.h"
#include "core/spreadsheets/workbook_read_error.h"
#include "core/spreadsheets/zip_archive.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

#include <QtCore/QByteArray>

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

QList<ZipEntry> fuzzedWorkbookParts() {
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    return {
        {u"_rels/.rels"_s, "<Relationships><Relationship Id=\"r\" Type=\"" + rel +
                               "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {u"xl/workbook.xml"_s, "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + rel +
                                   "\"><sheets><sheet name=\"s\" r:id=\"rId1\"/></sheets></workbook>"},
        {u"xl/_rels/workbook.xml.rels"_s, "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel +
                                              "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                                              "<Relationship Id=\"rId2\" Type=\"" +
                                              rel +
                                              "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                                              "<Relationship Id=\"rId3\" Type=\"" +
                                              rel + "/styles\" Target=\"styles.xml\"/></Relationships>"},
        {u"xl/worksheets/sheet1.xml"_s,
         "<worksheet xmlns=\"" + main +
             "\"><sheetData><row r=\"1\"><c r=\"A1\" "
             "t=\"s\"><v>0</v></c><c r=\"B1\" s=\"1\"><v>45726</v></c></row></sheetData></worksheet>"},
        {u"xl/sharedStrings.xml"_s, "<sst xmlns=\"" + main + "\"><si><t>a</t></si></sst>"},
        {u"xl/styles.xml"_s, "<styleSheet xmlns=\"" + main +
                                 "\"><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>"
                                 "</cellXfs></styleSheet>"},
    };
}

QByteArray fuzzedFile(FuzzInput& input) {
    const size_t choice = input.choice(7);
    if (choice == 0) return input.rest();
    const QString replaced[] = {u"xl/worksheets/sheet1.xml"_s, u"xl/sharedStrings.xml"_s,       u"xl/styles.xml"_s,
                                u"xl/workbook.xml"_s,          u"xl/_rels/workbook.xml.rels"_s, u"_rels/.rels"_s};
    QList<ZipEntry> parts = fuzzedWorkbookParts();
    for (ZipEntry& part : parts)
        if (part.name == replaced[choice - 1]) part.data = input.rest();
    return writeZipArchive(parts).value_or(QByteArray());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const QByteArray file = fuzzedFile(input);
    try {
        const Workbook book = decodeExcelLenient(file);
        for (const Sheet& sheet : book.sheets()) {
            fuzz::require(sheet.rowCount() <= 1048576, "rows stay within the sheet");
            for (const SheetRow& row : sheet.rows())
                fuzz::require(row.cellCount() <= 16384, "cells stay within the sheet");
        }
    } catch (const WorkbookReadError&) {
        return 0;
    }
    return 0;
}
