/*
 * Holds the decisions of the company sign-up form that need no widgets: which currency goes with a
 * country, whether a subdomain is acceptable, and what to tell the user when registration fails.
 * The region object keeps state between choices, while the two message functions depend on their
 * argument and the current language.
 */
#include "features/auth/presentation/screens/company_registration_rules.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/supported_country.h"
#include "core/network/laravel/backend_api_exception.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace tarvo {

namespace {

// An unknown country gives an empty text, which chooseCountry() takes as "keep the present
// currency".
QString countryCurrency(const QString& countryCode) {
    const SupportedCountry* country = findSupportedCountry(countryCode);
    return country ? country->currencyCode : QString();
}

}  // namespace

void CompanyRegion::chooseCountry(const QString& countryCode) {
    country_ = countryCode;
    if (!currencyByHand_) {
        const QString own = countryCurrency(countryCode);
        if (!own.isEmpty()) currency_ = own;
    }
}

void CompanyRegion::chooseCurrency(const QString& currencyCode) {
    currency_ = currencyCode;
    // Starting from EG with EGP, picking USD sets the flag, so a later change of country keeps
    // USD. Picking EGP while the country is still EG clears it, and the next country brings its
    // own currency again.
    currencyByHand_ = currencyCode != countryCurrency(country_);
}

QString companySubdomainError(const QString& subdomain) {
    static const QStringList reserved{u"www"_s,  u"api"_s,    u"admin"_s,   u"app"_s,   u"mail"_s,
                                      u"smtp"_s, u"ftp"_s,    u"staging"_s, u"azure"_s, u"portal"_s,
                                      u"cdn"_s,  u"static"_s, u"assets"_s};
    // One letter or digit, then optionally up to 61 inner characters and a closing letter or
    // digit: 1 + 61 + 1 = 63. So "a" and "my-shop" match, while "-shop" and "shop-" do not.
    static const QRegularExpression shape(u"^[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?$"_s);
    const QString name = subdomain.trimmed().toLower();
    if (name.isEmpty()) return {};
    // The name is already trimmed and lower-cased, so " API " is refused as reserved. This comes
    // before the shape test because the reserved words have a valid shape and would pass it.
    if (reserved.contains(name))
        return trText(u"الاسم ده محجوز. اختار اسم تاني لشركتك."_s,
                      u"This subdomain is reserved; please choose another name."_s);
    if (!shape.match(name).hasMatch())
        return trText(u"استخدم حروف إنجليزي صغيرة وأرقام وشرطة (-) بس، لحد 63 حرف."_s,
                      u"Use lowercase English letters, digits, and hyphens only (up to 63 characters)."_s);
    return {};
}

QString companyRegistrationErrorMessage(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const BackendApiException& backendError) {
        // A backend error without a status counts as 0 and so falls to the default message.
        switch (backendError.status().value_or(0)) {
        case 409:
            return trText(u"الشركة أو الإيميل ده متسجل قبل كده."_s,
                          u"A company or account with this email is already registered."_s);
        case 422:
            return trText(
                u"راجع بياناتك. ممكن الإيميل أو رابط الشركة يكون مستخدم قبل كده."_s,
                u"Please review your details; the email or company subdomain may already be taken or reserved."_s);
        case 429:
            return trText(u"جربت كتير ورا بعض. استنى شوية وجرب تاني."_s,
                          u"Too many registration attempts. Please wait a moment and try again."_s);
        case 403:
            return trText(u"تسجيل الشركات مقفول دلوقتي."_s, u"Company registration is currently unavailable."_s);
        default:
            return trText(u"حصلت مشكلة وإحنا بنعمل حساب الشركة. جرب تاني."_s,
                          u"An error occurred during company registration. Please try again."_s);
        }
    } catch (...) {
        return trText(u"تسجيل الشركة ما كملش. جرب تاني."_s,
                      u"Unable to complete company registration. Please try again."_s);
    }
}

}  // namespace tarvo
