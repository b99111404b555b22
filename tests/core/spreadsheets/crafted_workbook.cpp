/*
 * Builds xlsx archives from hand-written XML and reads or changes single parts of finished ones.
 * CraftedWorkbook::entries derives the content types, relationships and workbook part from the
 * list of sheets, and bytes packs them into a ZIP. The archive helpers open the bytes with a
 * ZipReader, and withArchivePart writes a new archive from what it read. Only withDeclaredSize
 * edits the raw bytes in place, since a regular writer would put the true size back.
 */
#include "core/spreadsheets/crafted_workbook.h"

#include "core/spreadsheets/workbook_limits.h"

#include <limits>

namespace tarvo {

namespace {

// Every limit is at its maximum so that the helpers can open an archive of any size, including one
// crafted to exceed the limits under test.
constexpr WorkbookLimits kCraftedLimits{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max(),
                                        std::numeric_limits<qint64>::max()};

// ZIP stores numbers with the low byte first: 0x34 0x12 reads as 0x1234. The quint8 casts keep a
// byte above 0x7F from being sign-extended. Both bytes must lie inside the array.
quint16 zipField16(const QByteArray& bytes, qsizetype at) {
    return quint16(quint8(bytes[at])) | quint16(quint8(bytes[at + 1])) << 8;
}

void setZipField32(QByteArray& bytes, qsizetype at, quint32 value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

}  // namespace

QList<ZipEntry> CraftedWorkbook::entries() const {
    QByteArray sheetList, relations, overrides;
    for (int i = 0; i < sheets.size(); ++i) {
        // One number, counted from 1, ties together the sheet id, the relationship id and the part
        // name. The loop that adds the sheet parts below must count the same way.
        const QByteArray n = QByteArray::number(i + 1);
        // The name goes in as it stands, so a caller has to escape XML characters in it.
        sheetList += "<sheet name=\"" + sheets[i].name.toUtf8() + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        relations += "<Relationship Id=\"rId" + n +
                     "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                     "Target=\"" +
                     targetPrefix.toUtf8() + "worksheets/sheet" + n + ".xml\"/>";
        overrides +=
            "<Override PartName=\"/xl/worksheets/sheet" + n +
            ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    }
    // The ids rIdS and rIdT cannot clash with the numbered ids of the sheets.
    if (sharedStrings)
        relations +=
            "<Relationship Id=\"rIdS\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
            "relationships/sharedStrings\" Target=\"" +
            targetPrefix.toUtf8() + "sharedStrings.xml\"/>";
    if (styles)
        relations +=
            "<Relationship Id=\"rIdT\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
            "relationships/styles\" Target=\"" +
            targetPrefix.toUtf8() + "styles.xml\"/>";
    QList<ZipEntry> parts = {
        {u"[Content_Types].xml"_s,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
         "content-types\"><Default Extension=\"xml\" ContentType=\"application/xml\"/>" +
             overrides + "</Types>"},
        {u"_rels/.rels"_s,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
         "2006/relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {u"xl/workbook.xml"_s,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"http://schemas.openxmlformats.org/"
         "spreadsheetml/2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
             workbookProperties + "<sheets>" + sheetList + "</sheets></workbook>"},
        {u"xl/_rels/workbook.xml.rels"_s,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
         "2006/relationships\">" +
             relations + "</Relationships>"},
    };
    for (int i = 0; i < sheets.size(); ++i) parts.append({u"xl/worksheets/sheet%1.xml"_s.arg(i + 1), sheets[i].xml});
    if (sharedStrings) parts.append({u"xl/sharedStrings.xml"_s, *sharedStrings});
    if (styles) parts.append({u"xl/styles.xml"_s, *styles});
    return parts;
}

// A failed write throws here instead of handing the test an empty archive.
QByteArray CraftedWorkbook::bytes() const { return writeZipArchive(entries()).value(); }

QByteArray worksheetXml(const QByteArray& sheetData) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/"
           "spreadsheetml/2006/main\"><sheetData>" +
           sheetData + "</sheetData></worksheet>";
}

QByteArray archivePart(const QByteArray& xlsx, const QString& name) {
    ZipReader reader(xlsx, kCraftedLimits);
    // A part that cannot be read gives the same empty result as a missing or truly empty one.
    return reader.read(name).value_or(QByteArray());
}

QList<QString> archiveNames(const QByteArray& xlsx) {
    ZipReader reader(xlsx, kCraftedLimits);
    QList<QString> names;
    for (int i = 0; i < reader.entryCount(); ++i) names.append(reader.nameAt(i));
    return names;
}

QByteArray withArchivePart(const QByteArray& xlsx, const QString& name, const QByteArray& text) {
    ZipReader reader(xlsx, kCraftedLimits);
    QList<ZipEntry> entries = reader.readAll();
    bool replaced = false;
    for (ZipEntry& entry : entries) {
        // The loop goes on after a match, so entries sharing the name all get the text.
        if (entry.name != name) continue;
        entry.data = text;
        replaced = true;
    }
    if (!replaced) entries.append({name, text});
    return writeZipArchive(entries).value();
}

QByteArray withDeclaredSize(QByteArray xlsx, const QString& name, quint32 size) {
    const QByteArray wanted = name.toUtf8();
    // Local headers keep the name at 30 and the size at 22; central ones at 46 and 24.
    const struct {
        QByteArray signature;
        int nameAt, sizeAt, nameLengthAt;
    } headers[] = {{QByteArray::fromHex("504b0304"), 30, 22, 26}, {QByteArray::fromHex("504b0102"), 46, 24, 28}};
    // The size is stated twice, in the local header and in the central directory, and both are
    // changed so that they agree.
    for (const auto& header : headers) {
        for (qsizetype at = xlsx.indexOf(header.signature); at >= 0; at = xlsx.indexOf(header.signature, at + 4)) {
            // The length and size fields lie before the name, so this check also keeps their reads
            // and writes inside the array.
            if (at + header.nameAt > xlsx.size()) break;
            // Comparing the full stored length keeps a name that merely starts with the wanted one
            // from matching.
            if (xlsx.mid(at + header.nameAt, zipField16(xlsx, at + header.nameLengthAt)) == wanted)
                setZipField32(xlsx, at + header.sizeAt, size);
        }
    }
    return xlsx;
}

}  // namespace tarvo
