/*
 * Checks how upload workbooks turn into shipment records and issues. Each test fills a Workbook in
 * memory, hands it to BulkUploadService and compares the returned rows, issue keys and, in some
 * tests, the shipments still valid. Two sheet layouts are covered, a generic one found by its
 * column titles and a customer one read by column position, along with the regions and products
 * sheets that are checked against the shipments. The fixture sets the country to Saudi Arabia
 * before each test, so region errors appear only where a test brings in regions itself. The last
 * test goes through encoded bytes instead of a Workbook built in memory.
 */
#include "features/shipment_intake/data/services/bulk_upload_sheet_fixture.h"
#include "core/spreadsheets/excel_export.h"
#include "core/spreadsheets/workbook_read_error.h"
#include "features/shipment_intake/data/services/bulk_upload_service.h"
#include "support/json_assertions.h"
#include "support/scoped_language.h"

using namespace tarvo;

namespace {

// The position of a title here is the key that tests use in their cell maps: 6 is the COD amount,
// 11 the collection type, 20 the request type. Add new titles at the end, because one put in the
// middle shifts the meaning of the later keys.
const QList<CellValue> kGenericHeaders{
    u"Customer Name"_s, u"Mobile"_s,    u"Phone 2"_s,     u"Address"_s, u"City"_s,     u"Area"_s,
    u"COD Amount"_s,    u"Weight"_s,    u"Pieces"_s,      u"Service"_s, u"Partial"_s,  u"Collection Type"_s,
    u"Latitude"_s,      u"Longitude"_s, u"Reference"_s,   u"Notes"_s,   u"Contents"_s, u"Fragile"_s,
    u"Open Parcel"_s,   u"Waybill"_s,   u"Request Type"_s};

// Starts from a row of empty cells as wide as the header and overwrites the given ones, so a test
// lists just the cells it cares about. Keys must lie from 0 to 20, since the row does not grow.
QList<CellValue> genericRow(const QMap<int, CellValue>& cells) {
    QList<CellValue> row(kGenericHeaders.size());
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) row[it.key()] = it.value();
    return row;
}

// The columns of the customer sheet that these tests fill.
QList<CellValue> customerRow(const QMap<int, CellValue>& cells) {
    // Positions 0 to 28; the last one is the open parcel column.
    QList<CellValue> row(29);
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) row[it.key()] = it.value();
    return row;
}

// Only four columns carry a real title and the others hold a dash. The tests still get names,
// phones and amounts out of the dashed columns, which shows that this layout is recognised by a
// few titles and then read by position.
QList<CellValue> customerHeaders() {
    // The parentheses matter: they make 29 copies of the dash, while braces would make a list of
    // two cells.
    QList<CellValue> headers(29, u"-"_s);
    headers[3] = u"اسم المرسل إليه"_s;
    headers[17] = u"نوع التحصيل"_s;
    headers[20] = u"رقم البوليصة"_s;
    headers[28] = u"فتح الطرد"_s;
    return headers;
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own and keeps the
// country setup and teardown.
class BulkUploadSheetReading : public BulkUploadSheetTest {};
using Result = BulkUploadParseResult;

}  // namespace

