/*
 * Checks an address against a short list of schemes before the platform's link opener sees it.
 */
#include "core/services/outside_link.h"

#include "framework/platform/link_opener_plugin.h"
#include "framework/platform/platform_registrar.h"

#include <QtCore/QUrl>

namespace tarvo {

bool isAllowedOutsideLink(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http"_s || scheme == u"https"_s) return !url.host().isEmpty();
    // These schemes carry their target in the path, not the host, so a bare "tel:" is refused.
    return (scheme == u"tel"_s || scheme == u"mailto"_s) && !url.path().isEmpty();
}

bool openOutsideLink(const QUrl& url) {
    if (!isAllowedOutsideLink(url)) return false;
    try {
        return platformRegistrar().linkOpener().openUrl(url);
    } catch (...) {
        return false;
    }
}

}  // namespace tarvo
