/*
 * Loads the region overrides from the preference store into one state and writes changes back.
 * Device-wide codes sit under two fixed keys, while company codes sit under a prefix followed by
 * the escaped company key, which build recovers by scanning the prefix. A change goes to the store
 * first and to the state second, so watchers see it only once both codes are stored.
 */
#include "core/providers/regional_settings_notifier.h"

#include "core/services/preference_store.h"

#include <QtCore/QUrl>


namespace tarvo {

namespace {

const QString deviceCountryKey = u"tarvo.region.country"_s;
const QString deviceCurrencyKey = u"tarvo.region.currency"_s;
const QString companyCountryPrefix = u"tarvo.company.country."_s;
const QString companyCurrencyPrefix = u"tarvo.company.currency."_s;

// Every non-empty override stored under the prefix, by the company key its escaped key part stands for.
QHash<QString, QString> readCompanyOverrides(const PreferenceStore& store, const QString& prefix) {
    QHash<QString, QString> overrides;
    for (const QString& key : store.keysWithPrefix(prefix)) {
        const std::optional<QString> code = store.getString(key);
        // Empty codes are left out because a key present in the table counts as a choice in the
        // region search, whatever its value.
        if (!code || code->isEmpty()) continue;
        // Cutting the prefix and decoding the rest restores the company key:
        // "tarvo.company.country.a%2Fb" gives "a/b".
        overrides.insert(QUrl::fromPercentEncoding(key.mid(prefix.size()).toUtf8()), *code);
    }
    return overrides;
}

}  // namespace

RegionalSettingsNotifier::RegionalSettingsNotifier() : RegionalSettingsNotifier(preferences()) {}

RegionalSettingsNotifier::RegionalSettingsNotifier(PreferenceStore& store) : store_(store) {}

RegionalSettingsState RegionalSettingsNotifier::build() {
    return {
        .currencyByCompany = readCompanyOverrides(store_, companyCurrencyPrefix),
        .countryByCompany = readCompanyOverrides(store_, companyCountryPrefix),
        .deviceCurrencyCode = store_.getString(deviceCurrencyKey),
        .deviceCountryCode = store_.getString(deviceCountryKey),
    };
}

bool RegionalSettingsNotifier::setCompanyRegion(const QString& companyKey, const QString& countryCode,
                                                const QString& currencyCode) {
    const QString country = countryCode.trimmed().toUpper();
    const QString currency = currencyCode.trimmed().toUpper();
    const bool deviceWide = companyKey.isEmpty();
    // The escaping has to be one that readCompanyOverrides undoes, or the override would come back
    // under another key at the next start.
    const QString segment = preferenceKeySegment(companyKey);
    // The currency is written only after the store has accepted the country.
    const bool saved =
        store_.setString(deviceWide ? deviceCountryKey : companyCountryPrefix + segment, country) &&
        store_.setString(deviceWide ? deviceCurrencyKey : companyCurrencyPrefix + segment, currency);
    if (!saved) return false;

    // Starting from a copy keeps the overrides of other companies. The tables take the unescaped
    // key, the same form that build produces.
    RegionalSettingsState next = state();
    if (deviceWide) {
        next.deviceCountryCode = country;
        next.deviceCurrencyCode = currency;
    } else {
        next.countryByCompany.insert(companyKey, country);
        next.currencyByCompany.insert(companyKey, currency);
    }
    setState(std::move(next));
    return true;
}

}  // namespace tarvo
