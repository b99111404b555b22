/*
 * Passes valid addresses to the system; an invalid one returns false.
 */
#include "desktop_link_opener.h"

#include <QtGui/QDesktopServices>

namespace tarvo::host {

bool DesktopLinkOpener::openUrl(const QUrl& url) { return url.isValid() && QDesktopServices::openUrl(url); }

}  // namespace tarvo::host