// One row with nearly every column filled, compared as a whole record. Arabic digits and a decimal
// comma are read as numbers (٢٥٠,٥ gives 250.5), but the phone keeps its digits as typed. A weight
// of 0 becomes 1.0, longitude 200 is beyond 180 and leaves no key, and the waybill " ab 12 " loses
// its spaces and turns into AB12. Because the collection type is PAID, the amount to collect is
// 0.0 although the goods value stays 250.5.
TEST_F(BulkUploadSheetReading, AGenericRowBecomesItsRecordInKeyOrder) {
    // The labels inside admin_notes are compared word for word, so the language has to be fixed
    // before parsing.
    ScopedLanguage english(u"en"_s);
    Workbook book;
    addSheet(book, u"Sheet1"_s,
             {kGenericHeaders, genericRow({{0, u"Mona"_s},
                                           {1, u"٠١٠١٢٣٤٥٦٧٨"_s},
                                           {2, u"01199998888"_s},
                                           {3, u"12 Nile St"_s},
                                           {4, u"Giza"_s},
                                           {5, u"Dokki"_s},
                                           {6, u"٢٥٠,٥"_s},
                                           {7, u"0"_s},
                                           {8, u"3"_s},
                                           {9, u"Same Day"_s},
                                           {11, u"paid"_s},
                                           {12, u"30,05"_s},
                                           {13, u"200"_s},
                                           {14, u"ORD-7"_s},
                                           {15, u"call first"_s},
                                           {16, u"Books"_s},
                                           {17, u"yes"_s},
                                           {18, u"نعم"_s},
                                           {19, u" ab 12 "_s}})});
    const BulkUploadParseResult result = BulkUploadService().parseWorkbook(book);
    ASSERT_EQ(result.rows.size(), 1);
    EXPECT_THAT(result.rows[0], JsonIs(R"({
        "_row_number": 2, "customer_name": "Mona", "customer_phone": "٠١٠١٢٣٤٥٦٧٨", "customer_phone_2": "01199998888",
        "customer_address": "12 Nile St", "city": "Giza", "customer_area": "Dokki", "zone_id": "Dokki",
        "goods_value": 250.5, "amount_to_collect": 0.0, "weight": 1.0, "original_item_count": 3,
        "service_type": "same_day", "request_type": "FDP", "price_type": "INCLD", "collection_type": "PAID",
        "shipping_payer": "merchant", "open_package_allowed": true, "external_reference": "ORD-7",
        "customer_latitude": 30.05,
        "admin_notes": "call first\nContents: Books\nPieces: 3\nReference: ORD-7\nSecondary Phone: 01199998888\nFragile",
        "allow_partial_delivery": false, "tracking_number": "AB12"})"));
    // The replaced weight and the dropped longitude are corrected silently, without even a
    // warning.
    EXPECT_TRUE(result.issues.isEmpty()) << issueKeys(result).join(u", "_s).toStdString();
    // rowSheets runs parallel to rows and holds the index of the sheet each record came from.
    EXPECT_EQ(result.rowSheets, QList<int>{0});
}

