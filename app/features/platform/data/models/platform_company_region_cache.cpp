/*
 * Keeps company regions in one in-memory hash shared by the whole process. Writing upper-cases the
 * codes and replaces an earlier entry under the same key, and reading returns copies, so callers
 * hold no references into the hash. There is no lock, so calls from several threads must not
 * overlap.
 */
#include "features/platform/data/models/platform_company_region_cache.h"

#include <QtCore/QHash>

namespace tarvo {

namespace {

QHash<QString, CachedCompanyRegion>& cachedCompanyRegions() {
    static QHash<QString, CachedCompanyRegion> regions;
    return regions;
}

}  // namespace

void platformCacheCompanyRegion(const QString& key, const QString& countryCode, const QString& currencyCode) {
    if (key.isEmpty()) return;
    cachedCompanyRegions().insert(key, {countryCode.toUpper(), currencyCode.toUpper()});
}

std::optional<CachedCompanyRegion> platformGetCachedCompanyRegion(const QString& key) {
    if (key.isEmpty()) return std::nullopt;
    const auto found = cachedCompanyRegions().constFind(key);
    if (found == cachedCompanyRegions().constEnd()) return std::nullopt;
    return *found;
}

void platformClearCompanyRegionsForTests() { cachedCompanyRegions().clear(); }

std::optional<CachedCompanyRegion> platformCachedRegionOf(const QString& companyId, const QString& code) {
    // An entry under the id wins even when the code has a different one.
    if (std::optional<CachedCompanyRegion> byId = platformGetCachedCompanyRegion(companyId)) return byId;
    return platformGetCachedCompanyRegion(code);
}

}  // namespace tarvo
