/*
 * Checks how the rows of a bulk upload get a zone, a shipping cost and an amount to collect. Zone
 * matching and the pricing codes are called directly with small JSON rows. The whole estimate runs
 * against a fake backend: waybills are looked up first, then rows with a zone are quoted in row
 * order. The replies are scripted, so that order decides which row receives which quote. Costs,
 * issues and the recorded requests are then compared with values worked out by hand from the zone
 * table.
 */
#include "core/localization/app_currency_registry.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "features/shipment_intake/data/services/bulk_upload_cost_estimate.h"
#include "features/shipment_intake/data/services/bulk_upload_zone_resolution.h"
#include "support/json_assertions.h"

using namespace tarvo;
using namespace tarvo::bulkupload;

namespace {

// The base costs all differ, so a cost that falls back to the base also shows which zone was
// chosen. The lower-case "upper egypt" makes the group lookup match a zone name whatever its case.
const QList<Zone> kZones{{.id = 1, .name = u"Cairo"_s, .baseCost = 30},
                         {.id = 2, .name = u"Giza"_s, .baseCost = 25},
                         {.id = 7, .name = u"Delta"_s, .baseCost = 40},
                         {.id = 9, .name = u"upper egypt"_s, .baseCost = 60},
                         {.id = 12, .name = u"New Cairo"_s, .baseCost = 35}};

Json uploadRow(const char* json) { return Json::parse(json); }

}  // namespace

// A usable zone text wins over the city. The city is tried next, and inside Egypt the
// governorate's pricing group last. Both flags stay false when nothing is found, even though the
// city was tried.
TEST(BulkUploadZoneResolution, RowsFindTheirZoneByZoneCityGovernorateAndGroup) {
    struct Case {
        const char* name;
        const char* row;
        bool egypt;
        qint64 zone;  // 0: none
        // True when the zone came from the city or its group and not from the row's own zone text,
        // which includes rows that have no zone text.
        bool fallback;
        // True only for a zone text that says the area is unclear; an unknown area such as "Dokki"
        // leaves it false.
        bool unclear;
    };
    // For example, "Mansoura" is no zone and "الدقهلية" is none either, but that governorate
    // belongs to the Delta group, so the row gets zone 7. With the Egypt flag off, the same city
    // finds nothing.
    const QList<Case> cases{
        {"the zone's id", R"({"zone_id":"12","city":"Giza"})", true, 12, false, false},
        {"the name in other case and spacing", R"({"zone_id":" new-CAIRO ","city":"Giza"})", true, 12, false, false},
        {"an unclear area falls back to the city", R"({"zone_id":"غير واضح","city":"giza"})", true, 2, true, true},
        {"unclear in English with a hyphen", R"({"zone_id":"Un-clear","city":"Giza"})", false, 2, true, true},
        {"an unknown area falls back to the city", R"({"zone_id":"Dokki","city":"Giza"})", false, 2, true, false},
        {"no area, the city", R"({"city":"Giza"})", false, 2, true, false},
        {"a governorate's other spelling", R"({"zone_id":"x","city":"محافظة الجيزة"})", true, 2, true, false},
        {"a governorate in its group", R"({"zone_id":"Mansoura","city":"الدقهلية"})", true, 7, true, false},
        {"an Arabic governorate of Upper Egypt", R"({"city":"سوهاج"})", true, 9, true, false},
        {"a Latin name the group table lacks", R"({"city":"Sohag"})", true, 0, false, false},
        {"outside Egypt no group is tried", R"({"city":"الدقهلية"})", false, 0, false, false},
        {"nothing to go by", R"({})", true, 0, false, false},
    };
    for (const Case& c : cases) {
        const UploadZoneResolution found = resolveUploadZone(kZones, uploadRow(c.row), c.egypt);
        // A missing zone is read as 0, an id that no entry of kZones has.
        EXPECT_EQ(found.zone ? found.zone->id : 0, c.zone) << c.name;
        EXPECT_EQ(found.usedGovernorateFallback, c.fallback) << c.name;
        EXPECT_EQ(found.usedUnclearArea, c.unclear) << c.name;
    }
    // The group lookup also accepts a group's own name, with a hyphen for the blank, and gives no
    // value for a place outside its table.
    EXPECT_EQ(egyptPricingBucket(u"مرسى مطروح"_s), u"Delta"_s);
    EXPECT_EQ(egyptPricingBucket(u"Upper-Egypt"_s), u"Upper Egypt"_s);
    EXPECT_EQ(egyptPricingBucket(u"Riyadh"_s), std::nullopt);
}

