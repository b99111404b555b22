/*
 * Turns the bytes of an .xlsx file into a Workbook, with one WorkbookBudget shared by the steps.
 * Compound files are refused first, then the package lists the parts, the shared texts and date
 * styles are loaded, and the sheets are read in package order. Texts and styles must come before
 * the sheets, whose cells refer to them by index.
 */
#include "core/spreadsheets/xlsx_reader.h"

#include "core/spreadsheets/workbook_budget.h"
#include "core/spreadsheets/workbook_read_error.h"
#include "core/spreadsheets/xlsx_package.h"
#include "core/spreadsheets/xlsx_sheet_reader.h"
#include "core/spreadsheets/zip_archive.h"

#include <QtCore/QStringEncoder>

namespace tarvo {

namespace {

using Reason = WorkbookReadError::Reason;

// Password-protected workbooks (and the older .xls format) come as a compound file, not as an archive.
void refuseCompoundFile(const QByteArray& bytes) {
    static const QByteArray signature = QByteArray::fromHex("D0CF11E0A1B11AE1");
    if (!bytes.startsWith(signature)) return;
    // The directory of a compound file names its streams in UTF-16.
    static const QByteArray encryptedStream = QStringEncoder(QStringEncoder::Utf16LE).encode(u"EncryptedPackage"_s);
    // Both kinds of compound file share the signature, so the encrypted stream name has to be
    // looked for before the .xls answer is given.
    if (bytes.contains(encryptedStream)) throw WorkbookReadError(Reason::encrypted, {});
    throw WorkbookReadError(Reason::notAWorkbook, u"it is in the older .xls format"_s);
}

}  // namespace

Workbook readXlsxWorkbook(const QByteArray& bytes, const WorkbookLimits& limits,
                          const WorkbookReadCancellation* cancellation) {
    WorkbookBudget budget(limits, cancellation);
    budget.throwIfCancelled();
    refuseCompoundFile(bytes);
    ZipReader archive(bytes, limits);
    const XlsxPackage package = readXlsxPackage(archive, budget);
    QStringList sharedStrings;
    if (package.sharedStringsPart)
        sharedStrings = readXlsxSharedStrings(*archive.read(*package.sharedStringsPart), budget);
    const QList<bool> dateStyles = readXlsxDateStyles(archive, package.stylesPart, budget);
    // The context refers to sharedStrings, dateStyles and budget without copying them, so all
    // three must outlive the loop.
    XlsxCellContext context{sharedStrings, dateStyles, package.date1904, budget};
    std::deque<Sheet> sheets;
    for (const XlsxPackage::SheetPart& part : package.sheets) {
        budget.throwIfCancelled();
        sheets.push_back(readXlsxSheet(part.name, *archive.read(part.part), context));
    }
    return Workbook::ofSheets(std::move(sheets));
}

}  // namespace tarvo
