/*
 * Supplies one fixed address, to which a path starting with "/" can be appended.
 */
#include "core/config/external_map_site.h"

#include <QtCore/QString>

namespace tarvo {

QString ExternalMapSite::baseUrl() { return u"https://www.google.com"_s; }

}  // namespace tarvo
