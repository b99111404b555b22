#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A new account's sign-in details, held only by the account-created dialog while it is open.
struct AccountCreatedDetails {
    QString displayName;
    QString role;
    QString email;  // may be empty: the phone is then the sign-in
    QString phone;
    QString password;
    std::optional<QString> companyName;
    std::optional<QString> companyCode;
    bool extrasSaved = true;
};

// The e-mail when there is one, else the phone.
QString accountLogin(const AccountCreatedDetails& details);

// The shareable message in the interface language: greeting, the account line, the apps page (couriers)
// or the sign-in page under `siteBase`, the sign-in lines, the password hint; lines joined by "\n".
QString accountCreatedMessage(const AccountCreatedDetails& details, const QString& siteBase);

// The hint under the details: how to change a forgotten password, by e-mail or by mobile number.
QString accountCreatedHint(const AccountCreatedDetails& details);

// The WhatsApp click-to-chat address for the phone with the message as its percent-encoded "text";
// empty when the phone has no digits.
QString accountWhatsAppLink(const QString& phone, const QString& countryCode, const QString& message);

}  // namespace tarvo
