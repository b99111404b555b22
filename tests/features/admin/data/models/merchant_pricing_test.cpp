/*
 * Exercises the pricing table of a merchant, from the merchant search to the bodies a save sends.
 * Rules loaded from JSON stay untouched, and changes are gathered in a PricingEdits keyed by zone,
 * with the key "default" for the row that has no zone. Field edits, uniform prices and copied
 * rules all write into those edits, and a row shows its entry there before any loaded rule. A save
 * turns the marked entries into bodies, in the order their rows were first edited, and afterwards
 * drops the entries that did not change in the meantime.
 */
#include "features/admin/data/models/merchant_pricing.h"

#include "features/shipment/data/models/zone.h"
#include "support/json_assertions.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

using namespace tarvo;

namespace {

// Copies the elements of a JSON array in their order, which matters because the first or the last
// rule of a zone can win.
QList<Json> pricingRulesOf(const char* json) {
    QList<Json> rules;
    for (const Json& rule : Json::parse(json)) rules << rule;
    return rules;
}

QStringList merchantIdsOf(const QList<PricingMerchant>& merchants) {
    QStringList ids;
    for (const PricingMerchant& merchant : merchants) ids << merchant.id;
    return ids;
}

// A fixed time with milliseconds, so that starts_at in the expected bodies can be written out in
// full.
const QDateTime pricingSavedAt(QDate(2026, 3, 7), QTime(14, 5, 9, 120));

}  // namespace

// The search text is used as typed, without trimming: " mona" finds nobody although "mona" finds
// m1. The single letter "o" finds all three through MONA, Omar and Nour.
TEST(MerchantPricing, TheSearchFindsNamesInAnyCaseAndPartsOfPhones) {
    QList<PricingMerchant> merchants;
    for (const char* row : {R"({"id":"m1","full_name":"MONA ALI","phone":"01001234567"})",
                            R"({"id":"m2","full_name":"Omar","store_name":"Blue SHOP"})",
                            R"({"id":"m3","full_name":"Nour","store_name":"","phone":"01119998888"})"})
        merchants << PricingMerchant::fromJson(Json::parse(row));
    struct Case {
        const char* search;
        QStringList found;
    };
    const Case cases[] = {
        {"", {"m1", "m2", "m3"}}, {"mona", {"m1"}},    {"blue shop", {"m2"}},
        {"9998", {"m3"}},         {" mona", {}},       {"o", {"m1", "m2", "m3"}},
        {"0100", {"m1"}},         {"nobody", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search);
        EXPECT_EQ(merchantIdsOf(filterPricingMerchants(merchants, QString::fromUtf8(c.search))), c.found);
    }
    // An empty store name counts as the name shown.
    EXPECT_EQ(merchants[2].displayName(), QString());
    EXPECT_EQ(merchants[1].displayName(), u"Blue SHOP"_s);
    // Here the store_name key is absent, and that is what brings in the full name.
    EXPECT_EQ(merchants[0].displayName(), u"MONA ALI"_s);
}

