/*
 * Checks the validation of upload rows: single fields, known regions, repeated waybills, and the
 * normalisers that clean up cell texts. The field tests start from one complete row and spoil it,
 * then compare the issues that are appended to a list. The parse result keeps rows, their sheets
 * and the issues side by side, and works out its counts and valid rows from the issues on each
 * call. An issue finds its row by row number and sheet, or by waybill.
 */
#include "features/shipment/data/models/intake/bulk_upload_parse_result.h"
#include "features/shipment_intake/data/services/bulk_upload_row_checks.h"
#include "support/scoped_language.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace tarvo;
using namespace tarvo::bulkupload;

namespace {

// The baseline passes each check without an issue, so whatever a case reports comes from the
// case's own change. The amount is above zero because COLC with 0 would already give a warning.
CoreShipmentFields completeRow() {
    CoreShipmentFields row;
    row.name = u"Mona"_s;
    row.phone = u"01012345678"_s;
    row.address = u"12 Nile St"_s;
    row.city = u"Cairo"_s;
    row.area = u"Maadi"_s;
    row.collectionCode = u"COLC"_s;
    row.codAmount = 100;
    row.pieces = 1;
    row.rowNumber = 4;
    row.waybill = u"AWB-1"_s;
    row.sheet = 0;
    return row;
}

// Gives the issues as field:severity in the order they were found, so a case also fails on an
// extra issue. The default empty map turns the region checks off.
QStringList checkedFields(const CoreShipmentFields& row, const KnownRegions& regions = {}) {
    QList<BulkUploadValidationIssue> issues;
    validateCoreShipmentFields(row, regions, issues);
    QStringList fields;
    for (const auto& issue : issues) fields << issue.field + u':' + issue.severity;
    return fields;
}

// City keys and areas are written in lower case, the form that row texts such as " CAIRO " are
// folded to before comparison. Giza's empty set means that no areas are known for it, not that
// none are allowed.
const KnownRegions cairoRegions{{u"cairo"_s, {u"maadi"_s, u"unclear"_s, u"غير واضح"_s}}, {u"giza"_s, {}}};

}  // namespace

