/*
 * Turns a workbook into .xlsx bytes in two stages: the writer produces an archive, then a patch
 * pass reads all its entries into memory, rewrites some of them and zips the result again. Facts
 * that span several parts, namely whether the drawing has content and which sheets refer to it,
 * are gathered before any entry is rewritten. They decide together what happens to the drawing,
 * its relationships and its content type, so that these stay consistent.
 */
#include "core/spreadsheets/excel_export.h"

#include "core/localization/app_locale_registry.h"
#include "core/spreadsheets/workbook_read_error.h"
#include "core/spreadsheets/worksheet_patch.h"
#include "core/spreadsheets/xlsx_writer.h"
#include "core/spreadsheets/xml_tree.h"
#include "core/spreadsheets/zip_archive.h"
#include "core/utils/state_error.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

#include <limits>

namespace tarvo {

namespace {

const QString kDrawingPart = u"xl/drawings/drawing1.xml"_s;
const QString kSheetFolder = u"xl/worksheets/"_s;
const QString kSheetRelationsFolder = u"xl/worksheets/_rels/"_s;

// Our own writer's archive: nothing in it is refused for its size.
constexpr WorkbookLimits kOwnArchiveLimits{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max(),
                                           std::numeric_limits<qint64>::max()};

[[noreturn]] void failArchiveEncoding() { throw StateError(u"Could not encode Excel archive"_s); }

// Parse failures become a StateError that starts with the part's name, which tells the caller
// which entry was at fault.
XmlDocument parsedPart(const ZipEntry& entry) {
    XmlParseResult parsed = parseXmlDocument(entry.data);
    if (!parsed.document) throw StateError(entry.name + u": "_s + parsed.error);
    return std::move(*parsed.document);
}

// Relationship parts lie under the same folder but end in ".rels", so they don't count as sheets.
bool isSheetPart(const QString& name) { return name.startsWith(kSheetFolder) && name.endsWith(u".xml"_s); }

bool drawingCountsAsUsed(const QList<ZipEntry>& entries) {
    // A missing drawing part counts as unused, as does one whose root has no child element.
    for (const ZipEntry& entry : entries)
        if (!entry.isDirectory && entry.name == kDrawingPart) return parsedPart(entry).root.hasChildElement();
    return false;
}

// A sheet's relationships part that names only a drawing is left out with the drawing.
bool isDrawingOnlyRelations(const ZipEntry& entry, const QSet<QString>& sheetsWithDrawing) {
    if (!entry.name.startsWith(kSheetRelationsFolder) || !entry.name.endsWith(u".rels"_s)) return false;
    // Reduces "xl/worksheets/_rels/sheet1.xml.rels" to "sheet1.xml", the form in which the set
    // holds sheet names.
    const QString sheetFile = entry.name.mid(kSheetRelationsFolder.size()).chopped(5);
    if (sheetsWithDrawing.contains(sheetFile)) return false;
    // Hyperlinks and tables are reached through the same part, so it must stay when it names
    // either of them, even if the drawing goes.
    return entry.data.contains("relationships/drawing") && !entry.data.contains("relationships/hyperlink") &&
           !entry.data.contains("relationships/table");
}

QByteArray withoutDrawingOverride(const ZipEntry& entry) {
    XmlDocument types = parsedPart(entry);
    // An override left behind would declare a part that the archive no longer contains. Part names
    // here begin with a slash, unlike zip entry names.
    types.root.removeChildren([](const XmlNode& child) {
        return child.isElement() && child.localName() == u"Override" &&
               child.attribute(u"PartName"_s) == u"/xl/drawings/drawing1.xml";
    });
    return serializeXmlDocument(types);
}

QByteArray normalisedStyles(const ZipEntry& entry) {
    XmlDocument styles = parsedPart(entry);
    styles.root.forEachElement([](XmlNode& element) {
        const QString name = element.localName();
        if (name == u"patternFill" && element.attribute(u"patternType"_s) == u"lightGray") {
            element.setAttribute(u"patternType"_s, u"gray125"_s);
        } else if (name == u"border" && !element.hasChildElement()) {
            // A border without children gets its five sides as empty elements, in the order the
            // spreadsheet schema expects.
            for (const QString& side : {u"left"_s, u"right"_s, u"top"_s, u"bottom"_s, u"diagonal"_s})
                element.children.push_back(XmlNode::element(side));
        } else if (name == u"sz") {
            const std::optional<QString> size = element.attribute(u"val"_s);
            // Only a trailing ".0" is cut: "11.0" becomes "11", while "10.5" stays.
            if (size && size->endsWith(u".0"_s)) element.setAttribute(u"val"_s, size->chopped(2));
        }
    });
    return serializeXmlDocument(styles);
}

std::optional<int> sheetNumber(const QString& partName) {
    // Anchored at the end only, so it works on the full path: "xl/worksheets/sheet12.xml" gives
    // 12. Digits too large for an int give nothing.
    static const QRegularExpression numbered(u"sheet(\\d+)\\.xml$"_s);
    const QRegularExpressionMatch match = numbered.match(partName);
    if (!match.hasMatch()) return std::nullopt;
    bool ok = false;
    const int number = match.captured(1).toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

QByteArray patchedSheet(const ZipEntry& entry, WorksheetPatch patch, const SheetValidations& validations) {
    XmlDocument sheet = parsedPart(entry);
    // A number without an entry in the map yields an empty list, and a part name without a number
    // leaves the patch's own list as passed in.
    if (const std::optional<int> number = sheetNumber(entry.name)) patch.validations = validations.value(*number);
    patchWorksheet(sheet.root, patch);
    return serializeXmlDocument(sheet);
}

}  // namespace

QByteArray patchExcelArchive(const QByteArray& xlsx, bool rightToLeft, const SheetValidations& sheetValidations) {
    QList<ZipEntry> entries;
    try {
        ZipReader reader(xlsx, kOwnArchiveLimits);
        entries = reader.readAll();
    } catch (const WorkbookReadError&) {
        // Read and write failures of the archive surface as the same StateError, so callers don't
        // meet the reader's exception type.
        failArchiveEncoding();
    }

    // Settled before the loop below, since an entry such as the content types may come ahead of
    // the sheets and the drawing it depends on.
    const bool drawingUsed = drawingCountsAsUsed(entries);
    QSet<QString> sheetsWithDrawing;
    if (drawingUsed)
        for (const ZipEntry& entry : entries)
            if (!entry.isDirectory && isSheetPart(entry.name) && entry.data.contains("<drawing"))
                sheetsWithDrawing.insert(entry.name.section(u'/', -1));
    // A drawing with content is still dropped when no sheet refers to it.
    const bool dropDrawing = !drawingUsed || sheetsWithDrawing.isEmpty();

    QList<ZipEntry> patched;
    // Entries keep their order and the first matching branch decides. Relationship parts that
    // aren't drawing-only reach the last branch and are copied unchanged.
    for (const ZipEntry& entry : entries) {
        if (entry.isDirectory) {
            patched.append(entry);
        } else if (entry.name == kDrawingPart) {
            if (!dropDrawing) patched.append(entry);
        } else if (isDrawingOnlyRelations(entry, sheetsWithDrawing)) {
            continue;
        } else if (entry.name == u"[Content_Types].xml" && dropDrawing) {
            patched.append({entry.name, withoutDrawingOverride(entry), false});
        } else if (entry.name == u"xl/styles.xml") {
            patched.append({entry.name, normalisedStyles(entry), false});
        } else if (isSheetPart(entry.name)) {
            patched.append({entry.name, patchedSheet(entry, {drawingUsed, rightToLeft, {}}, sheetValidations), false});
        } else {
            patched.append(entry);
        }
    }
    std::optional<QByteArray> bytes = writeZipArchive(patched);
    if (!bytes) failArchiveEncoding();
    return *bytes;
}

QByteArray encodeExcelExport(const Workbook& workbook, const ExcelExportOptions& options) {
    const QByteArray written = writeXlsxWorkbook(workbook);
    // An explicit direction wins; the interface language is consulted only for the default.
    const bool rightToLeft = options.rightToLeft.value_or(!AppLocaleRegistry::isEn());
    return patchExcelArchive(written, rightToLeft, options.sheetValidations);
}

}  // namespace tarvo
