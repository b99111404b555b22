/*
 * Finds the parts of a workbook inside an opened archive by following relationships, with the
 * usual names as a fallback for the workbook, shared texts and styles. readXlsxPackage goes from
 * the package root to the workbook part, and from there through the relationship ids to each
 * sheet. readXlsxDateStyles takes the styles part found that way and tells which cell styles show
 * a number as a date or time. A sheet without its part ends the read with an error, while absent
 * shared texts or styles are simply reported as none.
 */
#include "core/spreadsheets/xlsx_package.h"

#include "core/spreadsheets/workbook_budget.h"
#include "core/spreadsheets/workbook_read_error.h"
#include "core/spreadsheets/xml_scanner.h"
#include "core/spreadsheets/xml_tree.h"
#include "core/spreadsheets/zip_archive.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>

namespace tarvo {

namespace {

using Reason = WorkbookReadError::Reason;

struct Relationship {
    QString type;
    QString target;  // resolved to an archive entry name
};

// Only these small parts are held whole; the sheets, shared texts and styles are scanned as they are read.
XmlNode parsedPackagePart(ZipReader& archive, const QString& part, const WorkbookBudget& budget) {
    const std::optional<QByteArray> bytes = archive.read(part);
    if (!bytes) throw WorkbookReadError(Reason::damaged, part + u" is missing"_s);
    XmlParseResult parsed =
        parseXmlDocument(*bytes, {.maxDepth = workbookXmlDepthLimit, .maxNodes = budget.treeNodesPerPart()});
    // Running into a limit is reported as too large, so it is not mistaken for broken XML.
    if (!parsed.document)
        throw WorkbookReadError(parsed.overLimit ? Reason::tooLarge : Reason::damaged, part + u": "_s + parsed.error);
    return std::move(parsed.document->root);
}

// A target is relative to the folder of the part that names it, or absolute from the package root.
QString resolvedTarget(const QString& sourceFolder, const QString& target) {
    // From the folder "xl/", the target "../media/./a.png" becomes "media/a.png", and
    // "/xl/styles.xml" becomes "xl/styles.xml". A ".." with nothing left to remove is ignored, so
    // the result never climbs above the package root.
    QStringList segments;
    const QString path = target.startsWith(u'/') ? target.mid(1) : sourceFolder + target;
    for (const QString& segment : path.split(u'/', Qt::SkipEmptyParts)) {
        if (segment == u".") continue;
        if (segment == u"..") {
            if (!segments.isEmpty()) segments.removeLast();
            continue;
        }
        segments.append(segment);
    }
    return segments.join(u'/');
}

// Keeps the closing slash, so a name can be appended directly; a part at the root gives an empty
// folder.
QString folderOf(const QString& part) {
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash + 1);
}

QString relationsPartOf(const QString& part) {
    // For example, "xl/workbook.xml" has its relationships in "xl/_rels/workbook.xml.rels".
    return folderOf(part) + u"_rels/"_s + part.mid(folderOf(part).size()) + u".rels"_s;
}

// The relationships of a part by id; none when the part has no relationships part.
QHash<QString, Relationship> relationshipsOf(ZipReader& archive, const QString& part, const WorkbookBudget& budget) {
    QHash<QString, Relationship> relationships;
    // An empty part name stands for the package itself, whose relationships name the workbook
    // part.
    const QString relationsPart = part.isEmpty() ? u"_rels/.rels"_s : relationsPartOf(part);
    if (!archive.contains(relationsPart)) return relationships;
    XmlNode root = parsedPackagePart(archive, relationsPart, budget);
    const QString folder = folderOf(part);
    for (const XmlNode& child : root.children) {
        if (!child.isElement() || child.localName() != u"Relationship") continue;
        // An external target lies outside the archive and must not be resolved as an entry name.
        if (child.attribute(u"TargetMode"_s) == u"External") continue;
        // When an id is repeated, the last entry replaces the earlier ones.
        relationships.insert(child.attribute(u"Id"_s).value_or(QString()),
                             {child.attribute(u"Type"_s).value_or(QString()),
                              resolvedTarget(folder, child.attribute(u"Target"_s).value_or(QString()))});
    }
    return relationships;
}

// Compares only the end of the type, because the transitional and strict forms of the format use
// different addresses with the same last segment. Callers pass the leading slash so that the whole
// segment has to match. If several relationships fit, the hash order decides which is returned.
std::optional<QString> targetOfType(const QHash<QString, Relationship>& relationships, const QString& typeEnd) {
    for (const Relationship& relationship : relationships)
        if (relationship.type.endsWith(typeEnd)) return relationship.target;
    return std::nullopt;
}

// The relationship id of a sheet entry, whatever prefix its namespace has.
QString relationshipIdOf(const XmlNode& sheet) {
    // The colon matters: "r:id" fits, while the sheet's own "sheetId" does not.
    for (const XmlAttribute& attribute : sheet.attributes)
        if (attribute.name.endsWith(u":id"_s)) return attribute.value;
    return {};
}

// Prefers the part a relationship names, then the usual name; a relationship pointing to an absent
// entry does not rule out the fallback.
std::optional<QString> existingPart(ZipReader& archive, std::optional<QString> named, const QString& usual) {
    if (named && archive.contains(*named)) return named;
    if (archive.contains(usual)) return usual;
    return std::nullopt;
}

}  // namespace