// Just a rule marked false is dropped, so r1 goes and the four without the flag stay. Zone 5 then
// has r2 and r3, since the number 5 and the text "5" give the same key, and r2 wins by coming
// first. An absent zone_id counts like null, so r0 and r4 both belong to the default row.
TEST(MerchantPricing, ARowShowsItsPendingEntryElseTheFirstActiveRuleOfItsZone) {
    const QList<Json> rules = activePricingRules(pricingRulesOf(R"([
        {"id":"r0","zone_id":null,"base_cost_override":10},
        {"id":"r1","zone_id":5,"base_cost_override":40,"is_active":false},
        {"id":"r2","zone_id":5,"base_cost_override":45,"service_type":"express"},
        {"id":"r3","zone_id":"5","base_cost_override":50},
        {"id":"r4","base_cost_override":11}])"));
    ASSERT_EQ(rules.size(), 4);
    PricingEdits edits;
    EXPECT_EQ((*pricingRuleFor(rules, edits, pricingZoneKey(5)))["id"], "r2");
    EXPECT_EQ((*pricingRuleFor(rules, edits, pricingZoneKey(std::nullopt)))["id"], "r0");
    EXPECT_FALSE(pricingRuleFor(rules, edits, pricingZoneKey(6)));

    // The first edit of a row copies the rule it shows into the edits, and the second one changes
    // that copy. This is why the cost of 45 from r2 is still there after both calls. A field
    // cleared with nullopt is stored as null rather than removed.
    updatePricingField(edits, rules, 5, u"m1"_s, "min_shipping_cost", 12.5);
    updatePricingField(edits, rules, 5, u"m1"_s, "return_fee", std::nullopt);
    const Json entry = *pricingRuleFor(rules, edits, u"5"_s);
    EXPECT_EQ(entry["id"], "r2") << "an edit starts from the rule the row shows";
    EXPECT_EQ(entry["base_cost_override"], 45);
    EXPECT_EQ(entry["min_shipping_cost"], 12.5);
    EXPECT_TRUE(entry["return_fee"].is_null());
    EXPECT_EQ(entry["zone_id"], 5);
    EXPECT_EQ(entry["merchant_id"], "m1");
    // The mark is what a save looks for when it picks the entries to send.
    EXPECT_TRUE(edits.isMarked(u"5"_s));
    EXPECT_EQ(pricingCellText(entry, "min_shipping_cost"), u"12.5"_s);
    // A row without a rule shows a weight of 1, while its fees are shown as blank.
    EXPECT_EQ(pricingCellText(std::nullopt, "included_weight_kg"), u"1"_s);
    EXPECT_EQ(pricingCellText(std::nullopt, "return_fee"), QString());
}

TEST(MerchantPricing, TheSaveBodyAppliesItsDefaults) {
    struct Case {
        const char* name;
        const char* entry;
        const char* body;
    };
    // The end shared by the expected bodies. Each case's body stops after a comma, so the tail and
    // a closing brace complete the object.
    const char* tail = R"("is_active":true,"starts_at":"2026-03-07T14:05:09.120")";
    // Numbers may arrive as text, so "35.5" becomes 35.5, but "abc", Arabic digits and "Infinity"
    // are unreadable. An unreadable fee becomes 0 and an unreadable base cost becomes null, which
    // keeps "no override" apart from a price of 0. A weight of 0 or -2 becomes 1, while 2.5 is
    // kept. The discount kind must match exactly, so PERCENT turns into fixed. The merchant id
    // comes from the argument, replacing "old", and service_type is sent as null even when the
    // entry says express.
    const Case cases[] = {
        {"a zone without a rule and one edit", R"({"zone_id":3,"merchant_id":"old","extra_kg_cost":4,"_dirty":true})",
         R"({"merchant_id":"m1","zone_id":3,"service_type":null,"base_cost_override":null,"min_shipping_cost":0,
             "included_weight_kg":1,"extra_kg_cost":4,"cod_fee_fixed":0,"cod_fee_percent":0,"return_fee":0,
             "remote_area_fee":0,"discount_type":"fixed","discount_value":0,"is_remote_area":false,)"},
        {"the default row, values as text and a kept discount",
         R"({"zone_id":null,"base_cost_override":"35.5","included_weight_kg":0,"discount_type":"percent",
             "discount_value":"10","is_remote_area":true,"service_type":"express","id":"r9"})",
         R"({"merchant_id":"m1","zone_id":null,"service_type":null,"base_cost_override":35.5,"min_shipping_cost":0,
             "included_weight_kg":1,"extra_kg_cost":0,"cod_fee_fixed":0,"cod_fee_percent":0,"return_fee":0,
             "remote_area_fee":0,"discount_type":"percent","discount_value":10,"is_remote_area":true,)"},
        {"a negative weight, unreadable texts and a discount that is no kind",
         R"({"zone_id":"7","included_weight_kg":-2,"return_fee":"abc","cod_fee_percent":"١٠","discount_type":"PERCENT",
             "is_remote_area":"true","base_cost_override":"Infinity"})",
         R"({"merchant_id":"m1","zone_id":7,"service_type":null,"base_cost_override":null,"min_shipping_cost":0,
             "included_weight_kg":1,"extra_kg_cost":0,"cod_fee_fixed":0,"cod_fee_percent":0,"return_fee":0,
             "remote_area_fee":0,"discount_type":"fixed","discount_value":0,"is_remote_area":false,)"},
        {"a weight above 0 is kept", R"({"zone_id":2,"included_weight_kg":2.5})",
         R"({"merchant_id":"m1","zone_id":2,"service_type":null,"base_cost_override":null,"min_shipping_cost":0,
             "included_weight_kg":2.5,"extra_kg_cost":0,"cod_fee_fixed":0,"cod_fee_percent":0,"return_fee":0,
             "remote_area_fee":0,"discount_type":"fixed","discount_value":0,"is_remote_area":false,)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(pricingRuleBody(Json::parse(c.entry), u"m1"_s, std::nullopt, pricingSavedAt),
                    JsonIs(std::string(c.body) + tail + "}"));
    }
    // A company id is added when one is given. The cases above pass nullopt, and their bodies
    // leave the key out instead of sending null.
    const Json withCompany = pricingRuleBody(Json::object(), u"m1"_s, u"co1"_s, pricingSavedAt);
    EXPECT_EQ(withCompany["company_id"], "co1");
    EXPECT_FALSE(pricingRuleBody(Json::object(), u"m1"_s, u""_s, pricingSavedAt).contains("company_id"));
}

