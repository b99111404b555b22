/*
 * Writes one country and currency pair under up to two keys in two stores, the region cache first
 * and the regional settings second. Nothing is rolled back, so when the settings refuse a write
 * the cache already holds the new pair.
 */
#include "features/platform/presentation/providers/company_region_persistence.h"

#include "core/localization/app_localization_context.h"
#include "core/providers/regional_settings_provider.h"
#include "core/utils/state_error.h"
#include "features/platform/data/models/platform_company_region_cache.h"
#include "framework/state/provider_container.h"

namespace tarvo {

void persistCompanyRegion(ProviderContainer& container, const QString& companyCode, const QString& companyId,
                          const QString& countryCode, const QString& currencyCode) {
    platformCacheCompanyRegion(companyId, countryCode, currencyCode);
    if (!companyCode.isEmpty()) platformCacheCompanyRegion(companyCode, countryCode, currencyCode);
    RegionalSettingsNotifier& settings = container.read(regionalSettingsProvider.notifier());
    const auto store = [&](const QString& key) {
        if (!settings.setCompanyRegion(key, countryCode, currencyCode))
            throw StateError(trText(u"مقدرناش نحفظ الدولة والعملة على الجهاز"_s,
                                    u"The country and currency could not be saved on this device"_s));
    };
    store(companyId);
    // With id "7" and code "ACME" both keys are stored; when id and code are equal, the first
    // store has covered it. A throw from that first store skips this one.
    if (!companyCode.isEmpty() && companyCode != companyId) store(companyCode);
}

}  // namespace tarvo
