#pragma once

#include "framework/routing/route.h"
#include "framework/routing/route_state.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <qcoro/qcorotask.h>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace tarvo {

class RouteMatcher;

// Runs before every navigation (and on refresh); returns a new location, or nullopt to stay. The state
// stays valid until the task ends. Redirects chain; a location reached twice in one chain is a loop.
using TopLevelRedirect = std::function<QCoro::Task<std::optional<QString>>(const RouteState&)>;
using ErrorPageBuilder = std::function<QWidget*(const RouterError&)>;

struct RouterConfig {
    std::vector<Route> routes;
    TopLevelRedirect redirect;      // optional
    ErrorPageBuilder errorBuilder;  // optional; a plain message page otherwise
    int redirectLimit = 5;          // redirects allowed in one navigation
};

// Resolves locations through the redirects and the route table and keeps the stack of pages.
// Pages below the top stay alive (hidden) so going back shows them as they were; the router owns
// every page of its stack and deletes it when it is popped or replaced.
// Any go, push or pop drops a navigation whose redirect is still running.
class AppRouter : public QObject {
    Q_OBJECT
public:
    explicit AppRouter(RouterConfig config, QObject* parent = nullptr);
    ~AppRouter() override;

    void go(const QString& location, const QVariant& extra = {});    // replaces the stack
    void push(const QString& location, const QVariant& extra = {});  // adds a page on top
    void pop();
    bool canPop() const;
    // Back to the page below, or to `fallback` (replacing the stack) when there is none: the way back
    // of a page that may also be opened first.
    void popOr(const QString& fallback);
    // Re-runs the redirects for the current location (or restarts a pending navigation), e.g. after
    // sign-in state changed. The current page stays when nothing redirects.
    void refresh();
    // Rewrites the current location in place, with no new entry and no new page: the page shown keeps
    // its state and its route state takes the new location, path and query. Drops a pending navigation.
    // False (nothing changes) when the location does not lead to the route of the current page.
    bool replaceLocation(const QString& location);

    QString currentLocation() const;
    RouteState currentState() const;
    QWidget* currentPage() const;
    QList<QWidget*> pages() const;  // bottom first

signals:
    // The current page changed; `transition` is the kind of the page brought in (or, on pop, left).
    void currentChanged(tarvo::PageKind transition);

private:
    enum class Mode { Go, Push, Refresh };
    struct Request {
        QString location;
        QVariant extra;
        Mode mode;
    };
    struct Outcome {
        RouteState state;
        std::vector<const Route*> chain;  // matched routes, outermost first; empty on errors
        bool redirected = false;
    };
    struct PageEntry {
        RouteState state;
        PageKind kind;
        QPointer<QWidget> page;
    };

    void start(Request request);
    QCoro::Task<void> navigate(Request request, quint64 generation);
    Outcome resolve(const QString& location, const QVariant& extra) const;
    static Outcome failure(RouterError error, const QVariant& extra);
    void finish(const Request& request, Outcome outcome, quint64 generation);
    PageEntry buildEntry(Outcome outcome) const;
    QWidget* buildErrorPage(const RouterError& error) const;
    void clearStack();

    std::unique_ptr<RouteMatcher> matcher_;
    TopLevelRedirect redirect_;
    ErrorPageBuilder errorBuilder_;
    int redirectLimit_;
    std::vector<PageEntry> stack_;
    std::optional<Request> pending_;
    quint64 generation_ = 0;
};

}  // namespace tarvo
