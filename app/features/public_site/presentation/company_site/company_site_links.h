#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <optional>

namespace tarvo {

// The links of a company site's contact details.

// The trimmed text's digits, with "+" in front when it began with one: the number of a telephone link.
QString siteDialDigits(const QString& text);
// The digits alone, a leading "00" dropped, and "2" put before an 11-digit number starting with 0 (an
// Egyptian mobile written nationally); any other number is returned as its digits.
QString whatsappDigits(const QString& text);

QUrl siteTelephoneLink(const QString& phone);
QUrl siteWhatsAppLink(const QString& number);
// The address percent-encoded, so a "?" or "&" in it adds no header or second recipient.
QUrl siteMailLink(const QString& address);
// A stored social or web address, only when it is an http or https address with a host.
std::optional<QUrl> siteWebLink(const QString& stored);

// Asks the platform to open the link; a refusal or failure is ignored and nothing is shown.
void openSiteLink(const QUrl& link);

}  // namespace tarvo
