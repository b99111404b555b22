/*
 * Makes a stored logo address absolute by testing its forms in turn; the first match decides.
 */
#include "core/models/brand_logo_url.h"

namespace tarvo {

std::optional<QString> resolveBrandLogoUrl(const std::optional<QString>& text, const QString& publicSiteBase) {
    if (!text) return std::nullopt;
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    if (trimmed.startsWith(u"http://"_s) || trimmed.startsWith(u"https://"_s)) return trimmed;
    // Tested before the single slash below, which would otherwise hang "//host/a.png" under the
    // public site.
    if (trimmed.startsWith(u"//"_s)) return u"https:"_s + trimmed;
    // Trailing slashes go so that joining "/a.png" gives no double slash.
    QString base = publicSiteBase.trimmed();
    while (base.endsWith('/')) base.chop(1);
    if (base.isEmpty()) return trimmed;
    if (trimmed.startsWith('/')) return base + trimmed;
    if (trimmed.startsWith(u"storage/"_s)) return base + '/' + trimmed;
    return trimmed;
}

}  // namespace tarvo
