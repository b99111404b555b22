/*
 * Turns Qt's application state and window visibility into one life-cycle state and tells listeners
 * when it changes. Qt's signals lead to report(), which drops repeats and stores the new state
 * before calling anyone. Listeners sit in a shared map that each Listening holds weakly, so either
 * side may go first.
 */
#include "framework/view/app_lifecycle.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <vector>

namespace tarvo {

namespace {

// Every top-level window is hidden or minimised.
bool windowsAreHidden() {
    // With no top-level windows the loop finds nothing, which counts as hidden.
    for (const QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && window->visibility() != QWindow::Minimized) return false;
    return true;
}

AppLifecycleState stateOf(Qt::ApplicationState state) {
    switch (state) {
    case Qt::ApplicationActive:
        return AppLifecycleState::resumed;
    case Qt::ApplicationInactive:
        // Inactive alone does not tell lost focus from hidden windows: one window still showing
        // gives inactive, none gives paused.
        return windowsAreHidden() ? AppLifecycleState::paused : AppLifecycleState::inactive;
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended:
        break;
    }
    return AppLifecycleState::paused;
}

}  // namespace

AppLifecycle::Listening::~Listening() {
    if (const auto listeners = listeners_.lock()) listeners->byId.erase(id_);
}

AppLifecycle::AppLifecycle(AppLifecycleState initial)
    : state_(initial), listeners_(std::make_shared<Listening::Listeners>()) {}

std::shared_ptr<AppLifecycle> AppLifecycle::ofApplication() {
    static const std::shared_ptr<AppLifecycle> process = [] {
        auto lifecycle = std::make_shared<AppLifecycle>();
        // Runs on the first call only, so the application object must exist by then for Qt's
        // signals to be connected.
        if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            lifecycle->state_ = stateOf(application->applicationState());
            const std::weak_ptr<AppLifecycle> weak = lifecycle;
            QObject::connect(application, &QGuiApplication::applicationStateChanged, application,
                             [weak](Qt::ApplicationState state) {
                                 if (const auto alive = weak.lock()) alive->report(stateOf(state));
                             });
            QObject::connect(application, &QCoreApplication::aboutToQuit, application, [weak] {
                if (const auto alive = weak.lock()) alive->report(AppLifecycleState::detached);
            });
        }
        return lifecycle;
    }();
    return process;
}

std::unique_ptr<AppLifecycle::Listening> AppLifecycle::listen(Listener listener) {
    // Ids only grow, so the map's order is the order in which listeners joined.
    const int id = listeners_->next++;
    listeners_->byId.emplace(id, std::make_shared<const Listener>(std::move(listener)));
    return std::unique_ptr<Listening>(new Listening(listeners_, id));
}

void AppLifecycle::report(AppLifecycleState state) {
    if (state == state_) return;
    state_ = state;
    const std::shared_ptr<Listening::Listeners> listeners = listeners_;  // this may go while it tells
    // Walks a copy of the ids, since a listener may change the map: if 1 of 1, 2, 3 drops 2, then
    // 2 is skipped and 3 still told.
    std::vector<int> ids;
    for (const auto& [id, listener] : listeners->byId) ids.push_back(id);
    for (const int id : ids) {
        const auto found = listeners->byId.find(id);
        if (found == listeners->byId.end()) continue;
        // Keeps the callback alive even if it ends its own Listening while running.
        const std::shared_ptr<const Listener> listener = found->second;
        (*listener)(state);
    }
}

}  // namespace tarvo
