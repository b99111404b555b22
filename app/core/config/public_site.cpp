/*
 * Supplies the platform's public addresses and decides whether a host name is the platform's own.
 * The decision tries the fixed names and the hosting suffix first and only then, if asked, the
 * host of the given site address.
 */
#include "core/config/public_site.h"

#include "tarvo_build_settings.h"

#include <QtCore/QUrl>

namespace tarvo {

QString PublicSite::baseUrl() { return u"https://tarvo.app"_s; }

QStringList PublicSite::platformHostNames() {
    return {u"tarvo.app"_s, u"www.tarvo.app"_s, u"api.tarvo.app"_s,
            u"localhost"_s, u"127.0.0.1"_s};
}

QString PublicSite::companyBaseDomain() { return u"tarvo.app"_s; }

QString PublicSite::supportEmail() { return u"support@tarvo.app"_s; }

QString PublicSite::whatsAppChatBase() { return u"https://wa.me/"_s; }

QString PublicSite::appReleasesPage() { return baseUrl() + u"/downloads/index.html"_s; }

QString PublicSite::packageSigningFingerprint() { return QString::fromUtf8(build::packageSigningFingerprint); }

QString PublicSite::staticHostingSuffix() { return u".web.app"_s; }

bool isTarvoPlatformHostname(const std::optional<QString>& host, bool publicSiteCounts, const QString& publicSiteBase) {
    if (!host) return true;
    const QString name = host->trimmed().toLower();
    // The suffix begins with a dot, so "x.web.app" matches and "myweb.app" does not.
    if (PublicSite::platformHostNames().contains(name) || name.endsWith(PublicSite::staticHostingSuffix())) return true;
    if (!publicSiteCounts) return false;
    const QUrl site(publicSiteBase.trimmed());
    const QString scheme = site.scheme().toLower();
    // An address without a scheme, such as plain "example.com", parses as a path with no host and
    // cannot match.
    if (!site.isValid() || (scheme != u"https"_s && scheme != u"http"_s)) return false;
    // The emptiness check keeps an empty host name from equalling a site address without a host.
    return !site.host().isEmpty() && site.host().compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace tarvo
