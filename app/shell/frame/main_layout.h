#pragma once

#include "core/models/app_update_info.h"
#include "core/router/screen_request.h"
#include "framework/state/consumer_view.h"
#include "shell/frame/shell_context.h"

#include <QtCore/QPointer>

namespace tarvo {

class WorkspaceView;

// The frame of every signed-in back-office page. Wide (1024 and more): the dark sidebar at the start
// side (256 wide from 1440, else 232), the top bar with the page heading and its breadcrumb, and the
// workspace view. Narrow: the top bar with the tenant mark, the page itself, the role's bottom bar and
// the pull-out drawer. A courier's page is shown alone. The frame follows the profile, the company, the
// seller and line-haul switches, the language and its own width, and offers its command palette to the
// window's Ctrl+K while it is shown.
class MainLayout : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int wideFrom = 1024;
    static constexpr int broadSidebarFrom = 1440;
    static constexpr int sidebarWidth = 232;
    static constexpr int broadSidebarWidth = 256;
    static constexpr int drawerWidth = 280;

    MainLayout(QWidget* page, RouteTitle title, QString location, QWidget* parent = nullptr);
    ~MainLayout() override;

    bool isWide() const { return wide_; }
    bool isDrawerOpen() const { return drawer_ != nullptr; }
    QWidget* page() const;
    const ShellContext& context() const { return context_; }

    void openDrawer();
    void closeDrawer();
    void openPalette();

protected:
    void retranslateUi() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void scheduleRebuild();
    void rebuild();
    QString pageTitle() const;
    ShellActions actions();
    qreal laidOutWidth() const;  // the frame's width at the display scale
    bool wideForWidth() const;

    RouteTitle title_;
    TitlePair titlePair_;
    ShellContext context_;
    std::optional<AppUpdateInfo> update_;
    bool wide_ = true;
    bool broad_ = false;
    bool rebuildPending_ = false;
    WorkspaceView* workspace_;
    QWidget* topBarHost_;
    QWidget* sidebarHost_;
    QWidget* sideLine_;
    QWidget* bottomBarHost_;
    QPointer<QWidget> drawer_;
};

}  // namespace tarvo
