#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A tenant's operating country and currency as this device keeps them.
struct CachedCompanyRegion {
    QString countryCode;
    QString currencyCode;
    friend bool operator==(const CachedCompanyRegion&, const CachedCompanyRegion&) = default;
};

// The process-wide region cache, keyed by a company's id or code: never stored, never cleared. Called
// on the UI thread only.
// An empty key does nothing; otherwise the entry becomes both codes upper-cased (not trimmed).
void platformCacheCompanyRegion(const QString& key, const QString& countryCode, const QString& currencyCode);
// The pair under a non-empty key, or nothing.
std::optional<CachedCompanyRegion> platformGetCachedCompanyRegion(const QString& key);
// Forgets every pair: tests start from the empty cache a process starts with.
void platformClearCompanyRegionsForTests();
// The pair under the id, else under the code.
std::optional<CachedCompanyRegion> platformCachedRegionOf(const QString& companyId, const QString& code);

}  // namespace tarvo
