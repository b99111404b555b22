/*
 * Checks the table that groups governorates into price tiers and the functions built on it. A
 * company's zones are matched to governorates by name, the matches give each tier a starting
 * price, and the chosen prices are turned back into zone rows to send. Results follow the order of
 * the tier table, not the order of the zones or prices passed in, so several cases list their
 * input out of order on purpose.
 */
#include "features/company_setup/data/models/tier_prices.h"

#include "features/company_setup/data/models/zone_tier.h"
#include "features/shipment/data/models/zone.h"
#include "support/json_assertions.h"

#include <QtCore/QSet>
#include <gtest/gtest.h>

using namespace tarvo;

namespace {

Zone pricedZone(qint64 id, const QString& name, double cost, bool active = true) {
    return Zone{.id = id, .name = name, .baseCost = cost, .isActive = active};
}

TEST(ZoneTiers, SevenTiersCoverEveryGovernorateOnceWithItsEnglishName) {
    const QList<ZoneTier>& tiers = zoneTiers();
    ASSERT_EQ(tiers.size(), 7);
    QStringList keys;
    QSet<QString> governorates;
    // Counts entries with repeats, while the set counts distinct names. Both being 27 proves that
    // no governorate sits in two tiers.
    int listed = 0;
    for (const ZoneTier& tier : tiers) {
        keys.append(tier.key);
        for (const QString& governorate : tier.governorates) {
            ++listed;
            governorates.insert(governorate);
            EXPECT_FALSE(governorateEnglishName(governorate).isEmpty()) << governorate.toStdString();
        }
    }
    EXPECT_EQ(keys, (QStringList{u"greater_cairo"_s, u"alexandria"_s, u"delta"_s, u"canal"_s, u"north_upper"_s,
                                 u"south_upper"_s, u"remote"_s}));
    EXPECT_EQ(listed, 27);
    EXPECT_EQ(governorates.size(), 27);
    EXPECT_TRUE(governorateEnglishName(u"باريس"_s).isEmpty());
}

TEST(ZoneForGovernorate, MatchesTheTrimmedArabicNameOrTheEnglishNameInAnyCase) {
    const struct {
        QString zoneName;
        bool matches;
    } cases[] = {
        {u"  القاهرة "_s, true}, {u"cairo"_s, true}, {u" CAIRO"_s, true}, {u"Cairo City"_s, false},
        {u"القاهره"_s, false},  // no folding of letter variants
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoneName.toStdString());
        // The governorate asked for stays the same and the zone's name varies. The whole name has
        // to match, which is why "Cairo City" fails.
        const std::optional<Zone> zone = zoneForGovernorate(u"القاهرة"_s, {pricedZone(9, c.zoneName, 10)});
        EXPECT_EQ(zone.has_value(), c.matches);
    }
    // The first match in list order wins.
    const auto first = zoneForGovernorate(u"الجيزة"_s, {pricedZone(1, u"Giza"_s, 1), pricedZone(2, u"الجيزة"_s, 2)});
    // The check must stop the test here, because the next line reads through the optional.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, 1);
}

TEST(InitialTierPrices, FollowTheCompanysPricedZones) {
    const struct {
        const char* name;
        QList<Zone> zones;
        TierPrices prices;
    } cases[] = {
        {"no zones: the preselected tier at its market price", {}, {{u"greater_cairo"_s, 55}}},
        {"only free zones: the same", {pricedZone(1, u"Cairo"_s, 0), pricedZone(2, u"Other"_s, 0)},
         {{u"greater_cairo"_s, 55}}},
        {"an active priced Giza prices Cairo; an inactive Alexandria does not",
         {pricedZone(1, u"Giza"_s, 60), pricedZone(2, u"الإسكندرية"_s, 70, false)}, {{u"greater_cairo"_s, 60}}},
        {"priced zones outside every tier give nothing", {pricedZone(1, u"Atlantis"_s, 40)}, {}},
        {"each tier takes its first priced governorate, in table order",
         {pricedZone(1, u"دمياط"_s, 75), pricedZone(2, u"Sharkia"_s, 72), pricedZone(3, u"Aswan"_s, 95),
          pricedZone(4, u"الجيزة"_s, 0)},
         {{u"delta"_s, 72}, {u"south_upper"_s, 95}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the last case Sharkia stands before دمياط in the tier's table, so delta gets 72
        // although the zone at 75 comes first in the list. Giza at 0 counts as unpriced, and
        // because other zones do have prices, greater_cairo gets no market price of 55 either.
        EXPECT_EQ(initialTierPrices(c.zones), c.prices);
    }
}

TEST(ZoneRowsFor, EveryGovernorateOfAPricedTierInTableOrder) {
    // One tier price becomes a row for each of its seven governorates. The zone that already
    // exists is addressed by its id without a name, takes 70 in place of 50, and is switched on
    // again although it was inactive.
    const QList<Json> rows = zoneRowsFor({{u"delta"_s, 70}}, {pricedZone(31, u"دمياط"_s, 50, false)});
    Json all = Json::array();
    for (const Json& row : rows) all.push_back(row);
    EXPECT_THAT(all, JsonIs(R"([{"name":"البحيرة","base_cost":70.0},{"name":"الدقهلية","base_cost":70.0},
        {"name":"الغربية","base_cost":70.0},{"name":"المنوفية","base_cost":70.0},{"name":"الشرقية","base_cost":70.0},
        {"name":"كفر الشيخ","base_cost":70.0},{"id":31,"base_cost":70.0,"is_active":true}])"));
}

TEST(ZoneRowsFor, TiersWithoutAPriceAddNothingAndTableOrderHolds) {
    EXPECT_TRUE(zoneRowsFor({}, {}).isEmpty());
    const QList<Json> rows = zoneRowsFor({{u"alexandria"_s, 66}, {u"greater_cairo"_s, 50.5}}, {});
    // Three governorates of greater_cairo and one of alexandria make four rows. Alexandria comes
    // last although its price is written first in the call.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0]["name"], "القاهرة");
    EXPECT_EQ(rows[0]["base_cost"], 50.5);
    EXPECT_EQ(rows[3]["name"], "الإسكندرية");
    EXPECT_EQ(rows[3]["base_cost"], 66.0);
}

}  // namespace
