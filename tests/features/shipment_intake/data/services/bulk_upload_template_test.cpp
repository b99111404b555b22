/*
 * Checks the Excel template that users fill in: its sheets, titles, region lists and drop-downs
 * for different countries and languages. The generated bytes are examined in two ways, decoded
 * into a Workbook for the cell contents and opened as a zip archive for the drop-downs and sheet
 * direction in the raw XML. The fixture puts Saudi Arabia in force, and the tests that need Egypt
 * change that before generating. The last test fills a template and parses it, which ties the
 * written layout to the reader.
 */
#include "features/shipment_intake/data/services/bulk_upload_sheet_fixture.h"
#include "core/spreadsheets/excel_lenient.h"
#include "core/spreadsheets/xml_tree.h"
#include "core/spreadsheets/zip_archive.h"
#include "core/utils/egypt_governorates.h"
#include "features/shipment/data/models/zone.h"
#include "features/shipment_intake/data/services/bulk_upload_service.h"
#include "support/scoped_language.h"

using namespace tarvo;

namespace {

// A drop-down of the shipments sheet: its cell range and its list formula.
struct TemplateDropDown {
    QString range;
    QString formula;
    friend bool operator==(const TemplateDropDown&, const TemplateDropDown&) = default;
    // Lets GoogleTest print a readable range and formula when a comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const TemplateDropDown& d) {
        return out << d.range.toStdString() << " = " << d.formula.toStdString();
    }
};

// Joins the text of a node and of its nested elements in document order, because the extension
// wraps its formulas in a further element. A null node gives an empty string, so callers can pass
// on the result of firstChild unchecked. The const_cast only suits the parameter type; nothing is
// changed.
QString templateNodeText(XmlNode* node) {
    QString text;
    if (node)
        for (const XmlNode& child : node->children)
            text += child.isElement() ? templateNodeText(const_cast<XmlNode*>(&child)) : child.text;
    return text;
}

// Every list validation of the first worksheet, plain ones first, then those of the extension.
QList<TemplateDropDown> dropDowns(const QByteArray& xlsx) {
    ZipReader archive(xlsx, {});
    // A missing sheet becomes empty bytes, so it shows up as a failed parse in the next check.
    XmlParseResult parsed = parseXmlDocument(archive.read(u"xl/worksheets/sheet1.xml"_s).value_or(QByteArray()));
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value. The early return below does the stopping.
    EXPECT_TRUE(parsed.document) << parsed.error.toStdString();
    QList<TemplateDropDown> found;
    if (!parsed.document) return found;
    parsed.document->root.forEachElement([&found](XmlNode& node) {
        // The local name ignores the namespace prefix, so plain and extension validations both
        // match.
        if (node.localName() != u"dataValidation") return;
        // A plain validation has its range in an attribute, one from the extension in a child
        // element.
        if (const auto range = node.attribute(u"sqref"_s))
            found.append({*range, templateNodeText(node.firstChild(u"formula1"_s))});
        else
            found.append(
                {templateNodeText(node.firstChild(u"sqref"_s)), templateNodeText(node.firstChild(u"formula1"_s))});
    });
    return found;
}

// Numbers start at 1, as in the file names inside the archive, whereas book.sheets() starts at 0.
// A missing sheet gives an empty string.
QString sheetXml(const QByteArray& xlsx, int number) {
    ZipReader archive(xlsx, {});
    return QString::fromUtf8(archive.read(u"xl/worksheets/sheet%1.xml"_s.arg(number)).value_or(QByteArray()));
}

// Skips the header by default and leaves out empty and non-text cells. A position in the result is
// therefore not a row number, and two columns can be compared by position only if neither has
// gaps.
QStringList columnTexts(const Sheet& sheet, int column, int fromRow = 1) {
    QStringList texts;
    for (int row = fromRow; row < sheet.rowCount(); ++row)
        if (const auto* text = std::get_if<QString>(&sheet.cell(row, column)); text && !text->isEmpty()) texts << *text;
    return texts;
}

