/*
 * Turns locations into pages on a stack. go, push and refresh all pass through start, which takes
 * a new generation number and launches navigate; that follows redirects until an Outcome stands,
 * then finish builds the page and changes the stack. pop and replaceLocation change the stack
 * directly. They raise the generation number too, and navigate and finish compare it after the
 * awaited redirect and after the page builder, so an overtaken navigation ends without touching
 * the stack.
 */
#include "framework/routing/app_router.h"

#include "framework/async/launch.h"
#include "framework/async/warn_about_exception.h"
#include "framework/routing/route_matcher.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace tarvo {

namespace {
// Rethrows the exception to reach its message, so the pointer must not be null.
QString describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"unknown error"_s;
    }
}

// Fills in only what the location string itself tells; resolve adds the route's path, name and
// parameters.
RouteState stateAt(const QString& location, const QVariant& extra) {
    const ParsedLocation parsed = parseLocation(location);
    RouteState state;
    state.location = location;
    state.path = parsed.path;
    state.query = parsed.query;
    state.fragment = parsed.fragment;
    state.extra = extra;
    return state;
}

// Outermost first, so a parent's guard covers all of its children.
std::optional<QString> routeRedirect(const std::vector<const Route*>& chain, const RouteState& state) {
    for (const Route* route : chain) {
        if (!route->redirect) continue;
        // The first route to answer wins; routes further in are not asked.
        if (auto next = route->redirect(state)) return next;
    }
    return std::nullopt;
}

QWidget* defaultErrorPage(const RouterError& error) {
    auto* page = new QWidget;
    page->setObjectName(u"routerErrorPage"_s);
    auto* message = new QLabel(error.message, page);
    message->setObjectName(u"routerErrorMessage"_s);
    // The message can contain a requested location, which the label might otherwise take for rich
    // text.
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(message);
    return page;
}
}  // namespace

AppRouter::AppRouter(RouterConfig config, QObject* parent)
    : QObject(parent),
      matcher_(std::make_unique<RouteMatcher>(std::move(config.routes))),
      redirect_(std::move(config.redirect)),
      errorBuilder_(std::move(config.errorBuilder)),
      redirectLimit_(std::max(0, config.redirectLimit)) {}

AppRouter::~AppRouter() {
    // A page destroyed elsewhere has left a null pointer here, and deleting that does nothing.
    for (const PageEntry& entry : stack_) delete entry.page.data();
}

void AppRouter::go(const QString& location, const QVariant& extra) {
    start({location, extra, Mode::Go});
}

void AppRouter::push(const QString& location, const QVariant& extra) {
    start({location, extra, Mode::Push});
}

void AppRouter::pop() {
    if (!canPop()) return;
    // Makes a navigation still waiting for its redirect stop when it resumes.
    ++generation_;
    pending_.reset();
    const PageEntry top = stack_.back();
    stack_.pop_back();
    // Deferred, because pop may be called from a handler of the very page being removed.
    if (top.page) top.page->deleteLater();
    emit currentChanged(top.kind);
}

bool AppRouter::canPop() const {
    return stack_.size() > 1;
}

void AppRouter::popOr(const QString& fallback) {
    if (canPop())
        pop();
    else
        go(fallback);
}

void AppRouter::refresh() {
    if (pending_) {
        // The restarted request keeps its mode, so a pending push still adds a page.
        start(*pending_);
    } else if (!stack_.empty()) {
        const RouteState& current = stack_.back().state;
        start({current.location, current.extra, Mode::Refresh});
    }
}

bool AppRouter::replaceLocation(const QString& location) {
    if (stack_.empty() || stack_.back().state.error) return false;
    Outcome outcome = resolve(location, stack_.back().state.extra);
    // Redirects are not consulted here; only the matched route decides. The page, its kind and the
    // extra value stay, and no signal is sent.
    if (outcome.chain.empty() || outcome.state.routePath != stack_.back().state.routePath) return false;
    ++generation_;
    pending_.reset();
    stack_.back().state = std::move(outcome.state);
    return true;
}

QString AppRouter::currentLocation() const {
    return stack_.empty() ? QString() : stack_.back().state.location;
}

RouteState AppRouter::currentState() const {
    return stack_.empty() ? RouteState() : stack_.back().state;
}

QWidget* AppRouter::currentPage() const {
    return stack_.empty() ? nullptr : stack_.back().page.data();
}

QList<QWidget*> AppRouter::pages() const {
    QList<QWidget*> alive;
    for (const PageEntry& entry : stack_)
        if (entry.page) alive << entry.page.data();
    return alive;
}

void AppRouter::start(Request request) {
    const quint64 generation = ++generation_;
    // Must come before navigate is called: a QCoro task starts at once, and when no redirect
    // suspends, finish has already cleared pending_ by the time the call returns.
    pending_ = request;
    // Runs on by itself; it stops at its next step once a newer navigation started.
    launch(navigate(std::move(request), generation), "Navigating");
}

