#pragma once

#include "framework/platform/app_links_plugin.h"

#include <QtCore/QStringList>

namespace tarvo::host {

// On the desktop an application link reaches the program as a command-line argument.
class DesktopAppLinks : public AppLinksPlugin {
public:
    explicit DesktopAppLinks(const QStringList& arguments);
    bool isAvailable() const override { return true; }
    QList<QUrl> initialLinks() const override { return links_; }
    void setLinkHandler(std::function<void(const QUrl&)> handler) override { handler_ = std::move(handler); }

    // Arguments that are absolute links (a scheme of two or more letters, so "C:\x" is a path).
    static QList<QUrl> linksIn(const QStringList& arguments);

private:
    QList<QUrl> links_;
    std::function<void(const QUrl&)> handler_;
};

}  // namespace tarvo::host