// A table of small variations on one row. Every case gets its own workbook, so no waybill or issue
// carries over from one case to the next.
TEST_F(BulkUploadSheetReading, GenericRowsFollowTheirOwnRules) {
    struct Case {
        const char* name;
        QMap<int, CellValue> cells;
        std::function<void(const BulkUploadParseResult&)> check;
    };
    // A complete row that raises no issue by itself. The amount of 100 matters: a zero to be
    // collected would add a warning to the cases that compare the whole issue list.
    const QMap<int, CellValue> base{{0, u"Mona"_s}, {1, u"01012345678"_s}, {3, u"Street"_s},
                                    {4, u"Giza"_s}, {5, u"Dokki"_s},       {6, u"100"_s}};
    // Inserting a map into a map replaces the values of keys already present. That is how a case
    // blanks a base cell: {1, ""} removes the phone but leaves the other five cells alone.
    const auto with = [&base](const QMap<int, CellValue>& changes) {
        QMap<int, CellValue> cells = base;
        cells.insert(changes);
        return cells;
    };
    const QList<Case> cases{
        {"an address alone is passed over", {{3, u"Street"_s}}, [](const Result& r) { EXPECT_TRUE(r.rows.isEmpty()); }},
        {"the second phone stands in for the phone", with({{1, u""_s}, {2, u"01199998888"_s}}),
         [](const Result& r) {
             // The number moves into the main field, so the record is still usable when just the
             // second phone was filled in.
             EXPECT_EQ(r.rows[0]["customer_phone"], "01199998888");
             EXPECT_EQ(r.rows[0]["admin_notes"], "") << "no secondary phone note without a phone";
         }},
        {"partial yes with no pieces counts two", with({{10, u"نعم"_s}}),
         [](const Result& r) {
             // Partial delivery needs at least two pieces. A blank count is quietly set to 2, but
             // a written count of 1 contradicts the request, so the next case keeps it and reports
             // an error.
             EXPECT_EQ(r.rows[0]["original_item_count"], 2);
             EXPECT_TRUE(r.issues.isEmpty());
         }},
        {"partial yes with one piece is an error", with({{10, u"yes"_s}, {8, u"1"_s}}),
         [](const Result& r) {
             EXPECT_EQ(r.rows[0]["original_item_count"], 1);
             EXPECT_EQ(issueKeys(r), QStringList{u"2:original_item_count:error"_s});
         }},
        {"request PDP allows partial delivery", with({{20, u"pdp"_s}}),
         [](const Result& r) { EXPECT_EQ(r.rows[0]["allow_partial_delivery"], true); }},
        {"exchange is refused", with({{20, u"PTP"_s}}),
         [](const Result& r) {
             // The row is still returned with the default request type beside its error, so a
             // caller must look at the issues and not only at the record.
             EXPECT_EQ(issueKeys(r), QStringList{u"2:request_type:error"_s});
             EXPECT_EQ(r.rows[0]["request_type"], "FDP");
         }},
        {"an unknown collection code collects", with({{11, u"barter"_s}}),
         [](const Result& r) {
             // COLC is the fallback for a code that is not known, which makes the whole goods
             // value of 100 payable on delivery.
             EXPECT_EQ(r.rows[0]["collection_type"], "COLC");
             EXPECT_EQ(r.rows[0]["amount_to_collect"], 100.0);
         }},
        {"an out-of-range latitude is left out", with({{12, u"95"_s}, {13, u"31.2"_s}}),
         [](const Result& r) {
             // Each coordinate is judged alone: 95 is beyond 90 degrees and leaves no key at all,
             // while the longitude of the same row is kept.
             EXPECT_FALSE(r.rows[0].contains("customer_latitude"));
             EXPECT_EQ(r.rows[0]["customer_longitude"], 31.2);
         }},
        {"unreadable numbers read as nothing", with({{6, u"n/a"_s}, {7, u"heavy"_s}, {8, u"many"_s}}),
         [](const Result& r) {
             // Text that is no number falls back to 0.0 for the amount and to 1 for weight and
             // pieces. The single warning is the one that a COD amount of zero also gets; the
             // weight and the count are replaced without notice.
             EXPECT_EQ(r.rows[0]["goods_value"], 0.0);
             EXPECT_EQ(r.rows[0]["weight"], 1.0);
             EXPECT_EQ(r.rows[0]["original_item_count"], 1);
             EXPECT_EQ(issueKeys(r), QStringList{u"2:goods_value:warning"_s});
         }},
        {"infinite amounts are unreadable", with({{6, u"1e999"_s}}),
         [](const Result& r) { EXPECT_TRUE(std::isfinite(r.rows[0]["goods_value"].get<double>())); }},
    };
    for (const Case& c : cases) {
        // Names the case in every failure message, which would otherwise point only to a shared
        // lambda or to the loop.
        SCOPED_TRACE(c.name);
        Workbook book;
        // The header is row 1 and the tested row is row 2, which is why the expected issue keys of
        // these cases start with "2:".
        addSheet(book, u"Sheet1"_s, {kGenericHeaders, genericRow(c.cells)});
        c.check(BulkUploadService().parseWorkbook(book));
    }
}

// "Sender Phone" is not taken as a title for the customer's phone, so the number is found only
// through its place in column B. Moving that column would defeat the test.
TEST_F(BulkUploadSheetReading, ASheetWithoutOptionalColumnsUsesTheDefaults) {
    Workbook book;
    addSheet(book, u"Sheet1"_s,
             {{u"Receiver"_s, u"Sender Phone"_s, u"Phone 2"_s, u"Address"_s, u"Zone"_s},
              {u"Mona"_s, u"01012345678"_s, u"01199998888"_s, u"Street"_s, u"Dokki"_s}});
    const BulkUploadParseResult result = BulkUploadService().parseWorkbook(book);
    ASSERT_EQ(result.rows.size(), 1);
    EXPECT_EQ(result.rows[0]["customer_phone"], "01012345678") << "the phone falls back to column B";
    EXPECT_EQ(result.rows[0]["customer_phone_2"], "01199998888");
    EXPECT_EQ(result.rows[0]["city"], "Dokki") << "the area stands in for a missing city";
    EXPECT_EQ(result.rows[0]["service_type"], "standard");
    EXPECT_EQ(result.rows[0]["collection_type"], "COLC");
    EXPECT_EQ(result.rows[0]["open_package_allowed"], false);
}