// A cell that is not text appears as "?", so a number cannot pass for a title.
QStringList rowCells(const Sheet& sheet, int row) {
    QStringList texts;
    for (const auto& [column, value] : sheet.rows()[row].cells())
        texts << (std::holds_alternative<QString>(value) ? std::get<QString>(value) : u"?"_s);
    return texts;
}

Zone zoneNamed(qint64 id, const QString& name) { return Zone{.id = id, .name = name}; }

class BulkUploadTemplate : public BulkUploadSheetTest {};

}  // namespace

// The code " eg " is accepted despite its spaces and lower case, and the zone Cairo adds no entry
// because it already names a governorate.
TEST_F(BulkUploadTemplate, EnglishInEgyptListsTheCatalogueLeftToRight) {
    ScopedLanguage english(u"en"_s);
    AppCurrencyRegistry::update({.countryCode = u"EG"_s});
    const QByteArray xlsx = BulkUploadService().generateTemplate(u" eg "_s, {zoneNamed(1, u"Cairo"_s)});
    const Workbook book = decodeExcelLenient(xlsx);
    QStringList names;
    for (const Sheet& sheet : book.sheets()) names << sheet.name();
    EXPECT_EQ(names, (QStringList{u"Tarvo Shipments"_s, u"Products"_s, u"Help"_s, u"Regions"_s}));
    EXPECT_EQ(rowCells(book.sheets()[0], 0),
              (QStringList{u"Waybill"_s, u"Customer Name"_s, u"Mobile"_s, u"City / Region"_s, u"Area / Zone"_s,
                           u"Address"_s, u"COD Amount"_s, u"Weight"_s, u"Service Type"_s, u"Partial Delivery"_s,
                           u"Notes"_s, u"Latitude"_s, u"Longitude"_s, u"Reference"_s, u"Contents"_s, u"Pieces"_s}));
    // The sheet holds its header alone, so a user's first shipment goes into row 2.
    EXPECT_EQ(book.sheets()[0].rowCount(), 1);
    EXPECT_EQ(rowCells(book.sheets()[1], 0),
              (QStringList{u"Waybill"_s, u"Product Code"_s, u"Quantity"_s, u"Unit Price"_s}));

    const Sheet& regions = book.sheets()[3];
    QStringList catalogue;
    for (const EgyptGovernorate& governorate : egyptGovernorates()) catalogue << governorate.nameEn;
    EXPECT_EQ(columnTexts(regions, 5), catalogue);
    // Each governorate has a column of its own from index 8 (I). The 27 of them end at 8 + 26 =
    // 34.
    EXPECT_EQ(std::get<QString>(regions.cell(0, 34)), catalogue.last()) << "the last governorate column is AI";
    EXPECT_EQ(std::get<QString>(regions.cell(1, 8)), egyptGovernorates()[0].areasEn.value(0));
    EXPECT_EQ(columnTexts(regions, 8).last(), u"Unclear"_s);
    EXPECT_TRUE(columnTexts(regions, 8).contains(u"Cairo"_s)) << "each entry lists its own name";

    // Finds the column of the city chosen in D2. A city in column J is the second match, and 2 - 1
    // moves one column to the right of I. D2 has no dollar signs, so each row looks at its own
    // city.
    const QString match = u"MATCH(D2,'Regions'!$I$1:$AI$1,0)-1"_s;
    // The ranges cover rows 2 to 501, which is 500 shipments. The city list F2:F28 has the 27
    // governorates, and COUNTA cuts the area list to the filled cells of the matched column.
    EXPECT_EQ(dropDowns(xlsx), (QList<TemplateDropDown>{{u"I2:I501"_s, u"\"standard,zazudiz,same_day\""_s},
                                                        {u"J2:J501"_s, u"\"No,Yes\""_s},
                                                        {u"D2:D501"_s, u"'Regions'!$F$2:$F$28"_s},
                                                        {u"E2:E501"_s, u"OFFSET('Regions'!$I$2,0,"_s + match +
                                                                           u",COUNTA(OFFSET('Regions'!$I$2,0,"_s +
                                                                           match + u",500,1)),1)"_s}}));
    EXPECT_TRUE(sheetXml(xlsx, 1).contains(u"rightToLeft=\"0\""_s));
}

