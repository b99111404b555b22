#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace tarvo {

// The countries and currencies the platform offers its tenants, and how the company forms label them.

// The platform's 14 countries in their order, then each other supported country, upper-cased.
QStringList platformSupportedCountryCodes();
// The preferred order of the supported currencies, then the supported ones outside it.
QStringList platformSupportedCurrencyCodes();
// The default currency of a platform country (trimmed, upper-cased); "EGP" for any other code.
QString platformDefaultCurrencyForCountry(const QString& code);
// "Egypt (EG)" / "مصر (EG)" for a platform country; the bare code otherwise.
QString platformCountryLabel(const QString& code, bool isEn);
// The code, " · " and its short currency label, or the bare code where that label is the code.
QString platformCurrencyOptionLabel(const QString& code, bool isEn);

}  // namespace tarvo
