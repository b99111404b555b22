/*
 * Decides which regions and areas the template offers. In Egypt mode the built-in catalogue comes
 * first, and the company's zones are then merged in by name; otherwise the zones alone make up the
 * list. Every region finally gets its own name and an "unclear" entry among its areas, so no
 * region is left with an empty drop-down.
 */
#include "features/shipment_intake/data/services/bulk_upload_template_locations.h"

#include "core/localization/app_currency_registry.h"
#include "core/utils/egypt_governorates.h"
#include "core/utils/egypt_location_tokens.h"
#include "features/shipment/data/models/zone.h"
#include "features/shipment_intake/data/services/bulk_upload_text_forms.h"

#include <algorithm>

namespace tarvo::bulkupload {

namespace {

// Compares normalised forms but stores the name as given, so the first spelling stays. Entries
// already in the list are not deduplicated.
void addUniqueLocation(QStringList& list, const QString& name) {
    const QString wanted = normalizeHeader(name);
    if (std::none_of(list.cbegin(), list.cend(),
                     [&wanted](const QString& entry) { return normalizeHeader(entry) == wanted; }))
        list << name;
}

// The resolver yields Arabic names, so English mode looks up the matching catalogue entry. The
// result is empty when the zone is no governorate or has no such entry.
std::optional<QString> templateGovernorate(const QString& zoneName, bool englishMode) {
    const auto arabic = resolveEgyptGovernorateAr(zoneName);
    if (!arabic || !englishMode) return arabic;
    for (const EgyptGovernorate& governorate : egyptGovernorates())
        if (governorate.nameAr == *arabic) return governorate.nameEn;
    return std::nullopt;
}

qsizetype locationKeyIndex(const TemplateLocations& locations, const QString& name) {
    const QString wanted = normalizeHeader(name);
    for (qsizetype index = 0; index < locations.size(); ++index)
        if (normalizeHeader(locations[index].first) == wanted) return index;
    return -1;
}

}  // namespace

// The country code is a precondition; after it, one unresolved zone does not matter, as a single
// zone that names a governorate is enough.
bool isEgyptTemplate(const QString& countryCode, const QList<Zone>& zones) {
    if (countryCode.trimmed().toUpper() != u"EG") return false;
    return AppCurrencyRegistry::isEgypt() || zones.isEmpty() ||
           std::any_of(zones.cbegin(), zones.cend(),
                       [](const Zone& zone) { return resolveEgyptGovernorateAr(zone.name.trimmed()).has_value(); });
}

TemplateLocations locationsForTemplate(const QList<Zone>& zones, bool egyptMode, bool englishMode) {
    TemplateLocations locations;
    if (egyptMode)
        for (const EgyptGovernorate& governorate : egyptGovernorates())
            locations.append({englishMode ? governorate.nameEn : governorate.nameAr,
                              englishMode ? governorate.areasEn : governorate.areasAr});

    QList<Zone> named;
    for (const Zone& zone : zones)
        if (!zone.name.trimmed().isEmpty()) named << zone;
    // Sorting affects only the zones, which follow the catalogue; equal names keep their given
    // order.
    std::stable_sort(named.begin(), named.end(), [](const Zone& a, const Zone& b) { return a.name < b.name; });
    for (const Zone& zone : named) {
        const QString name = zone.name.trimmed();
        if (egyptMode) {
            const auto governorate = templateGovernorate(name, englishMode);
            // A zone that is just another spelling of a listed governorate adds nothing.
            if (governorate && std::any_of(locations.cbegin(), locations.cend(),
                                           [&](const auto& entry) { return entry.first == *governorate; }))
                continue;
        }
        const qsizetype existing = locationKeyIndex(locations, name);
        // A zone whose normalised name equals a region's becomes an area of it; any other zone
        // starts a region with itself as the only area.
        if (existing >= 0)
            addUniqueLocation(locations[existing].second, name);
        else
            locations.append({name, {name}});
    }
    for (auto& [key, areas] : locations) {
        addUniqueLocation(areas, key);
        addUniqueLocation(areas, englishMode ? u"Unclear"_s : u"غير واضح"_s);
    }
    return locations;
}

}  // namespace tarvo::bulkupload
