/*
 * Supplies fixed base addresses; tiles and web pages come from different hosts, so each has its
 * own function.
 */
#include "core/config/open_street_map_site.h"

#include <QtCore/QString>

namespace tarvo {

QString OpenStreetMapSite::tileBaseUrl() { return u"https://tile.openstreetmap.org"_s; }
QString OpenStreetMapSite::webBaseUrl() { return u"https://www.openstreetmap.org"_s; }
QString GoogleMapsTermsSite::baseUrl() { return u"https://www.google.com"_s; }

}  // namespace tarvo
