#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QPointer>
#include <functional>

class QStackedWidget;

namespace tarvo {

// The content area of the frame. With workspace tabs off, or in the narrow arrangement, it shows the
// page alone. With them on, the page becomes a tab (registered once the frame is up), the pages of the
// open tabs stay alive off-stage in their own state, a strip above them shows the tabs while two or more
// are open, and a tab's page comes back as it was left when its location opens again. Pages of tabs
// the workspace closes are deleted; pages of open tabs outlive the frame.
class WorkspaceView : public ConsumerView {
    Q_OBJECT
public:
    // `go` replaces the location on screen.
    WorkspaceView(QWidget* page, QString location, QString title, std::function<void(const QString&)> go,
                  QWidget* parent = nullptr);
    ~WorkspaceView() override;

    // The narrow arrangement has no tabs.
    void setTabsAllowed(bool allowed);
    // The page on screen: the one given, or the kept page of the location's tab.
    QWidget* page() const { return page_; }
    QWidget* strip() const { return strip_; }

private:
    bool tabsInUse() const { return tabsEnabled_ && tabsAllowed_; }
    void rebuild();
    void registerPage();
    void closeTab(const QString& id);

    QPointer<QWidget> page_;
    QString location_;
    QString title_;
    std::function<void(const QString&)> go_;
    bool tabsEnabled_ = false;
    bool tabsAllowed_ = true;
    QStackedWidget* stack_;
    QWidget* stripHost_;
    QWidget* strip_ = nullptr;
};

}  // namespace tarvo
