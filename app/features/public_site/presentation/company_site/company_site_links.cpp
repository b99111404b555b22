/*
 * Turns stored contact texts into URLs and hands them to the platform. The telephone, WhatsApp and
 * mail builders return a URL for whatever text they get; only siteWebLink can refuse one, so its
 * callers must handle an empty result.
 */
#include "features/public_site/presentation/company_site/company_site_links.h"

#include "core/config/public_site.h"
#include "core/services/outside_link.h"

namespace tarvo {

namespace {

QString onlyDigits(const QString& text) {
    QString digits;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9') digits.append(c);
    return digits;
}

}  // namespace

QString siteDialDigits(const QString& text) {
    const QString trimmed = text.trimmed();
    const QString digits = onlyDigits(trimmed);
    return trimmed.startsWith(u'+') ? u"+"_s + digits : digits;
}

QString whatsappDigits(const QString& text) {
    QString digits = onlyDigits(text);
    // Must come before the next test, which relies on the prefix being gone. "00201000000000"
    // becomes "201000000000" and stays so, while the national "01000000000" has 11 digits and
    // becomes "201000000000".
    if (digits.startsWith(u"00"_s)) digits.remove(0, 2);
    if (digits.startsWith(u'0') && digits.size() == 11) digits.prepend(u'2');
    return digits;
}

QUrl siteTelephoneLink(const QString& phone) { return QUrl(u"tel:"_s + siteDialDigits(phone)); }

QUrl siteWhatsAppLink(const QString& number) { return QUrl(PublicSite::whatsAppChatBase() + whatsappDigits(number)); }

QUrl siteMailLink(const QString& address) {
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(address, "@"), QUrl::StrictMode);
}

std::optional<QUrl> siteWebLink(const QString& stored) {
    const QUrl url(stored);
    const QString scheme = url.scheme().toLower();
    // A URL such as "https:page" can be valid and still have no host, hence the separate test.
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http"_s && scheme != u"https"_s)) return std::nullopt;
    return url;
}

void openSiteLink(const QUrl& link) {
    // The callers are click handlers, and Qt does not support exceptions leaving a slot.
    try {
        openOutsideLink(link);
    } catch (...) {
        // A link nothing can open is ignored, as the page promises.
    }
}

}  // namespace tarvo
