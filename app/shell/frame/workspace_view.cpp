/*
 * Shows the page of one location and keeps the pages of other open tabs alive as hidden widgets.
 * The tab list lives in the workspace provider: registerPage writes the current page into it, and
 * a change there runs rebuild, which brings the stack and the strip in line. Pages move between
 * this view's stack and a parking widget shared by the process, so a later view can take them up
 * again.
 */
#include "shell/frame/workspace_view.h"

#include "core/providers/workspace_providers.h"
#include "core/router/page_routes.h"
#include "core/widgets/workspace_tabs/workspace_tab_strip.h"
#include "framework/state/provider_error.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

// Where the pages of open tabs wait while no frame shows them: a hidden widget of the process.
QWidget* workspaceParking() {
    // The QPointer turns null if the widget is destroyed, and the next call then makes a new one.
    static QPointer<QWidget> parking;
    if (!parking) {
        parking = new QWidget;
        parking->setObjectName(u"workspace-parking"_s);
    }
    return parking;
}

bool isOpenTabPage(const WorkspaceState& state, const QWidget* page) {
    return std::any_of(state.tabs.cbegin(), state.tabs.cend(),
                       [page](const WorkspaceTab& tab) { return tab.content == page; });
}

// Pages parked for tabs that are no longer open.
void dropClosedParkedPages(const WorkspaceState& state) {
    // Direct children only: a widget nested inside a kept page matches no tab's content and would
    // be deleted out of it.
    for (QWidget* parked : workspaceParking()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!isOpenTabPage(state, parked)) parked->deleteLater();
}

}  // namespace

WorkspaceView::WorkspaceView(QWidget* page, QString location, QString title, std::function<void(const QString&)> go,
                             QWidget* parent)
    : ConsumerView(parent),
      page_(page),
      location_(std::move(location)),
      title_(std::move(title)),
      go_(std::move(go)),
      stack_(new QStackedWidget),
      stripHost_(Column{}.build()) {
    setObjectName(u"workspace-view"_s);
    tabsEnabled_ = read(workspaceTabsEnabledProvider);
    if (tabsEnabled_) {
        // A tab of this location keeps its page: it comes back instead of the one just built.
        for (const WorkspaceTab& tab : read(workspaceProvider).tabs) {
            if (tab.id != location_ || !tab.content || tab.content == page_) continue;
            // The tab's kept page wins; the one just built is deleted before it ever enters the
            // stack.
            if (page_) page_->deleteLater();
            page_ = tab.content.data();
            break;
        }
    }
    if (page_) stack_->addWidget(page_);
    Column{stripHost_, Flex{1, stack_}}.attachTo(this);
    watch(workspaceTabsEnabledProvider, [this](bool enabled) {
        tabsEnabled_ = enabled;
        rebuild();
        registerPage();
    });
    watch(workspaceProvider, [this](const WorkspaceState&) { rebuild(); });
    // Queued, so the workspace changes only after the constructor has returned; a view destroyed
    // before that turn registers nothing.
    QMetaObject::invokeMethod(this, [this] { registerPage(); }, Qt::QueuedConnection);
}

WorkspaceView::~WorkspaceView() {
    WorkspaceState state;
    try {
        state = read(workspaceProvider);
    } catch (const ProviderError&) {
        return;  // the container is ending: no tab outlives it, so every page goes with the view
    }
    // The base destructor deletes child widgets, so pages of open tabs must leave here. Counting
    // down keeps the remaining indexes right during removal.
    for (int i = stack_->count() - 1; i >= 0; --i) {
        QWidget* kept = stack_->widget(i);
        if (isOpenTabPage(state, kept)) {
            stack_->removeWidget(kept);
            kept->setParent(workspaceParking());
            kept->hide();
        }
    }
}

void WorkspaceView::setTabsAllowed(bool allowed) {
    if (allowed == tabsAllowed_) return;
    tabsAllowed_ = allowed;
    rebuild();
    registerPage();
}

void WorkspaceView::registerPage() {
    if (!tabsInUse() || !page_) return;
    auto& workspace = read(workspaceProvider.notifier());
    const WorkspaceState& state = read(workspaceProvider);
    const auto open = std::find_if(state.tabs.cbegin(), state.tabs.cend(),
                                   [this](const WorkspaceTab& tab) { return tab.id == location_; });
    // A tab with this id but another page, or one since deleted, is opened again with the current
    // page; a matching tab is at most made active.
    if (open == state.tabs.cend() || open->content != page_) {
        workspace.openTab({.id = location_, .title = title_, .content = page_});
    } else if (state.activeTabId != location_) {
        workspace.switchTab(location_);
    }
}

void WorkspaceView::rebuild() {
    const WorkspaceState& state = read(workspaceProvider);
    QList<WorkspaceTab> shown;
    if (tabsInUse()) {
        shown = state.tabs;
        // The current page stands in for its stored tab, or is added while not yet registered:
        // with A and B stored and C on screen, shown is A, B, C.
        const WorkspaceTab current{.id = location_, .title = title_, .content = page_};
        const auto at = std::find_if(shown.begin(), shown.end(), [this](const WorkspaceTab& t) { return t.id == location_; });
        if (at != shown.end()) *at = current;
        else shown.append(current);
    }
    // The stack holds the page and the live pages of the shown tabs; the rest leave it.
    for (int i = stack_->count() - 1; i >= 0; --i) {
        QWidget* held = stack_->widget(i);
        if (held == page_) continue;
        const bool stays = std::any_of(shown.cbegin(), shown.cend(), [held](const WorkspaceTab& t) { return t.content == held; });
        if (stays) continue;
        stack_->removeWidget(held);
        // With tabs off, shown is empty, yet pages of open tabs are parked rather than deleted, so
        // they return when tabs come back on.
        if (isOpenTabPage(state, held)) {
            held->setParent(workspaceParking());
            held->hide();
        } else {
            held->deleteLater();
        }
    }
    for (const WorkspaceTab& tab : shown)
        if (tab.content && stack_->indexOf(tab.content) < 0) stack_->addWidget(tab.content);
    if (page_) stack_->setCurrentWidget(page_);
    dropClosedParkedPages(state);

    if (strip_) {
        // It may be the strip whose close button asked for this.
        strip_->hide();
        strip_->deleteLater();
        strip_ = nullptr;
    }
    if (shown.size() >= 2) {
        QList<WorkspaceStripTab> chips;
        for (const WorkspaceTab& tab : shown) chips.append({tab.id, tab.title});
        strip_ = new WorkspaceTabStrip(chips, location_, go_, [this](const QString& id) { closeTab(id); });
        stripHost_->layout()->addWidget(strip_);
    }
}

// Closing the tab on screen first moves to the last other tab in the list: of A, B, C, closing C
// goes to B and closing A goes to C. With no other tab it goes to the dashboard. Closing a tab off
// screen leaves the location alone.
void WorkspaceView::closeTab(const QString& id) {
    if (id == location_) {
        QString next = dashboardRoute();
        const WorkspaceState& state = read(workspaceProvider);
        for (auto tab = state.tabs.crbegin(); tab != state.tabs.crend(); ++tab) {
            if (tab->id != id) {
                next = tab->id;
                break;
            }
        }
        go_(next);
    }
    read(workspaceProvider.notifier()).closeTab(id);
}

}  // namespace tarvo