// The first data row fills nearly every column read by position, the second is skipped, and the
// third holds an exchange request and an unknown collection code. Longitude (10) comes before
// latitude (11) here, the reverse of the generic titles.
TEST_F(BulkUploadSheetReading, ACustomerSheetReadsByPositionAndSpellsOutItsCodes) {
    Workbook book;
    // The first record has no phone in column 6, so column 7, the second phone, takes its place.
    // In the skipped row that same column is the sole content and is not enough to make a record.
    addSheet(
        book, u"orders"_s,
        {customerHeaders(),
         customerRow({{1, u"سريع"_s},        {2, u"rts"_s},      {3, u"Hany"_s},    {4, u"Cairo"_s},  {5, u"Maadi"_s},
                      {7, u"01012345678"_s}, {9, u"Street 9"_s}, {10, u"31.2"_s},   {11, u"30.1"_s},  {12, u"Shoes"_s},
                      {13, u"2"_s},          {14, u"2.5"_s},     {15, u"300"_s},    {16, u"EXCLD"_s}, {17, u"cash"_s},
                      {18, u"R-1"_s},        {20, u"w-77"_s},    {21, u"Shop B"_s}, {24, u"0100"_s},  {27, u"Depot"_s},
                      {28, u"x"_s}}),
         customerRow({{7, u"01012345678"_s}}),
         customerRow({{2, u"PTP"_s},
                      {3, u"Sara"_s},
                      {6, u"01012345678"_s},
                      {9, u"St"_s},
                      {4, u"Giza"_s},
                      {5, u"Haram"_s},
                      {15, u"0"_s},
                      {17, u"?"_s}})});
    const BulkUploadParseResult result = BulkUploadService().parseWorkbook(book);
    ASSERT_EQ(result.rows.size(), 2) << "a row with only the second phone is passed over";
    // Codes are spelled out in Arabic in the notes, and "rts" and "w-77" are put in upper case. An
    // "x" for opening the parcel does not count as yes, but it is still copied into the notes as
    // X.
    EXPECT_THAT(result.rows[0], JsonIs(R"({
        "_row_number": 2, "customer_name": "Hany", "customer_phone": "01012345678", "customer_address": "Street 9",
        "city": "Cairo", "customer_area": "Maadi", "goods_value": 300.0, "amount_to_collect": 300.0, "weight": 2.5,
        "service_type": "zazudiz", "request_type": "RTS", "price_type": "EXCLD", "collection_type": "CASH",
        "shipping_payer": "customer", "open_package_allowed": false, "allow_partial_delivery": false,
        "original_item_count": 2, "external_reference": "R-1", "sender_sub_account": "Shop B", "sender_phone": "0100",
        "sender_address": "Depot",
        "admin_notes": "وصف الطرد: Shoes\nرقم المرجع: R-1\nنوع الطلب: RTS - استرجاع طرد\nنوع السعر: EXCLD - غير شامل مصاريف الشحن\nنوع التحصيل: CASH - مسددة نقدا\nفتح الطرد: X\nاسم المنطقة: Maadi\nالراسل الفرعي: Shop B\nموبايل الراسل: 0100\nعنوان الراسل: Depot",
        "zone_id": "Maadi", "tracking_number": "W-77", "customer_latitude": 30.1, "customer_longitude": 31.2})"));
    // The skipped row keeps its place in the numbering, so this record is row 4 of the sheet and
    // not 3.
    EXPECT_EQ(result.rows[1]["_row_number"], 4);
    // Unlike the generic layout, which falls back to FDP, this one keeps the refused PTP in the
    // record next to its error.
    EXPECT_EQ(result.rows[1]["request_type"], "PTP");
    EXPECT_EQ(result.rows[1]["collection_type"], "COLC");
    EXPECT_EQ(result.rows[1]["price_type"], "INCLD");
    EXPECT_EQ(result.rows[1]["shipping_payer"], "merchant");
    EXPECT_EQ(issueKeys(result), (QStringList{u"4:request_type:error"_s, u"4:goods_value:warning"_s}));
    // Set only for the second parse. English is in force here, so Arabic text in the message shows
    // that it does not follow the language.
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(BulkUploadService().parseWorkbook(book).issues[0].message, u"الاستبدال مش متاح في النسخة دي."_s)
        << "this sheet's exchange error is always Arabic";
}

