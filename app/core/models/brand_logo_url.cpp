#include "core/models/brand_logo_url.h"

namespace tarvo {

std::optional<QString> resolveBrandLogoUrl(const std::optional<QString>& text, const QString& publicSiteBase) {
    if (!text) return std::nullopt;
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    if (trimmed.startsWith(QLatin1String("http://")) || trimmed.startsWith(QLatin1String("https://"))) return trimmed;
    if (trimmed.startsWith(QLatin1String("//"))) return QStringLiteral("https:") + trimmed;
    QString base = publicSiteBase.trimmed();
    while (base.endsWith('/')) base.chop(1);
    if (base.isEmpty()) return trimmed;
    if (trimmed.startsWith('/')) return base + trimmed;
    if (trimmed.startsWith(QLatin1String("storage/"))) return base + '/' + trimmed;
    return trimmed;
}

}  // namespace tarvo
