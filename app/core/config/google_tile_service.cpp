/*
 * Supplies the tile service's fixed address and derives the site address from PublicSite, so the
 * two stay in step.
 */
#include "core/config/google_tile_service.h"

#include "core/config/public_site.h"

namespace tarvo {

QString GoogleTileService::baseUrl() { return u"https://tile.googleapis.com"_s; }

QString GoogleTileService::siteAddress() { return PublicSite::baseUrl() + u'/'; }

}  // namespace tarvo