// The amount is 0 in every case; only the collection and price codes vary.
TEST_F(BulkUploadSheetReading, CodOfZeroWarnsOnlyWhenItIsToBeCollected) {
    struct Case {
        QString collection;
        QString price;
        QStringList issues;
        const char* payer;
    };
    // The payer follows from both codes. With COLC, INCLD gives merchant and EXCLD gives customer;
    // PAID with EXCLD gives prepaid and CRDT gives credit. The warning appears just for COLC and
    // CASH with INCLD.
    const QList<Case> cases{{u"COLC"_s, u"INCLD"_s, {u"2:goods_value:warning"_s}, "merchant"},
                            {u"CASH"_s, u"INCLD"_s, {u"2:goods_value:warning"_s}, "merchant"},
                            {u"COLC"_s, u"EXCLD"_s, {}, "customer"},
                            {u"PAID"_s, u"EXCLD"_s, {}, "prepaid"},
                            {u"CRDT"_s, u"INCLD"_s, {}, "credit"}};
    for (const Case& c : cases) {
        Workbook book;
        addSheet(book, u"orders"_s,
                 {customerHeaders(), customerRow({{3, u"Hany"_s},
                                                  {4, u"Cairo"_s},
                                                  {5, u"Maadi"_s},
                                                  {6, u"01012345678"_s},
                                                  {9, u"St"_s},
                                                  {15, u"0"_s},
                                                  {16, c.price},
                                                  {17, c.collection}})});
        const BulkUploadParseResult result = BulkUploadService().parseWorkbook(book);
        EXPECT_EQ(issueKeys(result), c.issues) << c.collection.toStdString() << " " << c.price.toStdString();
        EXPECT_EQ(result.rows[0]["shipping_payer"], c.payer) << c.collection.toStdString();
    }
}

// Pins down that a doubtful number is reported and not rounded or expanded: 2.5 pieces must not
// become 2 or 3, and 2E3 must not be stored as a price of 2000.
TEST_F(BulkUploadSheetReading, AFractionOfAWholeNumberOrAnAmountInExponentFormIsAnIssueNeverAnotherNumber) {
    ScopedLanguage english(u"en"_s);
    Workbook book;
    addSheet(book, u"Sheet1"_s,
             {{u"Name"_s, u"Phone"_s, u"Address"_s, u"Waybill"_s, u"Pieces"_s, u"COD"_s, u"City"_s, u"Area"_s},
              {u"A"_s, u"01012345678"_s, u"St"_s, u"W-1"_s, u"2.5"_s, u"100"_s, u"Giza"_s, u"Dokki"_s},
              {u"B"_s, u"01012345678"_s, u"St"_s, u"W-2"_s, u"2"_s, u"1e+20"_s, u"Giza"_s, u"Dokki"_s},
              {u"C"_s, u"01012345678"_s, u"St"_s, u"W-3"_s, u"٣"_s, u"150.5"_s, u"Giza"_s, u"Dokki"_s},
              {u"D"_s, u"01012345678"_s, u"St"_s, u"W-4"_s, u"1"_s, u"5"_s, u"Giza"_s, u"Dokki"_s}});
    // This sheet has its own row numbers. The "2:" in the two product keys below means the second
    // row of Products, which belongs to shipment D through waybill W-4, and has nothing to do with
    // shipment A in row 2 of the first sheet.
    addSheet(book, u"Products"_s,
             {{u"Waybill"_s, u"Code"_s, u"Quantity"_s, u"Price"_s},
              {u"W-4"_s, u"P1"_s, u"1.5"_s, u"2E3"_s}});
    const BulkUploadParseResult result = BulkUploadService().parseWorkbook(book);
    // Shipment issues come first, in row order, followed by those of the products sheet.
    EXPECT_EQ(issueKeys(result), (QStringList{u"2:original_item_count:error"_s, u"3:goods_value:error"_s,
                                              u"2:product_quantity:error"_s, u"2:product_price:error"_s}));
    ASSERT_EQ(result.issues.size(), 4);
    EXPECT_EQ(result.issues[0].message, u"Unreadable number: 2.5"_s);
    EXPECT_EQ(result.issues[1].message, u"Unreadable number: 1e+20"_s);
    // A and B drop out through errors of their own and D through its product line, which leaves C.
    QStringList valid;
    for (const Json& row : result.validShipments()) valid << row["customer_name"].get<QString>();
    EXPECT_EQ(valid, QStringList{u"C"_s}) << "whole pieces and a decimal amount read as they are";
}