XlsxPackage readXlsxPackage(ZipReader& archive, const WorkbookBudget& budget) {
    const QString workbookPart =
        targetOfType(relationshipsOf(archive, {}, budget), u"/officeDocument"_s).value_or(u"xl/workbook.xml"_s);
    // Checked before parsing, since parsedPackagePart would report an absent part as damage
    // instead of as a file that is no workbook.
    if (!archive.contains(workbookPart)) throw WorkbookReadError(Reason::notAWorkbook, u"it holds no workbook"_s);
    const XmlNode workbook = parsedPackagePart(archive, workbookPart, budget);
    const QHash<QString, Relationship> relationships = relationshipsOf(archive, workbookPart, budget);

    XlsxPackage package;
    for (const XmlNode& child : workbook.children) {
        if (!child.isElement()) continue;
        if (child.localName() == u"workbookPr") {
            // XML booleans may be written 1 or true; an absent flag leaves the 1904 date system
            // off.
            const QString flag = child.attribute(u"date1904"_s).value_or(QString()).trimmed().toLower();
            package.date1904 = flag == u"1" || flag == u"true";
        }
        if (child.localName() != u"sheets") continue;
        for (const XmlNode& sheet : child.children) {
            if (!sheet.isElement() || sheet.localName() != u"sheet") continue;
            const auto relationship = relationships.constFind(relationshipIdOf(sheet));
            const QString name = sheet.attribute(u"name"_s).value_or(QString());
            // Throws rather than skipping the sheet, so a caller never takes a partial workbook
            // for the whole one.
            if (relationship == relationships.cend() || !archive.contains(relationship->target))
                throw WorkbookReadError(Reason::damaged, u"the part of sheet \""_s + name + u"\" is missing"_s);
            package.sheets.append({name, relationship->target});
        }
    }
    // The usual names are looked for beside the workbook part: "xl/workbook.xml" leads to
    // "xl/sharedStrings.xml".
    const QString folder = folderOf(workbookPart);
    package.sharedStringsPart =
        existingPart(archive, targetOfType(relationships, u"/sharedStrings"_s), folder + u"sharedStrings.xml"_s);
    package.stylesPart = existingPart(archive, targetOfType(relationships, u"/styles"_s), folder + u"styles.xml"_s);
    return package;
}

bool isDateNumberFormat(int id, const QString& code) {
    // These ids belong to built-in date and time formats, which a styles part need not spell out,
    // so they are settled before the code is looked at.
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    if (code.isEmpty()) return false;
    bool quoted = false;
    // Looks for a date or time letter that is not literal text. "yyyy-mm-dd" answers true at its
    // first y and "[h]:mm" at the bracket, while "[Red]0.00" and a quoted "Day " before a 0 answer
    // false.
    for (qsizetype at = 0; at < code.size(); ++at) {
        const QChar c = code.at(at);
        if (quoted) {
            quoted = c != u'"';
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++at;  // the next character is shown as it is
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', at);
            // A bracket that is never closed leaves the code unreadable from here on, so it counts
            // as no date.
            if (end < 0) return false;
            const QString inside = code.mid(at + 1, end - at - 1).toLower();
            if (inside == u"h" || inside == u"hh" || inside == u"m" || inside == u"mm" || inside == u"s" ||
                inside == u"ss")
                return true;  // elapsed time
            // Jumps to the closing bracket, so the letters of a colour or locale, such as the d in
            // [Red], are not taken for a date.
            at = end;
        } else if (u"yYmMdDhHsS"_s.contains(c)) {
            return true;
        }
    }
    return false;
}

// The result is indexed by an xf's position in cellXfs, the number by which a cell names its
// style. Without a styles part the list is empty, so callers must expect an index beyond its end.
QList<bool> readXlsxDateStyles(ZipReader& archive, const std::optional<QString>& stylesPart, WorkbookBudget& budget) {
    QList<bool> dateStyles;
    if (!stylesPart) return dateStyles;
    const std::optional<QByteArray> bytes = archive.read(*stylesPart);
    if (!bytes) throw WorkbookReadError(Reason::damaged, *stylesPart + u" is missing"_s);
    const QByteArray text = xmlPartAsUtf8(*bytes, *stylesPart);
    // Only the number formats and the cell styles matter: both sit two levels below the root.
    XmlScanner scanner(text, *stylesPart, &budget);
    QHash<int, QString> codes;
    QList<int> styleFormats;
    QByteArrayView list;
    for (XmlScanner::Token token; (token = scanner.next()) != XmlScanner::Token::done;) {
        if (token != XmlScanner::Token::start) continue;
        if (scanner.depth() == 2) {
            // Remembers which list the entries below belong to. An xf also occurs in cellStyleXfs,
            // and counting those would shift the index of every cell style.
            list = scanner.localName();
        } else if (scanner.depth() == 3 && list == "numFmts" && scanner.localName() == "numFmt") {
            codes.insert(scanner.attributeText("numFmtId").toInt(), scanner.attributeText("formatCode"));
        } else if (scanner.depth() == 3 && list == "cellXfs" && scanner.localName() == "xf") {
            // A format id that is no number becomes 0, but the entry is still added, so the styles
            // after it keep their positions.
            styleFormats.append(scanner.attributeText("numFmtId").toInt());
        }
    }
    dateStyles.reserve(styleFormats.size());
    // Decided only after the scan, so numFmts and cellXfs may come in either order. An id without
    // a code gets an empty one and is judged by its number alone: 14 is a date, 2 is not.
    for (const int id : std::as_const(styleFormats)) dateStyles.append(isDateNumberFormat(id, codes.value(id)));
    return dateStyles;
}

}  // namespace tarvo