TEST(BulkUploadRowChecks, EachFieldCheckFlagsItsOwnField) {
    struct Case {
        const char* name;
        std::function<void(CoreShipmentFields&)> change;
        QStringList fields;
    };
    // A waybill may be missing, but one that is given must be longer than two characters and hold
    // only permitted ones. A plus sign in a phone may stand only once, at the front. A zero amount
    // is a warning when cash is to be collected and the fees are not excluded; with EXCLD there is
    // still the fee to collect, and with PAID nothing is due. Zero pieces pass, while 100001 is
    // too many.
    const QList<Case> cases{
        {"complete row", [](auto&) {}, {}},
        {"blank name", [](auto& r) { r.name = u"  "_s; }, {u"customer_name:error"_s}},
        {"two-character waybill", [](auto& r) { r.waybill = u"AB"_s; }, {u"tracking_number:error"_s}},
        {"waybill starting with a hyphen", [](auto& r) { r.waybill = u"-AB12"_s; }, {u"tracking_number:error"_s}},
        {"waybill with a hash", [](auto& r) { r.waybill = u"AB#12"_s; }, {u"tracking_number:error"_s}},
        {"waybill with an Arabic letter", [](auto& r) { r.waybill = u"ABع12"_s; }, {u"tracking_number:error"_s}},
        {"empty waybill", [](auto& r) { r.waybill.clear(); }, {}},
        {"Arabic-Indic phone", [](auto& r) { r.phone = u"٠١٠١٢٣٤٥٦٧٨"_s; }, {}},
        {"international phone", [](auto& r) { r.phone = u"+20 10 1234 5678"_s; }, {}},
        {"two plus signs", [](auto& r) { r.phone = u"++201012345678"_s; }, {u"customer_phone:error"_s}},
        {"inner plus sign", [](auto& r) { r.phone = u"20+1012345678"_s; }, {u"customer_phone:error"_s}},
        {"short phone", [](auto& r) { r.phone = u"12345"_s; }, {u"customer_phone:error"_s}},
        {"blank address", [](auto& r) { r.address.clear(); }, {u"customer_address:error"_s}},
        {"blank city and area", [](auto& r) { r.city.clear(), r.area.clear(); }, {u"city:error"_s, u"zone_id:error"_s}},
        {"negative COD", [](auto& r) { r.codAmount = -1; }, {u"goods_value:error"_s}},
        {"zero COD collected", [](auto& r) { r.codAmount = 0; }, {u"goods_value:warning"_s}},
        {"zero COD paid in cash",
         [](auto& r) { r.codAmount = 0, r.collectionCode = u"CASH"_s; },
         {u"goods_value:warning"_s}},
        {"zero COD, fees excluded", [](auto& r) { r.codAmount = 0, r.priceType = u"EXCLD"_s; }, {}},
        {"zero COD prepaid", [](auto& r) { r.codAmount = 0, r.collectionCode = u"PAID"_s; }, {}},
        {"too many pieces", [](auto& r) { r.pieces = 100001; }, {u"original_item_count:error"_s}},
        {"no pieces (defaulted later)", [](auto& r) { r.pieces = 0; }, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkedFields([&] {
                      // Each case changes a fresh copy, so no change carries over to the next one.
                      auto r = completeRow();
                      c.change(r);
                      return r;
                  }()),
                  c.fields)
            << c.name;
}

TEST(BulkUploadRowChecks, RegionChecksFollowTheKnownRegions) {
    struct Case {
        const char* name;
        QString city;
        QString area;
        QStringList fields;
    };
    // An unknown city gives one issue and not two: its area can't be judged, so that check is
    // skipped. "Dokki" is an error under Cairo, which has a list of areas, but passes under Giza,
    // which has none.
    const QList<Case> cases{
        {"known area", u"Cairo"_s, u"Maadi"_s, {}},
        {"city and area in other case and spacing", u" CAIRO "_s, u"MAADI"_s, {}},
        {"unclear area", u"Cairo"_s, u"غير واضح"_s, {}},
        {"area of another city", u"Cairo"_s, u"Dokki"_s, {u"zone_id:error"_s}},
        {"unknown city, no area check", u"Aswan"_s, u"Dokki"_s, {u"city:error"_s}},
        {"city without areas takes any area", u"Giza"_s, u"Dokki"_s, {}},
    };
    for (const Case& c : cases) {
        auto row = completeRow();
        row.city = c.city;
        row.area = c.area;
        EXPECT_EQ(checkedFields(row, cairoRegions), c.fields) << c.name;
    }
    auto anywhere = completeRow();
    anywhere.city = u"Atlantis"_s;
    EXPECT_TRUE(checkedFields(anywhere).isEmpty()) << "an empty map checks no region";
}

// The same fault is checked twice into one list, first in English and then in the language that
// returns when the scope ends. Issues are appended, and the message is fixed when the issue is
// made, so the first one stays English.
TEST(BulkUploadRowChecks, IssuesCarryRowSheetWaybillAndTheMessageOfTheLanguage) {
    QList<BulkUploadValidationIssue> issues;
    auto row = completeRow();
    row.name.clear();
    {
        ScopedLanguage english(u"en"_s);
        validateCoreShipmentFields(row, {}, issues);
    }
    // An empty waybill must give an issue with no tracking number at all, not an empty one, since
    // issues are also tied to rows by waybill.
    row.waybill.clear();
    validateCoreShipmentFields(row, {}, issues);
    ASSERT_EQ(issues.size(), 2);
    EXPECT_EQ(issues[0].message, u"Customer name is required"_s);
    EXPECT_EQ(issues[0].rowNumber, 4);
    EXPECT_EQ(issues[0].sheet, 0);
    EXPECT_EQ(issues[0].trackingNumber, u"AWB-1"_s);
    EXPECT_EQ(issues[1].message, u"اسم العميل ناقص"_s);
    EXPECT_EQ(issues[1].trackingNumber, std::nullopt);
}

TEST(BulkUploadRowChecks, RepeatedWaybillsNameTheFirstRowAndLeaveEveryCopyInvalid) {
    ScopedLanguage english(u"en"_s);
    BulkUploadParseResult result;
    // Rows 3 and 7 both start with B and the other three with A1; row 7 is then changed to C7,
    // which leaves A1 as the only repeated waybill.
    for (int number : {2, 3, 5, 7, 9})
        result.rows << Json{{"_row_number", number}, {"tracking_number", number == 3 || number == 7 ? "B" : "A1"}};
    result.rows[3]["tracking_number"] = "C7";
    // A blank waybill and a missing one: such rows must not count as copies of each other.
    result.rows << Json{{"_row_number", 10}, {"tracking_number", " "}} << Json{{"_row_number", 11}};
    result.rowSheets = {0, 0, 0, 0, 0, 0, 0};
    // A1 in rows 2, 5 and 9; B only in row 3; C7 in row 7.
    validateDuplicateAwbs(result.rows, result.rowSheets, result.issues);
    // Three copies give two issues, for rows 5 and 9. Both name row 2, the first one, so row 9
    // doesn't point to row 5.
    ASSERT_EQ(result.issues.size(), 2);
    EXPECT_EQ(result.issues[0].rowNumber, 5);
    EXPECT_EQ(result.issues[0].message, u"Duplicate waybill in row 2 and row 5"_s);
    EXPECT_EQ(result.issues[1].rowNumber, 9);
    EXPECT_EQ(result.issues[1].message, u"Duplicate waybill in row 2 and row 9"_s);
    EXPECT_EQ(result.issues[1].trackingNumber, u"A1"_s);
    QList<qint64> valid;
    for (const Json& row : result.validShipments()) valid << row["_row_number"].get<qint64>();
    // Row 2 has no issue of its own, yet it is left out because the issues of its copies carry the
    // waybill A1.
    EXPECT_EQ(valid, (QList<qint64>{3, 7, 10, 11}));
}

TEST(BulkUploadParseResult, CountsAndValidRowsReadTheIssuesAfresh) {
    BulkUploadParseResult result;
    // The first two rows share row number 2 but lie in sheets 0 and 1, so the number alone can't
    // tell which one an issue means.
    result.rows = {Json{{"_row_number", 2}}, Json{{"_row_number", 2}, {"tracking_number", "X9"}},
                   Json{{"_row_number", 3}, {"tracking_number", "Z1"}}};
    result.rowSheets = {0, 1, 1};
    result.issues = {{2, u"warning"_s, u"goods_value"_s, u"zero"_s, std::nullopt, 0},
                     {2, u"notice"_s, u"city"_s, u"odd"_s, std::nullopt, 1}};
    EXPECT_EQ(result.errorCount(), 0);
    // The severity "notice" counts as a warning here, next to the one actually called "warning".
    EXPECT_EQ(result.warningCount(), 2);
    EXPECT_FALSE(result.hasErrors());
    EXPECT_EQ(result.validShipments().size(), 3) << "warnings never exclude a row";

    result.issues << BulkUploadValidationIssue{2, u"error"_s, u"city"_s, u"bad"_s, std::nullopt, 0};
    EXPECT_TRUE(result.hasErrors());
    EXPECT_EQ(result.validShipments(), (QList<Json>{result.rows[1], result.rows[2]}))
        << "an error excludes the row of its own sheet only";

    // None of the rows lies in this sheet, so row number 3 can't lead to a shipment; only the
    // waybill Z1 links the error to the last row.
    const int productsSheet = 2;
    result.issues << BulkUploadValidationIssue{3, u"error"_s, u"product_quantity"_s, u"zero"_s, u"Z1"_s, productsSheet};
    EXPECT_EQ(result.validShipments(), QList<Json>{result.rows[1]}) << "a products error reaches through the waybill";

    // Without a sheet, row number 2 fits both rows that have it, so this removes the last valid
    // row, the one in sheet 1.
    result.issues << BulkUploadValidationIssue{2, u"error"_s, u"zone_id"_s, u"none"_s, std::nullopt, std::nullopt};
    EXPECT_TRUE(result.validShipments().isEmpty()) << "an issue of no known sheet counts in every sheet";
    EXPECT_EQ(result.errorCount(), 3);
    EXPECT_EQ(result.warningCount(), 2);
}

// Each normaliser maps the spellings found in sheets to one fixed form that can be compared.
TEST(BulkUploadRowChecks, ValueNormalisers) {
    struct TextCase {
        QString in;
        QString out;
    };
    // A fraction of zeros is dropped, as in a number cell read as 12345.0, but 12.50 stays as it
    // is because its fraction isn't zero. Blanks inside the text go too, including tabs and
    // no-break spaces, and Arabic-Indic digits become Latin ones.
    for (const auto& [in, out] : QList<TextCase>{{u"12345.0"_s, u"12345"_s},
                                                 {u" ab 12 "_s, u"AB12"_s},
                                                 {u"١٢٣٤٥.٠٠"_s, u"12345"_s},
                                                 {u"12.50"_s, u"12.50"_s},
                                                 {u"a\tb\u00a0c"_s, u"ABC"_s}})
        EXPECT_EQ(normalizeTrackingNumber(in), out) << in.toStdString();
    // A service that isn't recognised, such as next_day, becomes standard just like an empty text,
    // so the result gives no sign that the input was unknown.
    for (const auto& [in, out] : QList<TextCase>{{u"Zazudiz"_s, u"zazudiz"_s},
                                                 {u" سريع "_s, u"zazudiz"_s},
                                                 {u"Same Day"_s, u"same_day"_s},
                                                 {u"same_day"_s, u"same_day"_s},
                                                 {u"نفس اليوم"_s, u"same_day"_s},
                                                 {u"next_day"_s, u"standard"_s},
                                                 {u""_s, u"standard"_s}})
        EXPECT_EQ(normalizeServiceType(in), out) << in.toStdString();
    // The digit here is the Persian form of 1, a different character from the Arabic-Indic one,
    // and it must fold as well.
    EXPECT_EQ(normalizeCode(u" pdp۱ "_s), u"PDP1"_s);
    for (const QString& yes : {u"Yes"_s, u" TRUE "_s, u"1"_s, u"y"_s, u"نعم"_s, u"ايوه"_s, u"أيوه"_s})
        EXPECT_TRUE(isTruthy(yes)) << yes.toStdString();
    // The whole text has to be a yes word; "yes please" only begins with one and counts as no, as
    // does an empty cell.
    for (const QString& no : {u"no"_s, u"0"_s, u""_s, u"لا"_s, u"yes please"_s})
        EXPECT_FALSE(isTruthy(no)) << no.toStdString();
}