TEST_F(BulkUploadSheetReading, EveryShipmentSheetIsReadAndNumberedOnItsOwn) {
    Workbook book;
    addSheet(book, u"Sheet1"_s,
             {customerHeaders(), customerRow({{3, u"A"_s}, {6, u"01012345678"_s}, {9, u"St"_s}, {20, u"XY1"_s}})});
    // Neither layout fits this sheet, so it yields no record, but it still uses up index 1. That
    // is why the expected sheet indexes jump from 0 to 2.
    addSheet(book, u"Notes"_s, {{u"anything"_s}, {u"else"_s}});
    // Carries the titles of both layouts. The name sits in column 3 and column 0 is empty, so
    // reading the sheet by its generic titles would lose the name "B".
    QList<CellValue> both = customerHeaders();
    both[0] = u"Name"_s;
    both[1] = u"Phone"_s;
    both[2] = u"Address"_s;
    addSheet(book, u"Both"_s, {both, customerRow({{3, u"B"_s}, {6, u"01012345678"_s}, {9, u"St"_s}, {20, u"XY1"_s}})});
    // The empty row in the middle is passed over but counted, so C is row 3.
    addSheet(book, u"Generic"_s, {{u"Name"_s, u"Phone"_s, u"Address"_s}, {}, {u"C"_s, u"01012345678"_s, u"St"_s}});
    const BulkUploadParseResult result = BulkUploadService().parseWorkbook(book);
    ASSERT_EQ(result.rows.size(), 3);
    EXPECT_EQ(result.rows[1]["customer_name"], "B") << "a header of both layouts reads as the customer sheet";
    EXPECT_EQ(result.rows[2]["_row_number"], 3);
    EXPECT_EQ(result.rowSheets, (QList<int>{0, 2, 3}));
    const QStringList keys = issueKeys(result);
    EXPECT_TRUE(keys.contains(u"2:tracking_number:error"_s)) << "a waybill repeated across sheets";
    // The contains check above makes sure that there is such an issue. This loop then requires it
    // to sit on the later sheet, index 2; the row number alone cannot tell, as XY1 is in row 2 of
    // both sheets.
    for (const auto& issue : result.issues) {
        if (issue.field == u"tracking_number") {
            EXPECT_EQ(issue.sheet, 2);
        }
    }
}

