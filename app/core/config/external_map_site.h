#pragma once

class QString;

namespace tarvo {

// Where map searches and directions open in the browser: a deployment setting, without a trailing "/".
class ExternalMapSite {
public:
    static QString baseUrl();
};

}  // namespace tarvo
