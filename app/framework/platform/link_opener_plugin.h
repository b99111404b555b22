#pragma once

#include <QtCore/QUrl>

namespace tarvo {

// Opens addresses in other programs (browser, mail, telephone).
class LinkOpenerPlugin {
public:
    virtual ~LinkOpenerPlugin() = default;
    virtual bool isAvailable() const { return false; }
    // False when nothing could open the address.
    virtual bool openUrl(const QUrl& url) { (void)url; return false; }
};

}  // namespace tarvo