// The same workbook is parsed three times: with its regions sheet alone, with the Egyptian
// catalogue added, and with neither. Only the country and a sheet name change in between.
TEST_F(BulkUploadSheetReading, RegionsComeFromTheRegionsSheetAndTheCatalogue) {
    Workbook book;
    // The cell order must match the header row below. The COD amount of 10 keeps zero-amount
    // warnings out of the expected lists.
    const auto row = [](const QString& name, const QString& city, const QString& area) {
        return QList<CellValue>{name, u"01012345678"_s, u"St"_s, city, area, u"10"_s};
    };
    addSheet(book, u"Sheet1"_s,
             {{u"Name"_s, u"Phone"_s, u"Address"_s, u"City"_s, u"Area"_s, u"COD"_s},
              row(u"A"_s, u"Riyadh"_s, u"olaya"_s),
              row(u"B"_s, u"Riyadh"_s, u"Malaz"_s),
              row(u"C"_s, u"Jeddah"_s, u"Unclear"_s),
              row(u"D"_s, u"Dammam"_s, u"Any"_s),
              row(u"E"_s, u"Atlantis"_s, u"Any"_s),
              row(u"F"_s, u"القاهرة"_s, u"غير واضح"_s),
              row(u"G"_s, u"Tabuk"_s, u"Tabuk"_s)});
    // No governorate titles: the governorates come from column H onwards of the first row and from
    // column E of the others, and the flat list of columns A and B.
    addSheet(book, u"الأقاليم"_s,
             {{u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"Dammam"_s, u"#note"_s, u"123"_s},
              {u"Riyadh"_s, u"Olaya"_s, CellValue{}, CellValue{}, u"Tabuk"_s},
              {u"Jeddah"_s, u"code"_s},
              {u"city"_s, u"x"_s}});
    // Row 2 passes because "olaya" matches Olaya whatever the case, row 4 because an unclear area
    // is accepted for a known city, and row 8 because a city's own name is accepted as its area.
    // Malaz (row 3) is not listed under Riyadh, and Dammam (row 5) is known but lists no area
    // "Any".
    EXPECT_EQ(issueKeys(BulkUploadService().parseWorkbook(book)),
              (QStringList{u"3:zone_id:error"_s, u"5:zone_id:error"_s, u"6:city:error"_s, u"7:city:error"_s}))
        << "outside Egypt the catalogue is not known";

    // The catalogue is added to the sheet and does not replace it: Cairo in row 7 becomes known,
    // while the errors of rows 3, 5 and 6 remain.
    AppCurrencyRegistry::update({.countryCode = u"EG"_s});
    EXPECT_EQ(issueKeys(BulkUploadService().parseWorkbook(book)),
              (QStringList{u"3:zone_id:error"_s, u"5:zone_id:error"_s, u"6:city:error"_s}));

    // Both steps are needed. With Egypt in force the catalogue would still supply regions, and
    // under its old name the sheet would still be read as regions.
    AppCurrencyRegistry::update({.countryCode = u"SA"_s});
    book.renameSheet(u"الأقاليم"_s, u"Other"_s);
    EXPECT_TRUE(BulkUploadService().parseWorkbook(book).issues.isEmpty()) << "no regions, no region checks";
}

