/*
 * Checks the bodies that shipment intake sends, for a single form, for a row of an uploaded sheet
 * and for the validation report of a whole sheet. The form takes its status and company from the
 * profile of the user creating it. A sheet row is cleaned column by column and item by item, where
 * a value that can't be read is dropped or replaced by a default instead of failing the row. The
 * report then joins rows and issues by row number.
 */
#include "features/auth/data/models/user_profile.h"
#include "features/auth/role_profiles.h"
#include "features/shipment/data/models/intake/bulk_shipment_row.h"
#include "features/shipment/data/models/intake/bulk_upload_parse_result.h"
#include "features/shipment/data/models/intake/shipment_create_form.h"
#include "features/shipment/data/models/intake/upload_validation_batch.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// The bulk row of one column, as sent.
Json sentColumn(const char* column, const Json& value) {
    return bulkShipmentRow(Json{{column, value}}, u"m1"_s);
}

}  // namespace

// The status is in_warehouse when an operation, hub manager or admin profile creates for a
// merchant other than the user, here u1. With no merchant chosen, no profile, the user's own id or
// a customer service role it stays created.
TEST(ShipmentCreateForm, StaffCreatingForAnotherMerchantCreateIntoTheWarehouse) {
    const struct {
        const char* name;
        std::optional<UserProfile> profile;
        std::optional<QString> merchant;
        const char* status;
    } cases[] = {
        {"operation for another merchant", roleProfile(UserRole::operation), u"m2"_s, "in_warehouse"},
        {"hub manager for another merchant", roleProfile(UserRole::hubManager), u"m2"_s, "in_warehouse"},
        {"operation for no chosen merchant", roleProfile(UserRole::operation), std::nullopt, "created"},
        {"admin for itself", roleProfile(UserRole::admin), u"u1"_s, "created"},
        {"customer service for another merchant", roleProfile(UserRole::customerService), u"m2"_s, "created"},
        {"no profile loaded", std::nullopt, u"m2"_s, "created"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShipmentCreateForm form;
        form.merchantId = c.merchant;
        EXPECT_EQ(form.toCreateBody(u"u1"_s, c.profile)["status"], c.status);
    }

    ShipmentCreateForm full;
    full.merchantId = u"m2"_s;
    full.customerName = u"Mona"_s;
    full.customerPhone = u"0100"_s;
    full.customerAddress = u"12 Nile St"_s;
    full.city = u"Giza"_s;
    full.customerLatitude = 30.5;
    full.zoneId = 4;
    full.amountToCollect = 250;
    full.shippingCost = 45;
    full.weight = 1.5;
    full.originalItemCount = 2;
    full.serviceType = u"standard"_s;
    full.requestType = u"FDP"_s;
    // Notes travel with their outer spaces, while the external reference is trimmed: the blank one
    // is left out of the body and \" ORD-1 \" is sent as ORD-1.
    full.deliveryNotes = u" ring twice "_s;
    full.externalReference = u"  "_s;
    // The whole body is compared, so a key sent in addition fails as well. Partial delivery is
    // sent even when false, whereas open_package_allowed does not appear until it is set.
    EXPECT_THAT(full.toCreateBody(u"u1"_s, roleProfile(UserRole::admin)),
                JsonIs(R"({"merchant_id":"m2","company_id":"co1","customer_name":"Mona","customer_phone":"0100",
                    "customer_address":"12 Nile St","city":"Giza","customer_latitude":30.5,"zone_id":4,
                    "amount_to_collect":250.0,"shipping_cost":45.0,"weight":1.5,"allow_partial_delivery":false,
                    "original_item_count":2,"service_type":"standard","request_type":"FDP","status":"in_warehouse",
                    "delivery_notes":" ring twice "})"));
    full.openPackageAllowed = true;
    full.externalReference = u" ORD-1 "_s;
    // The company id comes from the profile, so without one the key is missing, not null.
    const Json withFlags = full.toCreateBody(u"u1"_s, std::nullopt);
    EXPECT_EQ(withFlags["open_package_allowed"], true);
    EXPECT_EQ(withFlags["external_reference"], "ORD-1");
    EXPECT_FALSE(withFlags.contains("company_id"));
}

TEST(BulkShipmentRow, ColumnsAreCoercedToTheirKindOrDropped) {
    // A comma counts as a decimal sign, so \"1,5\" gives 1.5, but \"1,234.5\" is dropped rather
    // than guessed at. Integer columns take 12.0 as 12 and refuse \"12.5\" instead of rounding it.
    const struct {
        const char* name;
        const char* column;
        Json given;
        Json sent;  // null: the column is dropped
    } cases[] = {
        {"Arabic-Indic digits", "zone_id", "١٢", 12},
        {"Persian digits", "max_delivery_attempts", "۳", 3},
        {"a fraction is no integer", "zone_id", "12.5", nullptr},
        {"a whole real is an integer", "zone_id", 12.0, 12},
        {"a word is no integer", "runsheet_id", "nine", nullptr},
        {"a decimal comma", "amount_to_collect", "1,5", 1.5},
        {"a thousands comma", "amount_to_collect", "1,234.5", nullptr},
        {"a currency word", "shipping_cost", "EGP 250", 250.0},
        {"an integer amount", "weight", 2, 2.0},
        {"yes with a space", "allow_partial_delivery", "Yes ", true},
        {"no", "allow_partial_delivery", "no", false},
        {"Arabic yes", "open_package_allowed", "ايوه", true},
        {"a number as yes", "open_package_allowed", 1, true},
        {"blank text", "customer_phone", "   ", nullptr},
        {"padded text keeps its spaces", "customer_name", " Mona ", " Mona "},
        {"a column outside the list", "colour", "red", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Json row = sentColumn(c.column, c.given);
        // Dropped means the key is absent. A column sent with an explicit null would fail here.
        if (c.sent.is_null()) {
            EXPECT_FALSE(row.contains(c.column));
        } else {
            EXPECT_EQ(row[c.column], c.sent);
        }
        // The merchant comes from the argument, so it is there even when the row's one column was
        // dropped.
        EXPECT_EQ(row["merchant_id"], "m1");
    }

    // The notes column is sent trimmed as admin_notes, unless the row has an admin_notes of its
    // own, which wins.
    EXPECT_EQ(bulkShipmentRow(Json{{"notes", " fragile "}}, u"m1"_s)["admin_notes"], "fragile");
    EXPECT_EQ(bulkShipmentRow(Json{{"notes", "x"}, {"admin_notes", "kept"}}, u"m1"_s)["admin_notes"], "kept");
    EXPECT_FALSE(bulkShipmentRow(Json{{"tracking_number", "  "}}, u"m1"_s).contains("tracking_number"));
    // A sheet cell may hold the tracking number as a number; it is sent as text.
    EXPECT_EQ(bulkShipmentRow(Json{{"tracking_number", 1234}}, u"m1"_s)["tracking_number"], "1234");
}

TEST(BulkShipmentRow, ItemsAreCleanedOneByOne) {
    // The description given to an item without code or text is translated, so the language is
    // fixed before the row is built.
    ScopedLanguage english(u"en"_s);
    // Quantities 0 and \"two\" fall back to 1, the price -3 to 0, and \"12,5\" reads as 12.5. A
    // missing description takes the product code first and the fixed text next. The empty object
    // still counts as an item, but the plain string does not, so five entries give four.
    const Json row = Json::parse(R"({"_items":[
        {"product_code":" P1 ","quantity":0,"price":-3},
        {"description":" Mug ","quantity":"two","price":"12,5"},
        {"quantity":2.0,"price":4},
        {},
        "not an item"]})");
    EXPECT_THAT(bulkShipmentRow(row, u"m1"_s)["items"],
                JsonIs(R"([{"product_code":"P1","description":"P1","quantity":1,"price":0.0},
                           {"product_code":null,"description":"Mug","quantity":1,"price":12.5},
                           {"product_code":null,"description":"Uncoded Item","quantity":2,"price":4.0},
                           {"product_code":null,"description":"Uncoded Item","quantity":1,"price":0.0}])"));
    EXPECT_THAT(bulkShipmentRow(Json{{"_items", "none"}}, u"m1"_s)["items"], JsonIs("[]"));
}

