#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// A currency amounts can be shown in: the symbol shown in Arabic, the Latin symbol shown in English
// (its ISO code), both names and how many fraction digits it has.
struct SupportedCurrency {
    QString code;  // ISO, upper case
    QString symbolAr;
    QString symbolLatin;
    QString nameAr;
    QString nameEn;
    int fractionDigits = 2;

    bool operator==(const SupportedCurrency&) const = default;
};

// The fixed table, the Egyptian pound first. The Libyan dinar has no country row.
const QList<SupportedCurrency>& supportedCurrencies();

// The row with exactly this code, or null.
const SupportedCurrency* findSupportedCurrency(const QString& code);

}  // namespace tarvo
