#pragma once

#include "framework/platform/app_links_plugin.h"
#include "support/fake_plugin.h"

namespace tarvo {

class FakeAppLinks : public FakePlugin<AppLinksPlugin> {
public:
    QList<QUrl> initialLinks() const override { return initialLinks_; }
    void setLinkHandler(std::function<void(const QUrl&)> handler) override { handler_ = std::move(handler); }

    void setInitialLinks(QList<QUrl> links) { initialLinks_ = std::move(links); }
    // Hands a later link to the handler; false when none is set.
    bool pushLink(const QUrl& link);
    bool hasHandler() const { return bool(handler_); }

private:
    QList<QUrl> initialLinks_;
    std::function<void(const QUrl&)> handler_;
};

}  // namespace tarvo