// The first three zones name Cairo and Giza in English, in Arabic and with the word for
// governorate in front, and the last is blank. Only the hub is new, which makes 27 + 1 = 28
// entries.
TEST_F(BulkUploadTemplate, ArabicInEgyptAddsOnlyZonesThatNameNoGovernorate) {
    AppCurrencyRegistry::update({.countryCode = u"EG"_s});
    const QByteArray xlsx = BulkUploadService().generateTemplate(
        u"EG"_s, {zoneNamed(3, u"Cairo"_s), zoneNamed(1, u"القاهرة"_s), zoneNamed(2, u"محافظة الجيزة"_s),
                  zoneNamed(4, u"=Zamalek Hub"_s), zoneNamed(5, u"  "_s)});
    const Workbook book = decodeExcelLenient(xlsx);
    ASSERT_EQ(book.sheets().size(), 4u);
    EXPECT_EQ(book.sheets()[0].name(), u"شحنات ترفو"_s);
    EXPECT_EQ(std::get<QString>(book.sheets()[0].cell(0, 3)), u"المحافظة"_s);
    const Sheet& regions = book.sheets()[3];
    EXPECT_EQ(regions.name(), u"الأقاليم"_s);
    const QStringList listed = columnTexts(regions, 5);
    ASSERT_EQ(listed.size(), 28);
    EXPECT_EQ(listed.first(), egyptGovernorates()[0].nameAr);
    EXPECT_EQ(listed.last(), u"=Zamalek Hub"_s) << "a zone name is a text cell, never a formula";
    EXPECT_EQ(columnTexts(regions, 6).mid(0, 3), (QStringList{u"GOV_01"_s, u"GOV_02"_s, u"GOV_03"_s}));
    // The added zone follows the 27 governorates, so its column is 8 + 27. It offers its own name
    // and the unclear area.
    EXPECT_EQ(columnTexts(regions, 8 + 27), (QStringList{u"=Zamalek Hub"_s, u"غير واضح"_s}));
    const QStringList flatNames = columnTexts(regions, 0);
    // Area codes start with the number of their governorate. The first "03-" code must stand where
    // the third governorate first appears in the flat list, and the entry before it must still be
    // "02-", so names and codes stay in step.
    const qsizetype thirdFirstArea = columnTexts(regions, 3).indexOf(u"03-001"_s);
    ASSERT_GE(thirdFirstArea, 0);
    EXPECT_EQ(flatNames.indexOf(egyptGovernorates()[2].nameAr), thirdFirstArea);
    EXPECT_EQ(columnTexts(regions, 3).value(thirdFirstArea - 1).left(3), u"02-"_s);
    const auto validations = dropDowns(xlsx);
    // Stops here if a drop-down is missing, as the lines below index into the list.
    ASSERT_EQ(validations.size(), 4);
    EXPECT_EQ(validations[1], (TemplateDropDown{u"J2:J501"_s, u"\"لا,نعم\""_s}));
    EXPECT_EQ(validations[2], (TemplateDropDown{u"D2:D501"_s, u"'الأقاليم'!$F$2:$F$29"_s}));
    // The drop-downs point to cells of the regions sheet, so a zone name with an equals sign never
    // gets into a formula.
    for (const TemplateDropDown& d : validations) EXPECT_FALSE(d.formula.contains(u"Zamalek"_s)) << d;
    EXPECT_TRUE(sheetXml(xlsx, 1).contains(u"rightToLeft=\"1\""_s));
}

