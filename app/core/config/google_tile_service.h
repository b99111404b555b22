#pragma once

class QString;

namespace tarvo {

// Where the map tile service lives and the site address its key is restricted to: deployment settings.
class GoogleTileService {
public:
    // Without a trailing "/".
    static QString baseUrl();
    // Sent as "Referer" with every request of a tile session; it must match the key's restriction.
    static QString siteAddress();
};

}  // namespace tarvo
