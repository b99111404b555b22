#include "core/localization/app_currency_registry.h"


namespace tarvo {

namespace {

struct RegistryState {
    QString countryCode = u"EG"_s;
    QString currencyCode = u"EGP"_s;
};

RegistryState& state() {
    static RegistryState registry;
    return registry;
}

void adopt(QString& current, const std::optional<QString>& code) {
    if (!code) return;
    const QString cleaned = code->trimmed().toUpper();
    if (!cleaned.isEmpty()) current = cleaned;
}

}  // namespace

QString AppCurrencyRegistry::countryCode() { return state().countryCode; }

QString AppCurrencyRegistry::currencyCode() { return state().currencyCode; }

void AppCurrencyRegistry::update(const Codes& codes) {
    adopt(state().countryCode, codes.countryCode);
    adopt(state().currencyCode, codes.currencyCode);
}

bool AppCurrencyRegistry::isEgypt() { return state().countryCode == u"EG"_s; }

}  // namespace tarvo
