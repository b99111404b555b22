/*
 * Converts between the company's zones, one per governorate, and a single price per tier.
 * initialTierPrices goes from zones to tiers when the wizard opens, and zoneRowsFor goes back when
 * it saves. Both match through zoneForGovernorate, so a zone recognised on reading is updated on
 * saving and not created again.
 */
#include "features/company_setup/data/models/tier_prices.h"

#include "features/company_setup/data/models/zone_tier.h"
#include "features/shipment/data/models/zone.h"

#include <algorithm>

namespace tarvo {

std::optional<Zone> zoneForGovernorate(const QString& governorate, const QList<Zone>& zones) {
    const QString english = governorateEnglishName(governorate).toLower();
    for (const Zone& zone : zones) {
        const QString name = zone.name.trimmed();
        // Without the emptiness test, a governorate with no English name would match a zone whose
        // name is blank.
        if (name == governorate || (!english.isEmpty() && name.toLower() == english)) return zone;
    }
    return std::nullopt;
}

TierPrices initialTierPrices(const QList<Zone>& zones) {
    TierPrices prices;
    for (const ZoneTier& tier : zoneTiers()) {
        for (const QString& governorate : tier.governorates) {
            const std::optional<Zone> zone = zoneForGovernorate(governorate, zones);
            if (zone && zone->isActive && zone->baseCost > 0) {
                prices.append(TierPrice{tier.key, zone->baseCost});
                // The first hit sets the whole tier: with القاهرة at 60 and الجيزة at 50 the tier
                // starts at 60.
                break;
            }
        }
    }
    if (!prices.isEmpty()) return prices;
    // Inactive zones count here, so a company that priced its zones and then switched them off
    // gets no suggested prices.
    const bool anyPriced = std::any_of(zones.begin(), zones.end(), [](const Zone& z) { return z.baseCost > 0; });
    if (anyPriced) return prices;
    for (const ZoneTier& tier : zoneTiers())
        if (tier.preselected) prices.append(TierPrice{tier.key, tier.defaultPrice});
    return prices;
}

QList<Json> zoneRowsFor(const TierPrices& prices, const QList<Zone>& zones) {
    QList<Json> rows;
    for (const ZoneTier& tier : zoneTiers()) {
        const auto priced = std::find_if(prices.begin(), prices.end(),
                                         [&](const TierPrice& p) { return p.tierKey == tier.key; });
        if (priced == prices.end()) continue;
        for (const QString& governorate : tier.governorates) {
            // An inactive zone matches too, and its row switches it on again.
            if (const std::optional<Zone> zone = zoneForGovernorate(governorate, zones))
                rows.append(Json{{"id", zone->id}, {"base_cost", priced->price}, {"is_active", true}});
            else
                rows.append(Json{{"name", governorate}, {"base_cost", priced->price}});
        }
    }
    return rows;
}

}  // namespace tarvo
