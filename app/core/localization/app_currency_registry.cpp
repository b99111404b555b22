/*
 * Keeps the current country and currency codes in one process-wide record behind a mutex. Readers
 * get their own copy, made while the lock is held, so a later update can't change it under them.
 */
#include "core/localization/app_currency_registry.h"

#include <QtCore/QMutex>

namespace tarvo {

namespace {

// Locked, because workers read the country (the upload workbook is checked on one).
struct RegistryState {
    QMutex lock;
    QString countryCode = u"EG"_s;
    QString currencyCode = u"EGP"_s;
};

RegistryState& state() {
    static RegistryState registry;
    return registry;
}

// Expects the caller to hold the lock. " usd " is stored as "USD", while "  " keeps the current
// code.
void adopt(QString& current, const std::optional<QString>& code) {
    if (!code) return;
    const QString cleaned = code->trimmed().toUpper();
    if (!cleaned.isEmpty()) current = cleaned;
}

}  // namespace

QString AppCurrencyRegistry::countryCode() {
    const QMutexLocker locked(&state().lock);
    return state().countryCode;
}

QString AppCurrencyRegistry::currencyCode() {
    const QMutexLocker locked(&state().lock);
    return state().currencyCode;
}

void AppCurrencyRegistry::update(const Codes& codes) {
    const QMutexLocker locked(&state().lock);
    adopt(state().countryCode, codes.countryCode);
    adopt(state().currencyCode, codes.currencyCode);
}

// Takes the lock through countryCode(). The mutex is not recursive, so calling this with it held
// would deadlock.
bool AppCurrencyRegistry::isEgypt() { return countryCode() == u"EG"_s; }

}  // namespace tarvo
