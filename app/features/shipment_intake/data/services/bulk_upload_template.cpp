/*
 * Builds the blank upload workbook: shipments, products, help and regions sheets in the interface
 * language. The regions sheet is more than a reference for the reader, because the drop-downs on
 * the shipments sheet are formulas that point into its cells. Its column layout, the offset
 * constant and the formulas in shipmentsValidations therefore have to change together. The order
 * of the shipments columns matters in the same way, since the drop-downs address them by letter.
 */
#include "core/localization/app_locale_registry.h"
#include "core/spreadsheets/cell_reference.h"
#include "core/spreadsheets/excel_export.h"
#include "core/spreadsheets/workbook.h"
#include "features/shipment/data/models/zone.h"
#include "features/shipment_intake/data/services/bulk_upload_service.h"
#include "features/shipment_intake/data/services/bulk_upload_template_locations.h"

namespace tarvo {

using namespace bulkupload;

namespace {

constexpr int kTemplateValidatedRows = 501;  // the header and 500 rows to fill in
constexpr double kTemplateDefaultWidth = 20;
constexpr double kTemplateHeaderWidth = 15;
constexpr int kTemplateAreaColumnOffset = 7;  // the b-th region's areas stand in column b + 7 (I for the first)

// Picks the English or the Arabic text of a pair by the template's language.
struct TemplateTexts {
    bool english;
    QString pick(const QString& ar, const QString& en) const { return english ? en : ar; }
};

// Writes row 0 and also resets the width of each column it fills, so a caller that wants other
// widths must set them afterwards.
void writeTemplateHeaderRow(Sheet& sheet, const QStringList& headers, bool isDark) {
    const CellStyle style{.bold = true,
                          .centered = true,
                          .fontColor = isDark ? qRgb(0xFF, 0xFF, 0xFF) : qRgb(0x00, 0x00, 0x00),
                          .fillColor = isDark ? qRgb(0x1A, 0x1C, 0x1E) : qRgb(0xF5, 0xF5, 0xF5),
                          .fontName = u"Arial"_s};
    for (int column = 0; column < headers.size(); ++column) {
        sheet.setCell(0, column, headers[column], style);
        sheet.setColumnWidth(column, kTemplateHeaderWidth);
    }
}

void writeShipmentsSheet(Sheet& sheet, const TemplateTexts& t, bool egyptMode) {
    struct Column {
        QString ar;
        QString en;
        double width;
    };
    const QList<Column> columns{
        {u"رقم البوليصة"_s, u"Waybill"_s, 18},
        {u"اسم العميل"_s, u"Customer Name"_s, 24},
        {u"رقم الموبايل"_s, u"Mobile"_s, 18},
        {egyptMode ? u"المحافظة"_s : u"المدينة / المنطقة"_s, u"City / Region"_s, 18},
        {u"المنطقة"_s, u"Area / Zone"_s, 22},
        {u"العنوان"_s, u"Address"_s, 34},
        {u"قيمة التحصيل"_s, u"COD Amount"_s, 16},
        {u"الوزن"_s, u"Weight"_s, 12},
        {u"الخدمة"_s, u"Service Type"_s, 16},
        {u"تسليم جزئي"_s, u"Partial Delivery"_s, 14},
        {u"ملاحظات"_s, u"Notes"_s, 28},
        {u"خط العرض"_s, u"Latitude"_s, 14},
        {u"خط الطول"_s, u"Longitude"_s, 14},
        {u"رقم المرجع"_s, u"Reference"_s, 20},
        {u"محتوى الشحنة"_s, u"Contents"_s, 28},
        {u"عدد القطع"_s, u"Pieces"_s, 12},
    };
    sheet.setDefaultColumnWidth(kTemplateDefaultWidth);
    QStringList headers;
    for (const Column& column : columns) headers << t.pick(column.ar, column.en);
    writeTemplateHeaderRow(sheet, headers, true);
    // Has to follow the header row, which has just set these columns to kTemplateHeaderWidth.
    for (int index = 0; index < columns.size(); ++index) sheet.setColumnWidth(index, columns[index].width);
}

void writeProductsSheet(Workbook& workbook, const TemplateTexts& t) {
    // Sheet name and column order must agree with the reader: productsSheetIndex looks for these
    // names, and attachProductItems takes waybill, code, quantity and price from cells 0 to 3.
    writeTemplateHeaderRow(workbook.sheet(t.pick(u"المنتجات"_s, u"Products"_s)),
                           {t.pick(u"رقم الشحنة"_s, u"Waybill"_s), t.pick(u"كود المنتج"_s, u"Product Code"_s),
                            t.pick(u"كمية المنتج"_s, u"Quantity"_s), t.pick(u"السعر"_s, u"Unit Price"_s)},
                           false);
}

void writeHelperSheet(Workbook& workbook, const TemplateTexts& t) {
    // Six rows hold the headings and the longest block, which has 5 entries; 15 columns hold four
    // blocks of 3 with 3 gaps between them.
    constexpr int kHelpRows = 6;
    constexpr int kHelpColumns = 15;
    struct Block {
        QString title;
        QStringList codes;
        QStringList descriptions;
    };
    // In each block, codes and descriptions are parallel lists and must have the same length,
    // because the loop below reads both with one index. The empty code keeps a place for a
    // description that has no code to enter.
    const QList<Block> blocks{
        {t.pick(u"نوع السعر"_s, u"Price Type"_s),
         {u"INCLD"_s, u"EXCLD"_s},
         {t.pick(u"شامل مصاريف الشحن"_s, u"Shipping fees included"_s),
          t.pick(u"غير شامل مصاريف الشحن"_s, u"Shipping fees excluded"_s)}},
        {t.pick(u"نوع الطلب"_s, u"Request Type"_s),
         {u"FDP"_s, u"PDP"_s, QString(), u"RTS"_s, u"CLC"_s},
         {t.pick(u"تسليم كامل الطرد"_s, u"Full parcel delivery"_s),
          t.pick(u"تسليم جزء من الطرد"_s, u"Partial parcel delivery"_s),
          t.pick(u"الاستبدال مش متاح في النسخة دي"_s, u"Exchange unavailable in MVP"_s),
          t.pick(u"استرجاع طرد"_s, u"Return shipment"_s), t.pick(u"تحصيل أموال"_s, u"Cash collection"_s)}},
        {t.pick(u"نوع التحصيل"_s, u"Collection Type"_s),
         {u"COLC"_s, u"PAID"_s, u"CRDT"_s, u"CASH"_s},
         {t.pick(u"واجبة التحصيل"_s, u"Cash on delivery (COD)"_s), t.pick(u"مدفوع مقدم"_s, u"Prepaid"_s),
          t.pick(u"آجل / بريد"_s, u"Credit account"_s), t.pick(u"مسددة نقدا"_s, u"Paid in cash"_s)}},
        {t.pick(u"فتح الطرد"_s, u"Open Parcel"_s),
         {u"N"_s, u"Y"_s},
         {t.pick(u"غير مسموح بفتح الطرد"_s, u"Opening parcel not allowed"_s),
          t.pick(u"مسموح بفتح الطرد"_s, u"Opening parcel allowed"_s)}},
    };
    Sheet& sheet = workbook.sheet(t.pick(u"مساعده"_s, u"Help"_s));
    // Fills the whole grid with empty texts first; the blocks then overwrite their own cells, and
    // the gaps stay empty.
    for (int row = 0; row < kHelpRows; ++row)
        for (int column = 0; column < kHelpColumns; ++column) sheet.setCell(row, column, QString());
    for (int index = 0; index < blocks.size(); ++index) {
        const Block& block = blocks[index];
        const int first = index * 4;  // blocks of three columns, each followed by an empty one
        sheet.setCell(0, first, block.title);
        sheet.setCell(0, first + 1, t.pick(u"الكود"_s, u"Code"_s));
        sheet.setCell(0, first + 2, t.pick(u"الوصف"_s, u"Description"_s));
        for (int row = 0; row < block.codes.size(); ++row) {
            sheet.setCell(row + 1, first + 1, block.codes[row]);
            sheet.setCell(row + 1, first + 2, block.descriptions[row]);
        }
    }
}

QStringList regionsHeaders(const TemplateTexts& t, bool egyptMode) {
    if (t.english)
        return {u"City / Region"_s, u"Area / District"_s, u"Region Code"_s, u"Area Code"_s,
                QString(),          u"Regions List"_s,    u"Range Code"_s,  u"Areas per Region"_s};
    if (egyptMode)
        return {u"المحافظة"_s, u"المركز / المنطقة"_s, u"كود المحافظة"_s,      u"كود المنطقة"_s,
                QString(),     u"قائمة المحافظات"_s,  u"كود قائمة المراكز"_s, u"مراكز كل محافظة"_s};
    return {u"المدينة / المنطقة"_s, u"الحي / المنطقة"_s,    u"كود المدينة"_s,   u"كود المنطقة"_s, QString(),
            u"قائمة المدن"_s,       u"كود قائمة المناطق"_s, u"مناطق كل مدينة"_s};
}

void writeRegionsSheet(Sheet& sheet, const TemplateTexts& t, bool egyptMode, const TemplateLocations& locations) {
    writeTemplateHeaderRow(sheet, regionsHeaders(t, egyptMode), false);
    // Runs on across regions without a reset, so the areas of each region follow directly below
    // those of the one before.
    int flatRow = 1;
    // Counting from 1 lets b serve both as the row under the header in column F and as the number
    // in the region's code.
    for (int b = 1; b <= locations.size(); ++b) {
        const auto& [name, areas] = locations[b - 1];
        // Pads to two digits, and the area number below to three: the fourth area of the first
        // region gets "01-004".
        const QString code = u"%1"_s.arg(b, 2, 10, QChar(u'0'));
        const int areaColumn = b + kTemplateAreaColumnOffset;
        sheet.setCell(b, 5, name);
        sheet.setCell(b, 6, u"GOV_"_s + code);
        // MATCH looks up the chosen city in this header row, so the text must be identical to the
        // one in column F.
        sheet.setCell(0, areaColumn, name);
        for (int g = 1; g <= areas.size(); ++g) {
            sheet.setCell(g, areaColumn, areas[g - 1]);
            sheet.setCell(flatRow, 0, name);
            sheet.setCell(flatRow, 1, areas[g - 1]);
            sheet.setCell(flatRow, 2, code);
            sheet.setCell(flatRow, 3, code + u'-' + u"%1"_s.arg(g, 3, 10, QChar(u'0')));
            ++flatRow;
        }
    }
    // The 8 stands for columns A to H, followed by one column per region: 3 regions give indexes 0
    // to 10, A to K.
    for (int column = 0; column < locations.size() + 8; ++column) sheet.setColumnWidth(column, kTemplateDefaultWidth);
}

QList<ExcelListValidation> shipmentsValidations(const QString& regions, qsizetype count, const TemplateTexts& t) {
    const auto range = [](const QString& column) {
        return column + u"2:"_s + column + QString::number(kTemplateValidatedRows);
    };
    QList<ExcelListValidation> validations;
    if (count > 0) {
        // Quotes let the formula refer to a sheet name with spaces or special characters. A quote
        // inside the name would have to be doubled; neither of the two names in use has one.
        const QString quoted = u"'"_s + regions + u"'"_s;
        const QString lastColumn = columnLetters(int(count) + kTemplateAreaColumnOffset);
        const QString match = u"MATCH(D2,"_s + quoted + u"!$I$1:$"_s + lastColumn + u"$1,0)-1"_s;
        validations.append({range(u"D"_s), quoted + u"!$F$2:$F$"_s + QString::number(count + 1), true, false});
        // The inner OFFSET spans 500 rows of the city's column, and COUNTA of it becomes the
        // list's height, so no blanks are offered. This works because the areas stand without gaps
        // from row 2; any beyond 500 would be cut off.
        validations.append({range(u"E"_s),
                            u"OFFSET("_s + quoted + u"!$I$2,0,"_s + match + u",COUNTA(OFFSET("_s + quoted +
                                u"!$I$2,0,"_s + match + u",500,1)),1)"_s,
                            true, false});
    }
    // These are the exact values normalizeServiceType returns.
    validations.append({range(u"I"_s), u"\"standard,zazudiz,same_day\""_s, true, false});
    // isTruthy recognises the yes of either language, and the no falls through as false.
    validations.append({range(u"J"_s), t.pick(u"\"لا,نعم\""_s, u"\"No,Yes\""_s), true, false});
    return validations;
}

}  // namespace

QByteArray BulkUploadService::generateTemplate(const QString& countryCode, const QList<Zone>& zones) const {
    const TemplateTexts t{AppLocaleRegistry::isEn()};
    const bool egyptMode = isEgyptTemplate(countryCode, zones);
    Workbook workbook;
    const QString shipmentsName = t.pick(u"شحنات ترفو"_s, u"Tarvo Shipments"_s);
    // Renaming the sheet the new workbook starts with, instead of adding one, keeps shipments in
    // first place, where the validations keyed 1 below are meant to go.
    workbook.renameSheet(workbook.sheets().front().name(), shipmentsName);
    workbook.setDefaultSheet(shipmentsName);
    writeShipmentsSheet(workbook.sheet(shipmentsName), t, egyptMode);
    const TemplateLocations locations = locationsForTemplate(zones, egyptMode, t.english);
    writeProductsSheet(workbook, t);
    writeHelperSheet(workbook, t);
    // The same name goes to the sheet and to the formulas; if the two differed, the drop-downs
    // would point to a sheet that is not there.
    const QString regionsName = t.pick(u"الأقاليم"_s, u"Regions"_s);
    writeRegionsSheet(workbook.sheet(regionsName), t, egyptMode, locations);
    return encodeExcelExport(
        workbook,
        {.rightToLeft = !t.english, .sheetValidations = {{1, shipmentsValidations(regionsName, locations.size(), t)}}});
}

}  // namespace tarvo
