#pragma once

class QString;

namespace tarvo {

// Where the public OpenStreetMap services live: deployment settings, without a trailing "/".
class OpenStreetMapSite {
public:
    static QString tileBaseUrl();
    static QString webBaseUrl();
};

// Where Google's map terms page lives.
class GoogleMapsTermsSite {
public:
    static QString baseUrl();
};

}  // namespace tarvo
