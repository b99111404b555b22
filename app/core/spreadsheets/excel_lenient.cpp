/*
 * Reads a workbook and, if that fails, retries once on a repaired copy. The repair unzips the
 * bytes, fixes workbook relationship targets and empty typed cells as text, and zips the entries
 * again only if something changed. The caller's bytes are left untouched.
 */
#include "core/spreadsheets/excel_lenient.h"

#include "core/spreadsheets/workbook_read_cancellation.h"
#include "core/spreadsheets/workbook_read_error.h"
#include "core/spreadsheets/xlsx_reader.h"
#include "core/spreadsheets/zip_archive.h"

#include <QtCore/QRegularExpression>

namespace tarvo {

namespace {

// Relative targets resolve against the workbook's folder, xl/, so "/xl/worksheets/sheet1.xml"
// becomes "worksheets/sheet1.xml" and names the same part.
QString absoluteTargetsMadeRelative(QString relations) { return relations.replace(u"Target=\"/xl/"_s, u"Target=\""_s); }

QString emptyTypedCellsMadePlain(const QString& sheet) {
    // Matches a cell that declares a type but has no content; the two groups hold the attributes
    // around the type. Thus <c r="B2" t="s" s="3"/> becomes <c r="B2" s="3"/>, keeping its style.
    static const QRegularExpression emptyTypedCell(
        u"<c([^>]*?)\\s+t=\"(?:inlineStr|s|str|e|b)\"([^>]*?)\\s*(?:/>|>\\s*</c>)"_s);
    QString repaired;
    // End of the last match in the source; text between matches is copied verbatim from here.
    qsizetype copied = 0;
    QRegularExpressionMatchIterator matches = emptyTypedCell.globalMatch(sheet);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        repaired += QStringView(sheet).mid(copied, match.capturedStart() - copied);
        repaired += u"<c"_s;
        repaired += match.capturedView(1);
        repaired += match.capturedView(2);
        repaired += u"/>"_s;
        copied = match.capturedEnd();
    }
    // A match can't be empty, so zero means there was none.
    if (copied == 0) return sheet;
    repaired += QStringView(sheet).mid(copied);
    return repaired;
}

// The repaired text of an entry, when a repair changed it.
std::optional<QByteArray> repairedEntry(const ZipEntry& entry) {
    const bool relations = entry.name == u"xl/_rels/workbook.xml.rels";
    const bool sheet = entry.name.startsWith(u"xl/worksheets/"_s) && entry.name.endsWith(u".xml"_s);
    if (entry.isDirectory || (!relations && !sheet)) return std::nullopt;
    const QString decoded = QString::fromUtf8(entry.data);  // malformed bytes become replacement characters
    const QString repaired = relations ? absoluteTargetsMadeRelative(decoded) : emptyTypedCellsMadePlain(decoded);
    // Compared with the decoded text, not the raw bytes, so malformed UTF-8 alone doesn't count as
    // a repair.
    if (repaired == decoded) return std::nullopt;
    return repaired.toUtf8();
}

}  // namespace

std::optional<QByteArray> repairedWorkbookBytes(const QByteArray& bytes) {
    QList<ZipEntry> entries;
    try {
        ZipReader archive(bytes, WorkbookLimits{});
        entries = archive.readAll();
    } catch (const WorkbookReadError&) {
        return std::nullopt;
    }
    bool repaired = false;
    for (ZipEntry& entry : entries) {
        if (std::optional<QByteArray> text = repairedEntry(entry)) {
            entry.data = std::move(*text);
            repaired = true;
        }
    }
    // An empty result tells the caller that a second read would meet the same content.
    if (!repaired) return std::nullopt;
    return writeZipArchive(entries);
}

Workbook decodeExcelLenient(const QByteArray& bytes, const WorkbookReadCancellation* cancellation) {
    try {
        return readXlsxWorkbook(bytes, {}, cancellation);
    } catch (const WorkbookReadCancelled&) {
        // This handler must come first, so that a cancelled read isn't taken for a damaged file
        // and started again.
        throw;
    } catch (const std::exception&) {
        // Kept so that the caller sees the original failure when no repair applies; an error from
        // the second read propagates as itself.
        const std::exception_ptr firstError = std::current_exception();
        const std::optional<QByteArray> repaired = repairedWorkbookBytes(bytes);
        if (!repaired) std::rethrow_exception(firstError);
        return readXlsxWorkbook(*repaired, {}, cancellation);
    }
}

}  // namespace tarvo