// Product lines find their shipment by a cleaned waybill: the number 12345 matches the texts
// "12345.0" and "12345", and " AB-9 " matches "ab-9".
TEST_F(BulkUploadSheetReading, ProductsBecomeItemsOfTheShipmentWithTheSameWaybill) {
    ScopedLanguage english(u"en"_s);
    Workbook book;
    addSheet(book, u"Sheet1"_s,
             {{u"Name"_s, u"Phone"_s, u"Address"_s, u"Waybill"_s, u"Pieces"_s, u"COD"_s, u"City"_s, u"Area"_s},
              {u"A"_s, u"01012345678"_s, u"St"_s, qint64(12345), u"1"_s, u"5"_s, u"Giza"_s, u"Dokki"_s},
              {u"B"_s, u"01012345678"_s, u"St"_s, u"ab-9"_s, u"7"_s, u"5"_s, u"Giza"_s, u"Dokki"_s},
              {u"C"_s, u"01012345678"_s, u"St"_s, u"NO-ITEMS"_s, u""_s, u"5"_s, u"Giza"_s, u"Dokki"_s}});
    addSheet(book, u"Products"_s,
             {{u"Waybill"_s, u"Code"_s, u"Quantity"_s, u"Price"_s},
              {u"12345.0"_s, u"P1"_s, u"2"_s, u"10,5"_s},
              {u"12345"_s, u""_s, u"3"_s, u"4"_s},
              {u" AB-9 "_s, u"P2"_s, u"0"_s, u"1"_s},
              {u""_s, u""_s, u""_s, u""_s},
              {u""_s, u"P3"_s, u"1"_s, u"1"_s},
              {u"ZZ-1"_s, u"P4"_s, u"1"_s, u"1"_s}});
    const BulkUploadParseResult result = BulkUploadService().parseWorkbook(book);
    ASSERT_EQ(result.rows.size(), 3);
    // A line without a code is kept as an item with a null code and a placeholder description, and
    // gets only a warning.
    EXPECT_THAT(result.rows[0]["_items"], JsonIs(R"([{"product_code":"P1","description":"P1","quantity":2,"price":10.5},
                           {"product_code":null,"description":"Uncoded Product","quantity":3,"price":4.0}])"));
    // The two lines hold 2 + 3 = 5 pieces against the 1 written in the sheet. For the next
    // shipment the items give 1 against 7, so 7 stays.
    EXPECT_EQ(result.rows[0]["original_item_count"], 5) << "raised to the items' total";
    EXPECT_EQ(result.rows[1]["original_item_count"], 7) << "never lowered";
    // The refused quantity of 0 is stored as 1 beside its error.
    EXPECT_EQ(result.rows[1]["_items"][0]["quantity"], 1);
    // A shipment without product lines gets an empty list, not a missing key.
    EXPECT_THAT(result.rows[2]["_items"], JsonIs("[]"));
    // Row 5 is blank and raises nothing. Row 6 has a code but no waybill, and row 7 names a
    // waybill that no shipment has; both are reported under the same field.
    EXPECT_EQ(issueKeys(result), (QStringList{u"3:product_code:warning"_s, u"4:product_quantity:error"_s,
                                              u"6:product_awb:error"_s, u"7:product_awb:error"_s}));
    EXPECT_EQ(result.issues[1].trackingNumber, u"AB-9"_s);
    EXPECT_EQ(result.issues[3].message, u"Product references a waybill not found in the shipments sheet"_s);
    // The quantity error is in row 4 of Products, and shipment C is row 4 of its own sheet. C must
    // stay valid, while B is left out through waybill AB-9. The warning on A's second line does
    // not exclude A.
    QStringList valid;
    for (const Json& row : result.validShipments()) valid << row["customer_name"].get<QString>();
    EXPECT_EQ(valid, (QStringList{u"A"_s, u"C"_s}))
        << "a products error leaves out only its waybill's shipment, not the same row number";
}

// The only test here that encodes the workbook and parses the resulting bytes, so it also covers
// cells that hold real numbers.
TEST_F(BulkUploadSheetReading, BytesAreReadThroughTheSpreadsheetLayer) {
    Workbook book;
    book.renameSheet(u"Sheet1"_s, u"Upload"_s);
    Sheet& sheet = book.sheet(u"Upload"_s);
    sheet.appendRow({u"Name"_s, u"Phone"_s, u"Address"_s, u"AWB"_s, u"COD"_s});
    // The waybill is a floating-point number on purpose: it must come out as "12345", without a
    // decimal part.
    sheet.appendRow({u"A"_s, u"01012345678"_s, u"St"_s, 12345.0, 99.5});
    const BulkUploadParseResult result = BulkUploadService().parseExcelFileDetailed(encodeExcelExport(book));
    ASSERT_EQ(result.rows.size(), 1);
    EXPECT_EQ(result.rows[0]["tracking_number"], "12345");
    EXPECT_EQ(result.rows[0]["goods_value"], 99.5);
    // Bytes that are no workbook throw, whereas an empty workbook simply gives no rows.
    EXPECT_THROW(BulkUploadService().parseExcelFileDetailed("not a workbook"), WorkbookReadError);
    EXPECT_TRUE(BulkUploadService().parseWorkbook(Workbook()).rows.isEmpty());
}
