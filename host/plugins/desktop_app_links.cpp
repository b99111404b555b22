/*
 * Picks the links out of the command line once, at construction, and keeps them in argument order.
 */
#include "desktop_app_links.h"

namespace tarvo::host {

DesktopAppLinks::DesktopAppLinks(const QStringList& arguments) : links_(linksIn(arguments)) {}

QList<QUrl> DesktopAppLinks::linksIn(const QStringList& arguments) {
    QList<QUrl> links;
    for (const QString& argument : arguments) {
        const QUrl url(argument, QUrl::StrictMode);
        // "--flag" parses as a relative address with an empty scheme, so it is dropped.
        if (url.isValid() && url.scheme().size() >= 2 && !url.isLocalFile()) links.append(url);
    }
    return links;
}

}  // namespace tarvo::host