// The first edit of a row fixes its place: zone 9 is edited again after the default row and still
// comes first.
TEST(MerchantPricing, TheSaveSendsMarkedEntriesInTheOrderTheirRowsWereFirstEdited) {
    PricingEdits edits;
    updatePricingField(edits, {}, 9, u"m1"_s, "return_fee", 5);
    updatePricingField(edits, {}, std::nullopt, u"m1"_s, "return_fee", 6);
    updatePricingField(edits, {}, 9, u"m1"_s, "extra_kg_cost", 7);
    edits.put(u"4"_s, Json{{"zone_id", 4}});  // no marker: skipped
    EXPECT_EQ(edits.keys(), (QStringList{u"9"_s, u"default"_s, u"4"_s}));
    const QList<Json> bodies = pricingSaveBodies(edits, u"m2"_s, std::nullopt, pricingSavedAt);
    ASSERT_EQ(bodies.size(), 2);
    EXPECT_EQ(bodies[0]["zone_id"], 9);
    EXPECT_EQ(bodies[0]["return_fee"], 5);
    EXPECT_EQ(bodies[0]["extra_kg_cost"], 7);
    // The save's own merchant id wins over the m1 that the edits were made with.
    EXPECT_EQ(bodies[0]["merchant_id"], "m2");
    EXPECT_TRUE(bodies[1]["zone_id"].is_null());

    // What a save stored leaves; an entry changed since stays for the next save.
    PricingEdits sent = edits;
    updatePricingField(edits, {}, std::nullopt, u"m1"_s, "return_fee", 8);
    // The copy in sent was taken before the last edit. Zones 9 and 4 still equal their copies and
    // are dropped, even though 4 was never marked. The default row went from 6 to 8, so its entry
    // stays.
    edits.dropStored(sent);
    EXPECT_EQ(edits.keys(), QStringList{u"default"_s});
}

