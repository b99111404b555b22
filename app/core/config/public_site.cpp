#include "core/config/public_site.h"

#include <QtCore/QUrl>

namespace tarvo {

QString PublicSite::baseUrl() { return QStringLiteral("https://tarvo.app"); }

QStringList PublicSite::platformHostNames() {
    return {QStringLiteral("tarvo.app"), QStringLiteral("www.tarvo.app"), QStringLiteral("api.tarvo.app"),
            QStringLiteral("localhost"), QStringLiteral("127.0.0.1")};
}

QString PublicSite::staticHostingSuffix() { return QStringLiteral(".web.app"); }

bool isTarvoPlatformHostname(const std::optional<QString>& host, bool publicSiteCounts, const QString& publicSiteBase) {
    if (!host) return true;
    const QString name = host->trimmed().toLower();
    if (PublicSite::platformHostNames().contains(name) || name.endsWith(PublicSite::staticHostingSuffix())) return true;
    if (!publicSiteCounts) return false;
    const QUrl site(publicSiteBase.trimmed());
    const QString scheme = site.scheme().toLower();
    if (!site.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) return false;
    return !site.host().isEmpty() && site.host().compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace tarvo
