#pragma once

#include <QtCore/QString>
#include <exception>

namespace tarvo {

// The country and currency of a new company, coupled: a country change brings its own currency along
// until the user picks another currency by hand; picking the country's own currency again undoes that.
class CompanyRegion {
public:
    const QString& countryCode() const { return country_; }
    const QString& currencyCode() const { return currency_; }
    void chooseCountry(const QString& countryCode);
    void chooseCurrency(const QString& currencyCode);

private:
    QString country_ = u"EG"_s;
    QString currency_ = u"EGP"_s;
    bool currencyByHand_ = false;
};

// The subdomain field's message, or an empty text when valid: blank is valid (the backend makes one);
// reserved words are refused whatever their case; otherwise lower-case letters, digits and inner hyphens,
// up to 63 characters.
QString companySubdomainError(const QString& subdomain);

// The registration failure's message: by the backend's status (409, 422, 429, 403, any other), or the
// unexpected-failure message for anything that is no backend error.
QString companyRegistrationErrorMessage(const std::exception_ptr& error);

}  // namespace tarvo
