/*
 * Decides whether a lesson link may be opened, returning it unchanged or nothing.
 */
#include "features/public_site/data/services/training_viewing_link.h"

namespace tarvo {

std::optional<QUrl> acceptedTrainingViewingLink(const QString& link, const QString& siteAddress) {
    const QUrl url(link, QUrl::StrictMode);
    const QString siteHost = QUrl(siteAddress).host();
    if (!url.isValid() || url.scheme().compare(u"https"_s, Qt::CaseInsensitive) != 0) return std::nullopt;
    // An empty site host is refused first, as it would otherwise equal the host of a link that has
    // none.
    if (siteHost.isEmpty() || url.host().compare(siteHost, Qt::CaseInsensitive) != 0) return std::nullopt;
    // "/api/v1/training/open/../../admin" resolves to "/api/v1/admin" and fails here.
    if (!url.adjusted(QUrl::NormalizePathSegments).path().startsWith(u"/api/v1/training/open/"_s)) return std::nullopt;
    return url;
}

}  // namespace tarvo
