/*
 * Tests the Excel export in two stages. encodeExcelExport turns an in-memory workbook into an
 * archive, which is read back through decodeExcelLenient or by parsing single parts.
 * patchExcelArchive is fed archives built by writerOutput, which hold the drawings, relationships
 * and styles it has to clean up, and patchedSheet swaps one sheet into such an archive and returns
 * the patched root. The last test fixes the ranks behind the order of a worksheet's children.
 */
#include "core/spreadsheets/excel_export.h"
#include "core/spreadsheets/excel_lenient.h"
#include "core/spreadsheets/workbook.h"
#include "core/spreadsheets/worksheet_patch.h"
#include "core/spreadsheets/xml_tree.h"
#include "core/utils/state_error.h"

#include "core/spreadsheets/crafted_workbook.h"
#include "support/qt_printers.h"
#include "support/scoped_language.h"

#include <QtCore/QTimeZone>

#include <gtest/gtest.h>

namespace tarvo {

// GoogleTest finds this overload by the namespace of its argument, so it must stay in tarvo and
// outside the unnamed namespace below. It makes a failed comparison of attribute lists readable.
void PrintTo(const XmlAttribute& attribute, std::ostream* out) {
    *out << attribute.name.toStdString() << "=\"" << attribute.value.toStdString() << "\"";
}

namespace {

const QString kSheet1 = u"xl/worksheets/sheet1.xml"_s;
const QString kSheet2 = u"xl/worksheets/sheet2.xml"_s;

// An unreadable part is recorded as a failure that names the part and the parser's error, but the
// test goes on with an empty document.
XmlDocument partDocument(const QByteArray& xlsx, const QString& name) {
    XmlParseResult parsed = parseXmlDocument(archivePart(xlsx, name));
    EXPECT_TRUE(parsed.document) << name.toStdString() << ": " << parsed.error.toStdString();
    return parsed.document.value_or(XmlDocument{});
}

// Text between the elements, such as line breaks, is skipped, and names keep their prefix, as in
// "x14:formula1".
QStringList childNames(const XmlNode& node) {
    QStringList names;
    for (const XmlNode& child : node.children)
        if (child.isElement()) names.append(child.name);
    return names;
}

// Joins the text of the direct children only. A null node gives an empty string, so a missing
// element shows up as a failed comparison and not as a crash.
QString textOf(const XmlNode* node) {
    QString text;
    if (node)
        for (const XmlNode& child : node->children) text += child.text;
    return text;
}

// Only "data" is filled, but the exported file has an empty Sheet1 in front of it, so these rows
// end up in sheet2.xml.
Workbook twoSheetWorkbook() {
    Workbook book;
    Sheet& data = book.sheet(u"data"_s);
    data.appendRow({u"رقم البوليصة"_s, u"amount"_s, u"count"_s, u"paid"_s, u"day"_s});
    // 1250.5 and -0.25 are exact in binary, so they can be compared for equality after the trip
    // through text. The texts starting with "=" and "@" are ones a spreadsheet program might take
    // for formulas.
    data.appendRow(
        {u"=HYPERLINK(\"http://x\")"_s, 1250.5, qint64(3), true, QDateTime(QDate(2025, 3, 10), QTime(8, 30), Qt::UTC)});
    // The empty value at the end checks that a blank cell also reads back as blank.
    data.appendRow({u"@cmd"_s, -0.25, qint64(-7), false, CellValue{}});
    return book;
}

TEST(EncodeExcelExportTest, WritesTextsAsStringCellsAndReadsBackAsWritten) {
    const QByteArray xlsx = encodeExcelExport(twoSheetWorkbook(), {.rightToLeft = true});
    const Workbook read = decodeExcelLenient(xlsx);
    ASSERT_EQ(read.sheets().size(), 2u);
    EXPECT_EQ(read.sheets()[0].name(), u"Sheet1"_s);
    EXPECT_EQ(read.sheets()[0].rowCount(), 0);
    const Sheet& data = read.sheets()[1];
    EXPECT_EQ(data.name(), u"data"_s);
    // Kept in a variable because written refers to a sheet inside it; a temporary workbook would
    // be gone by the next line.
    const Workbook original = twoSheetWorkbook();
    const Sheet& written = *original.findSheet(u"data"_s);
    // Has to hold before the loop, which reads the same row numbers from both sheets.
    ASSERT_EQ(data.rowCount(), written.rowCount());
    for (int row = 0; row < written.rowCount(); ++row)
        for (int column = 0; column < 5; ++column) {
            const CellValue& expected = written.cell(row, column);
            const CellValue& got = data.cell(row, column);
            // The file holds one kind of number: a whole integer-valued real reads as an integer.
            if (const auto* integer = std::get_if<qint64>(&expected))
                EXPECT_EQ(got, CellValue(*integer)) << row << "," << column;
            else
                EXPECT_EQ(got, expected) << row << "," << column;
        }
    // Text that looks like a formula stays text: no cell of the sheet carries a formula.
    EXPECT_FALSE(archivePart(xlsx, kSheet2).contains("<f>"));
}

TEST(EncodeExcelExportTest, WritesAStyledCellInItsFontFamily) {
    Workbook book;
    Sheet& sheet = book.sheet(u"Sheet1"_s);
    sheet.setCell(0, 0, u"Waybill"_s, CellStyle{.bold = true, .fontName = u"Arial"_s});
    // Bold with no font name, so the style needs a font entry but leaves the family open.
    sheet.setCell(0, 1, u"Name"_s, CellStyle{.bold = true});
    XmlDocument styles = partDocument(encodeExcelExport(book), u"xl/styles.xml"_s);
    QStringList families;
    // Walks fonts, font and name to collect the families; value_or covers a name without val,
    // while each font must have a name element.
    for (XmlNode& font : styles.root.firstChild(u"fonts"_s)->children)
        if (font.isElement()) families << font.firstChild(u"name"_s)->attribute(u"val"_s).value_or(QString());
    EXPECT_TRUE(families.contains(u"Arial"_s)) << families.join(u", "_s).toStdString();
    EXPECT_TRUE(families.contains(u"Calibri"_s)) << "an unnamed font keeps the writer's default";
}

TEST(EncodeExcelExportTest, CutsATextLongerThanACellHoldsInsteadOfFailingTheExport) {
    Workbook book;
    // A cell holds 32767 UTF-16 units. The 32766 letters leave room for one more, but the emoji
    // takes two, so a plain cut would keep half of a surrogate pair. The text therefore ends one
    // unit earlier, after the last letter.
    const QString longNote = QString(32766, u'a') + u"😀"_s + u"tail"_s;  // the cut falls inside the emoji
    book.sheet(u"Sheet1"_s).appendRow({longNote, u"next"_s});
    const Workbook read = decodeExcelLenient(encodeExcelExport(book));
    EXPECT_EQ(read.sheets()[0].cell(0, 0), CellValue(QString(32766, u'a')));
    // The cut must not disturb the cell next to it.
    EXPECT_EQ(read.sheets()[0].cell(0, 1), CellValue(u"next"_s));
}

TEST(EncodeExcelExportTest, LaysEverySheetOutInTheChosenDirectionWithItsHeaderFrozen) {
    struct Case {
        std::optional<bool> rightToLeft;
        const char* language;
        const char* expected;
    };
    // A stated direction wins over the language: false stays 0 under Arabic. Without one the
    // language decides, giving 1 for Arabic and 0 for English.
    const Case cases[] = {{true, "en", "1"}, {false, "ar", "0"}, {std::nullopt, "ar", "1"}, {std::nullopt, "en", "0"}};
    for (const Case& c : cases) {
        // Must be in force before the export runs, because a missing direction is worked out from
        // the current language during encoding.
        ScopedLanguage language(QString::fromUtf8(c.language));
        const QByteArray xlsx = encodeExcelExport(twoSheetWorkbook(), {.rightToLeft = c.rightToLeft});
        for (const QString& part : {kSheet1, kSheet2}) {
            XmlDocument sheet = partDocument(xlsx, part);
            EXPECT_TRUE(sheet.declaration.startsWith(u"<?xml"_s));
            XmlNode* view = sheet.root.firstChild(u"sheetViews"_s)->firstChild(u"sheetView"_s);
            ASSERT_TRUE(view);
            EXPECT_EQ(view->attribute(u"rightToLeft"_s), QString::fromUtf8(c.expected)) << c.language;
            ASSERT_FALSE(view->children.empty());
            // The schema wants the pane ahead of any selection inside a sheetView, so its place is
            // checked along with its presence.
            EXPECT_EQ(view->children.front().name, u"pane"_s);
            // One row is split off at the top, so the scrolling area starts at A2. The list
            // comparison also fixes the order of the attributes.
            EXPECT_EQ(view->children.front().attributes, (QList<XmlAttribute>{{u"ySplit"_s, u"1"_s},
                                                                              {u"topLeftCell"_s, u"A2"_s},
                                                                              {u"activePane"_s, u"bottomLeft"_s},
                                                                              {u"state"_s, u"frozen"_s}}));
            // The schema requires defaultRowHeight on sheetFormatPr, so the element is not
            // complete without it.
            EXPECT_EQ(sheet.root.firstChild(u"sheetFormatPr"_s)->attribute(u"defaultRowHeight"_s), u"15"_s);
        }
    }
    // Three rows of five columns give A1:E3. E3 itself is blank, but E1 and E2 are filled and so
    // is the rest of row 3.
    XmlDocument data = partDocument(encodeExcelExport(twoSheetWorkbook()), kSheet2);
    EXPECT_EQ(data.root.firstChild(u"dimension"_s)->attribute(u"ref"_s), u"A1:E3"_s);
}

TEST(EncodeExcelExportTest, WritesListValidationsWhereSpreadsheetProgramsReadThem) {
    // The key 2 is the number in the part name sheet2.xml. The first rule takes its list from
    // another sheet, the other two spell theirs out in quotes, and this decides which of two forms
    // each is written in.
    const SheetValidations validations = {{2,
                                           {{u"D2:D501"_s, u"'الأقاليم'!$F$2:$F$28"_s},
                                            {u"I2:I501"_s, u"\"standard,zazudiz,same_day\""_s},
                                            {u"J2:J501"_s, u"\"No,Yes\""_s}}}};
    const QByteArray xlsx = encodeExcelExport(twoSheetWorkbook(), {.sheetValidations = validations});

    XmlDocument sheet = partDocument(xlsx, kSheet2);
    const QStringList order = childNames(sheet.root);
    // Taken together the three checks demand sheetData, dataValidations, pageMargins, extLst, in
    // the order the schema sets for a worksheet's children.
    EXPECT_LT(order.indexOf(u"sheetData"_s), order.indexOf(u"dataValidations"_s));
    EXPECT_LT(order.indexOf(u"pageMargins"_s), order.indexOf(u"extLst"_s));
    EXPECT_LT(order.indexOf(u"dataValidations"_s), order.indexOf(u"pageMargins"_s));

    XmlNode* plain = sheet.root.firstChild(u"dataValidations"_s);
    ASSERT_TRUE(plain);
    // Two, not three: the rule that refers to another sheet is left out here and appears in the
    // extension list.
    EXPECT_EQ(plain->attribute(u"count"_s), u"2"_s);
    ASSERT_EQ(childNames(*plain), (QStringList{u"dataValidation"_s, u"dataValidation"_s}));
    XmlNode& services = plain->children[0];
    // With showErrorMessage at 0 the list is offered as a choice, but a value outside it is still
    // accepted.
    EXPECT_EQ(services.attributes, (QList<XmlAttribute>{{u"type"_s, u"list"_s},
                                                        {u"allowBlank"_s, u"1"_s},
                                                        {u"showInputMessage"_s, u"1"_s},
                                                        {u"showErrorMessage"_s, u"0"_s},
                                                        {u"sqref"_s, u"I2:I501"_s}}));
    EXPECT_EQ(textOf(services.firstChild(u"formula1"_s)), u"\"standard,zazudiz,same_day\""_s);
    EXPECT_EQ(plain->children[1].attribute(u"sqref"_s), u"J2:J501"_s);

    XmlNode* extension = sheet.root.firstChild(u"extLst"_s)->firstChild(u"ext"_s);
    ASSERT_TRUE(extension);
    // Programs recognise an extension by its uri, and the x14 prefix has to be declared here
    // because the elements inside use it.
    EXPECT_EQ(
        extension->attributes,
        (QList<XmlAttribute>{{u"uri"_s, u"{CCE6A557-97BC-4b89-ADB6-D9C93CAAB3DF}"_s},
                             {u"xmlns:x14"_s, u"http://schemas.microsoft.com/office/spreadsheetml/2009/9/main"_s}}));
    // firstChild finds the element without its prefix; the check of the full name below makes sure
    // that it is the x14 one.
    XmlNode* extended = extension->firstChild(u"dataValidations"_s);
    ASSERT_TRUE(extended);
    EXPECT_EQ(extended->name, u"x14:dataValidations"_s);
    EXPECT_EQ(extended->attributes,
              (QList<XmlAttribute>{{u"count"_s, u"1"_s},
                                   {u"xmlns:xm"_s, u"http://schemas.microsoft.com/office/excel/2006/main"_s}}));
    XmlNode* regions = extended->firstChild(u"dataValidation"_s);
    ASSERT_TRUE(regions);
    EXPECT_EQ(regions->attributes, (QList<XmlAttribute>{{u"type"_s, u"list"_s},
                                                        {u"allowBlank"_s, u"1"_s},
                                                        {u"showInputMessage"_s, u"1"_s},
                                                        {u"showErrorMessage"_s, u"0"_s}}));
    // The extended form has no sqref attribute: the range is a child element of its own, and it
    // comes after the formula.
    EXPECT_EQ(childNames(*regions), (QStringList{u"x14:formula1"_s, u"xm:sqref"_s}));
    // The formula text sits one level deeper than in the plain form, inside an f element.
    EXPECT_EQ(textOf(regions->firstChild(u"formula1"_s)->firstChild(u"f"_s)), u"'الأقاليم'!$F$2:$F$28"_s);
    EXPECT_EQ(textOf(regions->firstChild(u"sqref"_s)), u"D2:D501"_s);

    // The other sheet's number has no validations.
    EXPECT_EQ(partDocument(xlsx, kSheet1).root.firstChild(u"dataValidations"_s), nullptr);
}

// A workbook as the writer may leave it: a drawing, sheet relationships and styles to normalise.
QList<ZipEntry> writerOutput(const QByteArray& drawing, const QByteArray& sheet1, const QByteArray& sheet2 = {}) {
    // The relationships of sheet1 name only the drawing, while those of sheet2 name a hyperlink
    // too. That difference decides whether the relationships part can go when the drawing does.
    const QByteArray relsHead =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    const QByteArray drawingRel =
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
        "2006/relationships/drawing\" Target=\"../drawings/drawing1.xml\"/>";
    const QByteArray linkRel =
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
        "2006/relationships/hyperlink\" Target=\"http://x\" TargetMode=\"External\"/>";
    // The archive has no workbook part, so sheets can be told apart only by their part names. The
    // media entry is a directory without data. The styles hold one value of each kind that needs
    // changing, such as 11.0, lightGray and a border without sides, next to one that must stay as
    // it is.
    return {
        {u"[Content_Types].xml"_s,
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Types xmlns=\"http://schemas.openxmlformats"
         ".org/package/2006/content-types\"><Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"s\"/>"
         "<Override PartName=\"/xl/drawings/drawing1.xml\" ContentType=\"d\"/></Types>"},
        {u"xl/media/"_s, {}, true},
        {u"xl/drawings/drawing1.xml"_s, drawing},
        {u"xl/worksheets/sheet1.xml"_s, sheet1},
        {u"xl/worksheets/sheet2.xml"_s, sheet2.isEmpty() ? worksheetXml({}) : sheet2},
        {u"xl/worksheets/_rels/sheet1.xml.rels"_s, relsHead + drawingRel + "</Relationships>"},
        {u"xl/worksheets/_rels/sheet2.xml.rels"_s, relsHead + drawingRel + linkRel + "</Relationships>"},
        {u"xl/styles.xml"_s,
         "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><fonts><font>"
         "<sz val=\"11.0\"/><name val=\"Arial\"/></font><font><sz val=\"10.5\"/></font></fonts><fills><fill>"
         "<patternFill patternType=\"lightGray\"/></fill><fill><patternFill patternType=\"solid\"/></fill></fills>"
         "<borders><border/><border diagonalUp=\"1\"><left style=\"thin\"/></border></borders></styleSheet>"},
    };
}

// A drawing root with no anchors shows nothing; the used one below differs only by a single
// anchor.
const QByteArray kEmptyDrawing =
    "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\"/>";
const QByteArray kUsedDrawing =
    "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/"
    "spreadsheetDrawing\"><xdr:oneCellAnchor/></xdr:wsDr>";
// The id rId1 is the one that writerOutput gives the drawing in the sheet's relationships.
const QByteArray kSheetWithDrawing =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"http://schemas."
    "openxmlformats.org/officeDocument/2006/relationships\"><sheetData/><drawing r:id=\"rId1\"/></worksheet>";

TEST(PatchExcelArchiveTest, DropsAnEmptyOrUnusedDrawingWithEverythingThatRefersToIt) {
    struct Case {
        const char* what;
        QByteArray drawing;
        QByteArray sheet1;
        bool kept;
    };
    // A drawing survives only when it has content and a sheet refers to it. The first case lacks
    // the content and the second the reference.
    const Case cases[] = {
        {"an empty drawing", kEmptyDrawing, kSheetWithDrawing, false},
        {"a drawing no sheet shows", kUsedDrawing, worksheetXml({}), false},
        {"a drawing a sheet shows", kUsedDrawing, kSheetWithDrawing, true},
    };
    for (const Case& c : cases) {
        const QByteArray patched =
            patchExcelArchive(writeZipArchive(writerOutput(c.drawing, c.sheet1)).value(), true, {});
        const QList<QString> names = archiveNames(patched);
        EXPECT_EQ(names.contains(u"xl/drawings/drawing1.xml"_s), c.kept) << c.what;
        // The drawing was the only target in this part, so the part goes along with it.
        EXPECT_EQ(names.contains(u"xl/worksheets/_rels/sheet1.xml.rels"_s), c.kept) << c.what;
        // Relationships that also name a hyperlink are copied whole.
        EXPECT_TRUE(names.contains(u"xl/worksheets/_rels/sheet2.xml.rels"_s)) << c.what;
        EXPECT_TRUE(names.contains(u"xl/media/"_s)) << c.what;
        // An override for a part that is no longer in the archive would leave the package
        // inconsistent, so it goes too.
        EXPECT_EQ(archivePart(patched, u"[Content_Types].xml"_s).contains("/xl/drawings/drawing1.xml"), c.kept)
            << c.what;
        EXPECT_TRUE(archivePart(patched, u"[Content_Types].xml"_s).contains("/xl/worksheets/sheet1.xml")) << c.what;
        // A drawing element left in the sheet would point to a relationship that has been removed.
        EXPECT_EQ(partDocument(patched, kSheet1).root.firstChild(u"drawing"_s) != nullptr, c.kept) << c.what;
    }
}

TEST(PatchExcelArchiveTest, NormalisesStyleValuesTheWayOtherProgramsExpectThem) {
    const QByteArray patched =
        patchExcelArchive(writeZipArchive(writerOutput(kEmptyDrawing, worksheetXml({}))).value(), false, {});
    XmlDocument styles = partDocument(patched, u"xl/styles.xml"_s);
    XmlNode* fonts = styles.root.firstChild(u"fonts"_s);
    // A whole number loses its ".0", so "11.0" becomes "11", while "10.5" keeps its fraction.
    EXPECT_EQ(fonts->children[0].firstChild(u"sz"_s)->attribute(u"val"_s), u"11"_s);
    EXPECT_EQ(fonts->children[1].firstChild(u"sz"_s)->attribute(u"val"_s), u"10.5"_s);
    XmlNode* fills = styles.root.firstChild(u"fills"_s);
    // Only lightGray is rewritten, to gray125; the solid fill stays as it was.
    EXPECT_EQ(fills->children[0].firstChild(u"patternFill"_s)->attribute(u"patternType"_s), u"gray125"_s);
    EXPECT_EQ(fills->children[1].firstChild(u"patternFill"_s)->attribute(u"patternType"_s), u"solid"_s);
    XmlNode* borders = styles.root.firstChild(u"borders"_s);
    // An empty border is given all five sides, in schema order. A border that already has a child
    // is left alone, so the second keeps just its left side.
    EXPECT_EQ(childNames(borders->children[0]),
              (QStringList{u"left"_s, u"right"_s, u"top"_s, u"bottom"_s, u"diagonal"_s}));
    EXPECT_EQ(childNames(borders->children[1]), QStringList{u"left"_s});
}

// Puts sheetXml in as the named part, patches the archive right to left and returns the root of
// that part as a copy of its own.
XmlNode patchedSheet(const QByteArray& sheetXml, const QString& part = kSheet1,
                     const SheetValidations& validations = {}) {
    QList<ZipEntry> entries = writerOutput(kEmptyDrawing, worksheetXml({}));
    // Removed before the new one is appended, so the archive does not hold two entries of one
    // name. For a part such as sheet3.xml nothing matches and the sheet is simply added.
    entries.removeIf([&](const ZipEntry& entry) { return entry.name == part; });
    entries.append({part, sheetXml});
    const QByteArray patched = patchExcelArchive(writeZipArchive(entries).value(), true, validations);
    return partDocument(patched, part).root;
}

TEST(PatchExcelArchiveTest, SetsTheUsedRangeFromTheCellsOnly) {
    struct Case {
        QByteArray body;
        std::optional<QString> expected;
    };
    // A single cell gives "C7" and not a range. In the second case the columns run from B to AI,
    // compared as numbers: AI is 26 + 9 = 35, though it sorts before B as text. Rows run from 2 to
    // 30, cells without a value count, and "bogus" is passed over. Without cells the range is A1,
    // and a sheet that has no dimension element is not given one.
    const Case cases[] = {
        {"<dimension ref=\"A1\"/><sheetData><row r=\"7\"><c r=\"C7\"><v>1</v></c></row></sheetData>", u"C7"_s},
        {"<dimension ref=\"A1\"/><sheetData><row r=\"2\"><c r=\"B2\"/><c r=\"AI9\"/></row><row r=\"30\">"
         "<c r=\"D30\"/><c r=\"bogus\"/></row></sheetData>",
         u"B2:AI30"_s},
        {"<dimension ref=\"A1\"/><sheetData/>", u"A1"_s},
        {"<sheetData><row r=\"1\"><c r=\"B1\"/></row></sheetData>", std::nullopt},
    };
    for (const Case& c : cases) {
        XmlNode sheet = patchedSheet("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" +
                                     c.body + "</worksheet>");
        XmlNode* dimension = sheet.firstChild(u"dimension"_s);
        // A missing dimension counts as nullopt, so that it can be compared with the last case.
        EXPECT_EQ(dimension ? dimension->attribute(u"ref"_s) : std::nullopt, c.expected) << c.body.constData();
    }
}

TEST(PatchExcelArchiveTest, KeepsWhatASheetAlreadySaysAndPutsItInSchemaOrder) {
    // The children are out of order on purpose, and "mystery" is no worksheet element. The part is
    // sheet3.xml, so the validations under key 3 belong to it.
    XmlNode sheet = patchedSheet(
        "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">\n"
        "<extLst><ext uri=\"{other}\"><kept/></ext><ext uri=\"{CCE6A557-97BC-4b89-ADB6-D9C93CAAB3DF}\"><old/></ext>"
        "</extLst><sheetData/><dataValidations count=\"1\"><dataValidation sqref=\"A1\"/></dataValidations>"
        "<sheetViews><sheetView workbookViewId=\"0\" rightToLeft=\"0\"><pane xSplit=\"2\" state=\"frozen\"/>"
        "</sheetView></sheetViews><dimension ref=\"A1\"/><sheetFormatPr baseColWidth=\"8\"/>"
        "<mystery/><cols/><sheetPr/></worksheet>",
        u"xl/worksheets/sheet3.xml"_s, {{3, {{u"D2:D9"_s, u"'Regions'!$F$2:$F$9"_s}}}});
    // Known elements are sorted into schema order and the unknown one goes last, even after
    // extLst. The old dataValidations element is gone.
    EXPECT_EQ(childNames(sheet), (QStringList{u"sheetPr"_s, u"dimension"_s, u"sheetViews"_s, u"sheetFormatPr"_s,
                                              u"cols"_s, u"sheetData"_s, u"extLst"_s, u"mystery"_s}));
    XmlNode* view = sheet.firstChild(u"sheetViews"_s)->firstChild(u"sheetView"_s);
    // The direction is changed from 0 to 1 in its place, not added a second time, and the other
    // attribute stays.
    EXPECT_EQ(view->attributes, (QList<XmlAttribute>{{u"workbookViewId"_s, u"0"_s}, {u"rightToLeft"_s, u"1"_s}}));
    ASSERT_EQ(childNames(*view), QStringList{u"pane"_s});  // the existing pane stays the only one
    EXPECT_EQ(view->children[0].attribute(u"xSplit"_s), u"2"_s);
    // The missing height is added behind the attribute that was already there.
    EXPECT_EQ(sheet.firstChild(u"sheetFormatPr"_s)->attributes,
              (QList<XmlAttribute>{{u"baseColWidth"_s, u"8"_s}, {u"defaultRowHeight"_s, u"15"_s}}));
    // Only extended validations were given: the old plain ones go all the same; the old extension is replaced.
    XmlNode* extensions = sheet.firstChild(u"extLst"_s);
    // Still two extensions: the one with a foreign uri keeps its content and its place, and the
    // other now holds the new validations in place of the old child.
    ASSERT_EQ(childNames(*extensions), (QStringList{u"ext"_s, u"ext"_s}));
    EXPECT_EQ(extensions->children[0].attribute(u"uri"_s), u"{other}"_s);
    EXPECT_EQ(childNames(extensions->children[1]), QStringList{u"x14:dataValidations"_s});

    // A part without a number gets everything but validations; a sheet without views gets no pane.
    XmlNode unnumbered = patchedSheet("<worksheet><dataValidations count=\"1\"/><sheetData/></worksheet>",
                                      u"xl/worksheets/sheetA.xml"_s, {{1, {{u"A1"_s, u"\"a\""_s}}}});
    // The name sheetA gives no number, so the rules for sheet 1 do not reach it and its own
    // dataValidations stay. The missing sheetFormatPr is created and placed before sheetData, by
    // rank 3 against 5.
    EXPECT_EQ(childNames(unnumbered), (QStringList{u"sheetFormatPr"_s, u"sheetData"_s, u"dataValidations"_s}));
}

TEST(PatchExcelArchiveTest, FailsTheWholeExportOnAPartItCannotRead) {
    struct Case {
        const char* what;
        QString part;
        QByteArray text;
    };
    // The cases fail in different ways: a tag closed out of turn, a declaration with nothing after
    // it, and the byte 0xFF, which cannot occur in UTF-8.
    const Case cases[] = {
        {"a sheet that is no XML", kSheet1, "<worksheet><sheetData></worksheet>"},
        {"a sheet without a root", kSheet1, "<?xml version=\"1.0\"?>"},
        {"styles that are not UTF-8", u"xl/styles.xml"_s, "<styleSheet>\xFF</styleSheet>"},
    };
    for (const Case& c : cases) {
        QList<ZipEntry> entries = writerOutput(kEmptyDrawing, worksheetXml({}));
        for (ZipEntry& entry : entries)
            if (entry.name == c.part) entry.data = c.text;
        // One unreadable part has to stop the export; no archive is returned with that part left
        // out or unpatched.
        EXPECT_THROW(patchExcelArchive(writeZipArchive(entries).value(), true, {}), StateError) << c.what;
    }
    // Bytes that are no ZIP at all fail with the same exception type, so a caller has one type to
    // catch.
    EXPECT_THROW(patchExcelArchive("not an archive", true, {}), StateError);
}

TEST(WorksheetTagRankTest, FollowsTheSchemaAndPutsUnknownNamesLast) {
    // Ranks are positions in the schema's list of worksheet children, counted from 0 up to extLst
    // at 38. Names outside the list, the empty one included, share 39. The prefix is part of the
    // name here, so x14:dataValidations does not get the 17 of the plain element.
    const std::pair<const char*, int> cases[] = {
        {"sheetPr", 0},
        {"dimension", 1},
        {"sheetFormatPr", 3},
        {"sheetData", 5},
        {"dataValidations", 17},
        {"pageMargins", 20},
        {"drawing", 29},
        {"tableParts", 37},
        {"extLst", 38},
        {"x14:dataValidations", 39},
        {"", 39},
    };
    for (const auto& [name, rank] : cases) EXPECT_EQ(worksheetTagRank(QString::fromUtf8(name)), rank) << name;
}

}  // namespace
}  // namespace tarvo
