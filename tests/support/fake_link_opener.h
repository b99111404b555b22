#pragma once

#include "framework/platform/link_opener_plugin.h"
#include "support/fake_plugin.h"

#include <QtCore/QList>

namespace tarvo {

// Records the addresses it is asked to open; answers as scripted (opened by default).
class FakeLinkOpener : public FakePlugin<LinkOpenerPlugin> {
public:
    bool openUrl(const QUrl& url) override {
        openedUrls_.append(url);
        return opens_;
    }

    void setOpens(bool opens) { opens_ = opens; }
    const QList<QUrl>& openedUrls() const { return openedUrls_; }

private:
    bool opens_ = true;
    QList<QUrl> openedUrls_;
};

}  // namespace tarvo
