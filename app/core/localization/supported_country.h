#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// A country the application can work in: its names, dialling code, currency, a default map position
// and a sample phone number for input hints.
struct SupportedCountry {
    QString code;  // ISO, upper case
    QString nameAr;
    QString nameEn;
    QString dialCode;  // digits, no "+"
    QString currencyCode;
    double latitude = 0;
    double longitude = 0;
    QString cityAr;
    QString cityEn;
    QString samplePhone;

    bool operator==(const SupportedCountry&) const = default;
};

// The fixed table, Egypt first. "DE" stands for the euro area.
const QList<SupportedCountry>& supportedCountries();

// The row with exactly this code, or null.
const SupportedCountry* findSupportedCountry(const QString& code);

}  // namespace tarvo