TEST(UploadValidationBatch, RowsCarryTheirNumberStatusAndOwnIssues) {
    BulkUploadParseResult sheet;
    // The first row has no number of its own and is reported as 2, which is how the two issues for
    // row 2 find it. The others keep the 7 and 9 they carry.
    sheet.rows = {Json{{"tracking_number", " AWB-1 "}}, Json{{"_row_number", 7}, {"note", "x"}},
                  Json{{"_row_number", 9}, {"tracking_number", "  "}}};
    sheet.issues = {{2, u"error"_s, u"customer_phone"_s, u"missing"_s, u"AWB-1"_s},
                    {2, u"warning"_s, u"weight"_s, u"guessed"_s, std::nullopt},
                    {7, u"warning"_s, u"city"_s, u"unknown"_s, std::nullopt}};
    const Json batch = uploadValidationBatchBody(u" upload.xlsx "_s, u"m1"_s, sheet);
    EXPECT_EQ(batch["file_name"], "upload.xlsx");
    EXPECT_EQ(batch["total_rows"], 3);
    // Valid means without an error: row 7 has just a warning and counts as valid, so 3 rows less 1
    // with an error leave 2. Row 2 has both kinds of issue and counts under invalid and warning
    // alike.
    EXPECT_EQ(batch["valid_rows"], 2);
    EXPECT_EQ(batch["invalid_rows"], 1);
    EXPECT_EQ(batch["warning_rows"], 2);
    EXPECT_EQ(batch["errors"].size(), 1);
    EXPECT_EQ(batch["warnings"].size(), 2);
    const Json& rows = batch["rows"];
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]["row_number"], 2);
    EXPECT_EQ(rows[0]["tracking_number"], "AWB-1");
    // An error outranks a warning in the status, though the row still lists both.
    EXPECT_EQ(rows[0]["status"], "error");
    EXPECT_EQ(rows[0]["errors"].size(), 1);
    EXPECT_EQ(rows[0]["warnings"].size(), 1);
    EXPECT_EQ(rows[1]["row_number"], 7);
    EXPECT_EQ(rows[1]["status"], "warning");
    EXPECT_EQ(rows[2]["row_number"], 9);
    EXPECT_TRUE(rows[2]["tracking_number"].is_null());
    EXPECT_EQ(rows[2]["status"], "valid");
    // The raw data is the row as parsed, with the blank tracking number that the cleaned field
    // turns into null.
    EXPECT_EQ(rows[2]["raw_data"], sheet.rows[2]);
    EXPECT_TRUE(uploadValidationBatchBody(u"  "_s, u"m1"_s, sheet)["file_name"].is_null());
}