// With no catalogue behind it, the zone Cairo is kept as an ordinary entry. " Dammam" comes first
// because of its leading space but is listed trimmed, and "riyadh" merges into Riyadh.
TEST_F(BulkUploadTemplate, OutsideEgyptTheZonesAreTheRegions) {
    const QByteArray xlsx = BulkUploadService().generateTemplate(
        u"SA"_s,
        {zoneNamed(1, u"Riyadh"_s), zoneNamed(2, u" Dammam"_s), zoneNamed(3, u"riyadh"_s), zoneNamed(4, u"Cairo"_s)});
    const Workbook book = decodeExcelLenient(xlsx);
    EXPECT_EQ(std::get<QString>(book.sheets()[0].cell(0, 3)), u"المدينة / المنطقة"_s);
    const Sheet& regions = book.sheets()[3];
    QStringList headers;
    for (int column : {0, 1, 2, 3, 5, 6, 7}) headers << std::get<QString>(regions.cell(0, column));
    EXPECT_EQ(headers, (QStringList{u"المدينة / المنطقة"_s, u"الحي / المنطقة"_s, u"كود المدينة"_s, u"كود المنطقة"_s,
                                    u"قائمة المدن"_s, u"كود قائمة المناطق"_s, u"مناطق كل مدينة"_s}));
    EXPECT_EQ(columnTexts(regions, 5), (QStringList{u"Dammam"_s, u"Cairo"_s, u"Riyadh"_s}))
        << "sorted by the untrimmed names; a repeated name joins its entry";
    // Riyadh is the third entry, hence column 8 + 2.
    EXPECT_EQ(columnTexts(regions, 10), (QStringList{u"Riyadh"_s, u"غير واضح"_s}));
    EXPECT_EQ(columnTexts(regions, 1),
              (QStringList{u"Dammam"_s, u"غير واضح"_s, u"Cairo"_s, u"غير واضح"_s, u"Riyadh"_s, u"غير واضح"_s}));

    // Without zones the regions sheet has just its header, and the city and area drop-downs are
    // left out because they would have nothing to point to.
    const QByteArray empty = BulkUploadService().generateTemplate(u"SA"_s, {});
    EXPECT_EQ(decodeExcelLenient(empty).sheets()[3].rowCount(), 1);
    EXPECT_EQ(dropDowns(empty).size(), 2) << "only the service and partial lists";

    const QByteArray egyptWithoutZones = BulkUploadService().generateTemplate(u"EG"_s, {});
    EXPECT_EQ(columnTexts(decodeExcelLenient(egyptWithoutZones).sheets()[3], 5).size(), 27)
        << "an Egyptian code without zones lists Egypt even when the country in force is not Egypt";
}

// Guards the agreement between writer and reader: the titles and region columns that the template
// produces must be ones that parseWorkbook understands.
TEST_F(BulkUploadTemplate, AFilledTemplateReadsBackWithItsRegions) {
    Workbook book = decodeExcelLenient(BulkUploadService().generateTemplate(u"SA"_s, {zoneNamed(1, u"Riyadh"_s)}));
    // The sheet name depends on the language, so it is taken from the book itself.
    Sheet& shipments = book.sheet(book.sheets()[0].name());
    // The cells follow the template's column order. This row takes the unclear area, which is
    // listed for each zone, and so raises no issue.
    shipments.appendRow({u"w-1"_s, u"Mona"_s, u"0501234567"_s, u"Riyadh"_s, u"غير واضح"_s, u"Street"_s, u"50"_s});
    // Olaya is not among the areas the template lists for Riyadh. The empty cell skips the weight,
    // so that the service and partial delivery values land under their own titles.
    shipments.appendRow({u"w-2"_s, u"Hany"_s, u"0501234567"_s, u"Riyadh"_s, u"Olaya"_s, u"Street"_s, u"50"_s,
                         CellValue{}, u"zazudiz"_s, u"نعم"_s});
    const BulkUploadParseResult result = BulkUploadService().parseWorkbook(book);
    ASSERT_EQ(result.rows.size(), 2);
    EXPECT_EQ(result.rows[1]["service_type"], "zazudiz");
    EXPECT_EQ(result.rows[1]["allow_partial_delivery"], true);
    // Saudi Arabia is in force and has no catalogue here, so this error can only come from the
    // template's own regions sheet.
    EXPECT_EQ(issueKeys(result), QStringList{u"3:zone_id:error"_s}) << "the regions sheet is read back";
}
