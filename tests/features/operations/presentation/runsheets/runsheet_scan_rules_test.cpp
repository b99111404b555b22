/*
 * Pins the tone and wording of the verdict a scanned code gets, first while a new runsheet is
 * being put together and then when shipments are appended to an existing one. The verdict
 * functions are called directly, with the shipment that was found or with none, so neither a
 * screen nor a server takes part. Several table rows break more than one rule at once, which fixes
 * the order of the rules and not just their texts. A lighter check before the look-up compares
 * codes alone.
 */
#include "features/operations/presentation/runsheets/runsheet_scan_rules.h"
#include "features/shipment/shipment_backend_fixture.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

constexpr qint64 branch = 4;
constexpr qint64 thisRunsheet = 7;

// The id is s1 in every row, which is what the sets of picked ids hold; the number AWB-s1 and the
// name Mona in the texts below come from the shared row.
std::optional<Shipment> scanned(const char* extra) { return Shipment::fromJson(shipmentRow(u"s1"_s, extra)); }

}  // namespace

TEST(RunsheetScanRules, CreationTakesTheFirstRuleThatAppliesInItsOrder) {
    // Status names inside the sentences follow the app language, so it is set to English here and
    // put back to Arabic at the end, as the setting outlives the test.
    AppLocaleRegistry::update(u"en"_s);
    const struct {
        const char* name;
        std::optional<Shipment> found;
        QSet<QString> picked;
        ScanVerdict verdict;
    } cases[] = {
        {"no shipment", std::nullopt, {}, {ScanTone::refused, u"الكود ده مش موجود: awb-s1"_s}},
        {"picked already, whatever else is wrong", scanned(R"({"status":"delivered","runsheet_id":3})"), {u"s1"_s},
         {ScanTone::notice, u"الكود ده اتمسح قبل كده: AWB-s1"_s}},
        {"out for delivery", scanned(R"({"status":"out_for_delivery","current_hub_id":4})"), {},
         {ScanTone::refused, u"الشحنة AWB-s1 حالتها \"Out for Delivery\" ومش جاهزة للشيت"_s}},
        {"created, before its other runsheet", scanned(R"({"status":"created","runsheet_id":3})"), {},
         {ScanTone::refused, u"الشحنة AWB-s1 حالتها \"Created\" ومش جاهزة للشيت"_s}},
        {"on another runsheet, before the branch", scanned(R"({"status":"in_warehouse","runsheet_id":3})"), {},
         {ScanTone::notice, u"الشحنة AWB-s1 على شيت تاني #3"_s}},
        {"in no branch", scanned(R"({"status":"processing"})"), {},
         {ScanTone::refused, u"الشحنة AWB-s1 مش متسجلة في أي فرع. استلمها في الفرع الأول وبعدين اعمل الشيت"_s}},
        {"another branch", scanned(R"({"status":"rescheduled","current_hub_id":9})"), {},
         {ScanTone::refused, u"الشحنة AWB-s1 تبع فرع تاني، ومينفعش تتحط على شيت الفرع ده"_s}},
        {"ready in this branch", scanned(R"({"status":"line_in_warehouse","current_hub_id":4})"), {u"s2"_s},
         {ScanTone::added, u"اتضافت: AWB-s1 - Mona"_s, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The code goes in as awb-s1: the not-found text repeats it as scanned, the others print
        // the record's AWB-s1.
        EXPECT_EQ(creationScanVerdict(c.found, u"awb-s1"_s, c.picked, branch), c.verdict);
    }
    EXPECT_EQ(creationLookupFailed(u"offline"_s), (ScanVerdict{ScanTone::refused, u"مقدرناش نقرا الكود: offline"_s}));
    AppLocaleRegistry::update(u"ar"_s);
}

TEST(RunsheetScanRules, CreationCatchesARepeatInAnyLetterCaseBeforeItsLookUp) {
    const QList<Shipment> picked{*scanned("{}")};
    EXPECT_EQ(creationRepeatBeforeLookup(u"awb-S1"_s, picked),
              (ScanVerdict{ScanTone::notice, u"الكود ده اتمسح قبل كده: awb-S1"_s}));
    // No value means that the code is new and the look-up may go ahead.
    EXPECT_EQ(creationRepeatBeforeLookup(u"AWB-s2"_s, picked), std::nullopt);
    EXPECT_EQ(creationRepeatBeforeLookup(u"AWB-s1"_s, {}), std::nullopt);
}

// A rescheduled shipment in no branch is added here, while creation refuses one without a branch.
// A record that names runsheet 7 passes because that is this runsheet; 3 is another one and gets a
// notice.
TEST(RunsheetScanRules, AppendChecksNeitherHubNorMerchantAndLetsThisRunsheetPass) {
    AppLocaleRegistry::update(u"en"_s);
    const struct {
        const char* name;
        std::optional<Shipment> found;
        QSet<QString> onRunsheet;
        ScanVerdict verdict;
    } cases[] = {
        {"no shipment", std::nullopt, {}, {ScanTone::refused, u"الكود ده مش موجود: AWB-s1"_s}},
        {"on the runsheet already", scanned(R"({"status":"pending_pickup"})"), {u"s1"_s},
         {ScanTone::notice, u"الشحنة دي على الشيت أصلا: AWB-s1"_s}},
        {"pending pickup", scanned(R"({"status":"pending_pickup"})"), {},
         {ScanTone::refused, u"الشحنة AWB-s1 حالتها \"Pending Pickup\" ومش جاهزة للشيت"_s}},
        {"on another runsheet", scanned(R"({"status":"in_warehouse","runsheet_id":3})"), {},
         {ScanTone::notice, u"الشحنة AWB-s1 على شيت تاني #3"_s}},
        {"on this runsheet by its record", scanned(R"({"status":"in_warehouse","runsheet_id":7})"), {},
         {ScanTone::added, u"✓ اتضافت: AWB-s1 - Mona"_s, true}},
        {"rescheduled in no branch", scanned(R"({"status":"rescheduled"})"), {},
         {ScanTone::added, u"✓ اتضافت: AWB-s1 - Mona"_s, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(appendScanVerdict(c.found, u"AWB-s1"_s, c.onRunsheet, thisRunsheet), c.verdict);
    }
    EXPECT_EQ(appendRepeatBeforeLookup(u"awb-s1"_s, {u"AWB-S1"_s}),
              (ScanVerdict{ScanTone::notice, u"كود متكرر: awb-s1"_s}));
    EXPECT_EQ(appendRepeatBeforeLookup(u"AWB-s2"_s, {u"AWB-S1"_s}), std::nullopt);
    EXPECT_EQ(appendLookupFailed(u"AWB-s1"_s), (ScanVerdict{ScanTone::refused, u"مقدرناش ندور على الكود: AWB-s1"_s}));
    AppLocaleRegistry::update(u"ar"_s);
}
