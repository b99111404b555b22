#include "core/config/open_street_map_site.h"

#include <QtCore/QString>

namespace tarvo {

QString OpenStreetMapSite::tileBaseUrl() { return QStringLiteral("https://tile.openstreetmap.org"); }
QString OpenStreetMapSite::webBaseUrl() { return QStringLiteral("https://www.openstreetmap.org"); }
QString GoogleMapsTermsSite::baseUrl() { return QStringLiteral("https://www.google.com"); }

}  // namespace tarvo
