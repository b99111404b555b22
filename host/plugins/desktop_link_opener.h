#pragma once

#include "framework/platform/link_opener_plugin.h"

namespace tarvo::host {

// Opens addresses with the system's handler for their scheme (browser, mail, telephone).
class DesktopLinkOpener : public LinkOpenerPlugin {
public:
    bool isAvailable() const override { return true; }
    bool openUrl(const QUrl& url) override;
};

}  // namespace tarvo::host