// CRDT and PAID settle the result before the price code is looked at, so the first case collects 0
// although its price type is EXCLD. Otherwise EXCLD adds the shipping cost to the goods value, 100
// + 45 = 145, and INCLD or no code leaves the fee with the merchant. A goods value sent as text is
// read as a number, and one that cannot be read counts as 0.
TEST(BulkUploadCostEstimate, PricingSemanticsFollowTheCollectionThenThePriceCode) {
    struct Case {
        const char* row;
        const char* expected;
    };
    const QList<Case> cases{
        {R"({"goods_value":100,"collection_type":"CRDT","price_type":"EXCLD"})",
         R"({"amount_to_collect":0.0,"shipping_payer":"credit"})"},
        {R"({"goods_value":100,"collection_type":"PAID"})", R"({"amount_to_collect":0.0,"shipping_payer":"prepaid"})"},
        {R"({"goods_value":100,"price_type":"EXCLD"})", R"({"amount_to_collect":145.0,"shipping_payer":"customer"})"},
        {R"({"goods_value":"100","collection_type":"CASH","price_type":"INCLD"})",
         R"({"amount_to_collect":100.0,"shipping_payer":"merchant"})"},
        {R"({"goods_value":"lots"})", R"({"amount_to_collect":0.0,"shipping_payer":"merchant"})"},
    };
    for (const Case& c : cases) {
        Json row = uploadRow(c.row);
        applyPricingSemantics(row, 45);
        // Only the two derived keys are compared, so the row's input keys don't have to be
        // repeated in the expected text.
        EXPECT_THAT((Json{{"amount_to_collect", row["amount_to_collect"]}, {"shipping_payer", row["shipping_payer"]}}),
                    JsonIs(c.expected))
            << c.row;
    }
}

class BulkUploadCostEstimateBackend : public ShipmentBackendTest {
protected:
    // This override hides the base one, which installs the client and the session, so the base
    // must be called before the country is set.
    void SetUp() override {
        ShipmentBackendTest::SetUp();
        AppCurrencyRegistry::update({.countryCode = u"EG"_s});
    }
};