QCoro::Task<void> AppRouter::navigate(Request request, quint64 generation) {
    // The router may be deleted while the redirect is awaited.
    QPointer<AppRouter> self(this);
    const TopLevelRedirect redirect = redirect_;  // this frame keeps the redirect's captures alive
    // Holds each location visited, the requested one first, so its size is one more than the
    // redirects followed.
    QStringList chain{request.location};
    std::optional<Outcome> outcome;
    while (!outcome) {
        Outcome current = resolve(chain.last(), request.extra);
        std::optional<QString> next;
        std::exception_ptr error;
        try {
            if (redirect) next = co_await redirect(current.state);
        } catch (...) {
            error = std::current_exception();
        }
        // The pointer is tested first, since generation_ belongs to the router and cannot be read
        // once that is gone.
        if (!self || generation != generation_) co_return;
        if (!error && !next) {
            try {
                // Route redirects are asked only when the top-level one neither answered nor
                // threw.
                next = routeRedirect(current.chain, current.state);
            } catch (...) {
                error = std::current_exception();
            }
        }

        if (error) {
            // Carries the requested location rather than the last one reached, so a later refresh
            // runs the whole chain again.
            outcome = failure({RouterErrorKind::Failure, u"Redirect failed: %1"_s.arg(describe(error)),
                               request.location},
                              request.extra);
        } else if (!next || *next == chain.last()) {
            // Reached when no redirect answered or one named the location already reached, which
            // counts as staying. A matched route without a builder has no page to show and ends as
            // not found.
            const bool hasPage = !current.chain.empty() && current.chain.back()->builder;
            outcome = hasPage ? std::move(current)
                              : failure({RouterErrorKind::NotFound, u"No page for %1"_s.arg(chain.last()),
                                         chain.last()},
                                        request.extra);
        } else if (chain.contains(*next)) {
            // With "/a" and "/b" in the chain, a redirect back to "/a" ends here as "/a -> /b ->
            // /a".
            const QString steps = (chain + QStringList{*next}).join(u" -> "_s);
            outcome = failure({RouterErrorKind::RedirectLoop, u"Redirect loop: %1"_s.arg(steps),
                               request.location},
                              request.extra);
        } else if (chain.size() > redirectLimit_) {
            // With a limit of 5, the fifth redirect finds five entries and passes; the sixth finds
            // six and fails.
            outcome = failure({RouterErrorKind::RedirectLimit,
                               u"More than %1 redirects from %2"_s.arg(redirectLimit_).arg(request.location),
                               request.location},
                              request.extra);
        } else {
            // The next round resolves the new location and asks the top-level redirect again.
            chain << *next;
        }
    }
    outcome->redirected = chain.size() > 1;
    finish(request, std::move(*outcome), generation);
}

AppRouter::Outcome AppRouter::resolve(const QString& location, const QVariant& extra) const {
    // Without a match the chain stays empty, which callers read as no route.
    Outcome outcome{stateAt(location, extra), {}, false};
    if (const auto match = matcher_->match(parseLocation(location))) {
        outcome.chain = match->chain;
        outcome.state.pathParameters = match->parameters;
        outcome.state.routePath = match->routePath;
        outcome.state.routeName = match->chain.back()->name;
    }
    return outcome;
}

AppRouter::Outcome AppRouter::failure(RouterError error, const QVariant& extra) {
    Outcome outcome{stateAt(error.location, extra), {}, false};
    outcome.state.error = std::move(error);
    return outcome;
}

void AppRouter::finish(const Request& request, Outcome outcome, quint64 generation) {
    pending_.reset();
    // An error page on top does not count as unchanged, so a refresh builds it anew and can
    // recover from the error.
    const bool unchanged = request.mode == Mode::Refresh && !outcome.redirected && !outcome.state.error &&
                           !stack_.empty() && !stack_.back().state.error;
    if (unchanged) return;  // nothing redirected: keep the page as the user left it

    QPointer<AppRouter> self(this);
    PageEntry entry = buildEntry(std::move(outcome));
    // The builder is foreign code that may have started another navigation or deleted the router;
    // the new page is in no stack yet, so it is deleted here.
    if (!self || generation != generation_) {  // the page builder navigated elsewhere
        delete entry.page.data();
        return;
    }
    // Refresh clears as well: once it redirects or fails, the pages below the top go too. The old
    // pages stay until the new one is built.
    if (request.mode != Mode::Push) clearStack();
    const PageKind kind = entry.kind;
    stack_.push_back(std::move(entry));
    emit currentChanged(kind);
}

AppRouter::PageEntry AppRouter::buildEntry(Outcome outcome) const {
    if (!outcome.state.error) {
        // navigate lets an outcome without an error through only when its last route has a
        // builder, so the chain is not empty here.
        const Route& route = *outcome.chain.back();
        std::optional<QString> failed;
        QWidget* page = nullptr;
        try {
            page = route.builder(outcome.state);
            if (!page) failed = u"the builder returned no page"_s;
        } catch (...) {
            failed = describe(std::current_exception());
        }
        if (!failed) return {std::move(outcome.state), route.kind, page};
        // A builder that throws or returns null becomes an ordinary error state, shown through the
        // same path as a failed redirect.
        outcome = failure({RouterErrorKind::Failure,
                           u"Building the page for %1 failed: %2"_s.arg(outcome.state.location, *failed),
                           outcome.state.location},
                          outcome.state.extra);
    }
    // Built before the state is moved out, because the error it reads lies inside that state.
    QWidget* page = buildErrorPage(*outcome.state.error);
    return {std::move(outcome.state), PageKind::Instant, page};
}

QWidget* AppRouter::buildErrorPage(const RouterError& error) const {
    if (errorBuilder_) {
        try {
            // A null page or an exception falls through to the plain message page, so the failure
            // still gets shown.
            if (QWidget* page = errorBuilder_(error)) return page;
        } catch (...) {
            warnAboutException("Building the error page", std::current_exception());
        }
    }
    return defaultErrorPage(error);
}

// Deletion is deferred because the navigation may have been started from one of these pages.
void AppRouter::clearStack() {
    for (const PageEntry& entry : stack_)
        if (entry.page) entry.page->deleteLater();
    stack_.clear();
}

}  // namespace tarvo