// The uniform prices replace base cost, return fee, extra weight cost, both cash fees and the
// minimum cost. The included weight and the remote area fee come from the row's rule: zone 1 keeps
// its 3 and 9.
TEST(MerchantPricing, UniformPricingWritesSixKeysOfEveryRowAndKeepsTheOthers) {
    const QList<Json> rules = pricingRulesOf(R"([{"zone_id":1,"included_weight_kg":3,"remote_area_fee":9,"return_fee":4},
                                          {"zone_id":null,"remote_area_fee":2}])");
    const QList<Zone> zones{{.id = 1, .name = u"A"_s}, {.id = 2, .name = u"B"_s}};
    // The base cost, return fee and extra weight cost are left unset here. Unset prices are
    // written too: the return fee of 4 in the rule for zone 1 does not survive, and the body sends
    // 0.
    UniformPrices initial;
    initial.codFeeFixed = readUniformField(u"0"_s);
    initial.codFeePercent = readUniformField(u"0"_s);
    initial.minShippingCost = readUniformField(u" 0 "_s);
    PricingEdits edits;
    applyUniformPricing(edits, rules, zones, u"m1"_s, initial);
    // Rows follow the list of zones and the default row comes last. Zone 2 gets an entry although
    // it has no rule.
    EXPECT_EQ(edits.keys(), (QStringList{u"1"_s, u"2"_s, u"default"_s}));
    const Json body = pricingRuleBody(*edits.entry(u"1"_s), u"m1"_s, std::nullopt, pricingSavedAt);
    EXPECT_TRUE(body["base_cost_override"].is_null());
    EXPECT_EQ(body["return_fee"], 0);
    EXPECT_EQ(body["extra_kg_cost"], 0);
    EXPECT_EQ(body["cod_fee_fixed"], 0);
    EXPECT_EQ(body["min_shipping_cost"], 0);
    EXPECT_EQ(body["included_weight_kg"], 3);
    EXPECT_EQ(body["remote_area_fee"], 9);
    EXPECT_EQ((*edits.entry(u"default"_s))["remote_area_fee"], 2);

    // Without zones there is still the default row to write. The rule for zone 1 adds no row,
    // because rows come from the zone list and not from the rules.
    PricingEdits noZones;
    applyUniformPricing(noZones, rules, {}, u"m1"_s, UniformPrices{.baseCostOverride = readUniformField(u"45.5"_s)});
    EXPECT_EQ(noZones.keys(), QStringList{u"default"_s});
    EXPECT_EQ((*noZones.entry(u"default"_s))["base_cost_override"], 45.5);
    // Text that is no plain finite number gives nothing, so Arabic digits and "nan" are not taken
    // as prices.
    EXPECT_FALSE(readUniformField(u"٤٥"_s));
    EXPECT_FALSE(readUniformField(u"nan"_s));
    EXPECT_EQ(readUniformField(u"30"_s), 30.0);
}

// Copied values are laid over the merchant's own rule for the same zone, which keeps its own id
// and merchant id. The source ids s1 to s4 must not get into the edits, so a zone without an own
// rule ends up with a null id.
TEST(MerchantPricing, ACopyMergesTheSourceRulesUnderTheirZones) {
    const QList<Json> own = pricingRulesOf(R"([{"id":"own-1","zone_id":1,"return_fee":3},{"id":"own-2","zone_id":2}])");
    PricingEdits edits;
    // Editing zone 2 before the copy gives it the first place in the key order checked below.
    updatePricingField(edits, own, 2, u"m1"_s, "return_fee", 8);
    const QList<Json> source = pricingRulesOf(R"([
        {"id":"s1","zone_id":1,"merchant_id":"m9","service_type":"express","discount_type":"percent","return_fee":5},
        {"id":"s2","zone_id":null,"merchant_id":"m9","return_fee":6},
        {"id":"s3","zone_id":1,"merchant_id":"m9","return_fee":7},
        {"id":"s4","zone_id":77,"merchant_id":"m9","return_fee":8}])");
    // The result counts the source rules, not the zones: s1 and s3 share zone 1, so four rules
    // fill three entries.
    EXPECT_EQ(copyPricingRules(edits, own, source, u"m1"_s), 4);
    EXPECT_EQ(edits.keys(), (QStringList{u"2"_s, u"1"_s, u"default"_s, u"77"_s}));
    const Json zoneOne = *edits.entry(u"1"_s);
    EXPECT_EQ(zoneOne["return_fee"], 7) << "the later of two rules for a zone";
    EXPECT_EQ(zoneOne["id"], "own-1");
    EXPECT_EQ(zoneOne["merchant_id"], "m1");
    EXPECT_EQ((*edits.entry(u"2"_s))["return_fee"], 8) << "a zone the source has no rule for keeps its edit";
    EXPECT_TRUE((*edits.entry(u"default"_s))["id"].is_null());
    // A zone outside the list is saved with the others; the copied service type and discount kind follow the
    // save's rules.
    const QList<Json> bodies = pricingSaveBodies(edits, u"m1"_s, std::nullopt, pricingSavedAt);
    ASSERT_EQ(bodies.size(), 4);
    EXPECT_EQ(bodies[3]["zone_id"], 77);
    EXPECT_TRUE(bodies[1]["service_type"].is_null());
    // The save would keep a percent discount, so fixed shows that s3 replaced the copy of s1
    // instead of being merged over it.
    EXPECT_EQ(bodies[1]["discount_type"], "fixed");
    EXPECT_FALSE(bodies[1].contains("id"));
}