// Five rows take the different ways to a price: a good quote, a failed one, no zone, an unreadable
// quote and a quote sent as text.
TEST_F(BulkUploadCostEstimateBackend, EveryRowIsPricedOneAfterAnother) {
    backend.on("GET", "/api/v1/shipments/existing").reply(200, R"({"data":{"existing":["W-5"]}})");
    // The replies are used up in order by the rows that have a zone: 50 for row 2, the failure for
    // row 3, "free" for row 5 and "12.5" for row 6. Row 4 has no zone and takes none, so a quote
    // sent for it would shift the later prices.
    backend.on("GET", "/api/v1/pricing/quote")
        .reply(200, R"({"data":{"final_cost":50}})")
        .reply(500, R"({"message":"down"})")
        .reply(200, R"({"data":{"final_cost":"free"}})")
        .reply(200, R"({"data":{"final_cost":"12.5"}})");
    BulkUploadParseResult read;
    read.rows = {
        uploadRow(
            R"({"_row_number":2,"zone_id":"1","service_type":"zazudiz","goods_value":100.0,"price_type":"EXCLD","weight":2.5})"),
        uploadRow(R"({"_row_number":3,"zone_id":"Cairo","service_type":"zazudiz"})"),
        uploadRow(
            R"({"_row_number":4,"zone_id":"Atlantis","city":"Atlantis","service_type":"zazudiz","tracking_number":"W-4"})"),
        uploadRow(R"({"_row_number":5,"zone_id":"Dokki","city":"Giza","request_type":"RTS","tracking_number":"W-5"})"),
        uploadRow(
            R"({"_row_number":6,"city":"Giza","collection_type":"CRDT","price_type":"EXCLD","goods_value":80.0})"),
    };
    // Runs parallel to the rows: the entry at an index is the sheet of the row at that index, so
    // the last row lies in the second sheet.
    read.rowSheets = {0, 0, 0, 0, 1};
    const BulkUploadParseResult priced = waitForTask(calculateUploadCosts(read, kZones, u"m7"_s));

    QList<double> costs;
    for (const Json& row : priced.rows) costs << row["shipping_cost"].get<double>();
    // The zazudiz service adds 20. Row 2 is 50 + 20; row 3 falls back to Cairo's base, 30 + 20;
    // row 4 has only the 20; row 5 falls back to Giza's base of 25, since "free" is no number; row
    // 6 takes its quote of 12.5.
    EXPECT_EQ(costs, (QList<double>{70, 50, 20, 25, 12.5}));
    // The zone text is replaced by the numeric id, so the string "1" would not pass here.
    EXPECT_EQ(priced.rows[0]["zone_id"], 1);
    // The surcharge is part of what the customer pays: goods of 100 plus shipping of 70.
    EXPECT_EQ(priced.rows[0]["amount_to_collect"], 170.0);
    EXPECT_EQ(priced.rows[0]["shipping_payer"], "customer");
    // A zone text that leads to no zone is removed from the row, so "Atlantis" doesn't stay behind
    // as if it were an id.
    EXPECT_FALSE(priced.rows[2].contains("zone_id"));
    EXPECT_EQ(priced.rows[3]["zone_id"], 2);
    EXPECT_EQ(priced.rows[4]["amount_to_collect"], 0.0);
    EXPECT_EQ(priced.rows[4]["shipping_payer"], "credit");

    QStringList issues;
    // Each issue becomes row:field:severity:sheet, with -1 for an issue without a sheet, so one
    // list comparison covers their number, order and place.
    for (const auto& issue : priced.issues)
        issues << u"%1:%2:%3:%4"_s.arg(*issue.rowNumber).arg(issue.field, issue.severity).arg(issue.sheet.value_or(-1));
    EXPECT_EQ(issues, (QStringList{u"4:zone_id:error:0"_s, u"5:tracking_number:error:0"_s, u"5:zone_id:warning:0"_s}))
        << "no warning for a row priced by its city without a zone text of its own";
    EXPECT_EQ(priced.issues[0].message, u"Region/Zone is unpriced or missing from shipping rate configuration"_s);
    EXPECT_EQ(
        priced.issues[2].message,
        u"Priced under zone Giza based on city/region because area \"Dokki\" is not configured as a standalone pricing zone"_s);
    EXPECT_EQ(priced.issues[1].trackingNumber, u"W-5"_s);
    // Rows 4 and 5 drop out through their errors; the zone warning alone would not have excluded
    // row 5.
    EXPECT_EQ(priced.validShipments().size(), 3);

    // Keeps the quote requests in the order they arrived, leaving out the waybill look-up, so the
    // indexes below count quotes and not rows.
    const auto quotes = [&] {
        QList<RecordedRequest> found;
        for (const auto& request : backend.requests())
            if (request.path == u"/api/v1/pricing/quote") found << request;
        return found;
    }();
    ASSERT_EQ(quotes.size(), 4) << "one quote per row with a zone";
    EXPECT_EQ(quotes[0].queryValue(u"merchant_id"_s), u"m7"_s);
    EXPECT_EQ(quotes[0].queryValue(u"zone_id"_s), u"1"_s);
    EXPECT_EQ(quotes[0].queryValue(u"weight"_s), u"2.5"_s);
    EXPECT_EQ(quotes[0].queryValue(u"cod"_s), u"100.0"_s);
    EXPECT_EQ(quotes[0].queryValue(u"is_return"_s), u"0"_s);
    // The third quote belongs to row 5, whose request type is RTS; row 4 sent none.
    EXPECT_EQ(quotes[2].queryValue(u"is_return"_s), u"1"_s);
    // The look-up is the first request of all, and its list starts with W-4 because rows 2 and 3
    // carry no waybill.
    EXPECT_EQ(backend.requests().first().queryValue(u"tracking_numbers[0]"_s), u"W-4"_s);
}

// Without a merchant no quote is requested and the zone's base cost is the price. A failed quote
// only falls back to the base cost, but a failed waybill look-up ends the whole estimate with an
// exception.
TEST_F(BulkUploadCostEstimateBackend, WithoutAMerchantTheBaseCostsStandAndAFailedLookUpFailsTheEstimate) {
    backend.on("GET", "/api/v1/shipments/existing").reply(200, R"({"data":{"existing":[]}})");
    BulkUploadParseResult read;
    read.rows = {uploadRow(R"({"_row_number":2,"zone_id":"Giza","tracking_number":"A1"})"),
                 uploadRow(R"({"_row_number":3,"zone_id":"unclear","city":"Cairo"})")};
    const BulkUploadParseResult priced = waitForTask(calculateUploadCosts(read, kZones, std::nullopt));
    // Neither row names a service, so no surcharge is added to the base costs of 25 and 30.
    EXPECT_EQ(priced.rows[0]["shipping_cost"], 25.0);
    EXPECT_EQ(priced.rows[1]["shipping_cost"], 30.0);
    ASSERT_EQ(priced.issues.size(), 1);
    EXPECT_EQ(priced.issues[0].message,
              u"Priced under zone Cairo based on city/region because the area was marked unclear in the sheet"_s);
    for (const auto& request : backend.requests()) EXPECT_NE(request.path, u"/api/v1/pricing/quote"_s);

    FakeBackend failing;
    failing.on("GET", "/api/v1/shipments/existing").reply(500, R"({"message":"down"})");
    std::shared_ptr<LaravelTarvoBackend> failingClient;
    // From here on requests go to the failing backend; both locals must stay alive until the
    // estimate below has ended.
    useBackend(failing, failingClient);
    EXPECT_ANY_THROW(waitForTask(calculateUploadCosts(read, kZones, u"m7"_s)));
}
