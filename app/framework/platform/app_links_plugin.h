#pragma once

#include <QtCore/QList>
#include <QtCore/QUrl>
#include <functional>

namespace tarvo {

// Incoming application links (links that start or reach the program).
class AppLinksPlugin {
public:
    virtual ~AppLinksPlugin() = default;
    virtual bool isAvailable() const { return false; }
    // Links handed over when the program started.
    virtual QList<QUrl> initialLinks() const { return {}; }
    // Later links; one handler at a time, an empty function removes it.
    virtual void setLinkHandler(std::function<void(const QUrl&)> handler) { (void)handler; }
};

}  // namespace tarvo
