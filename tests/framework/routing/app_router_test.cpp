/*
 * Drives an AppRouter through go, push, pop, popOr, refresh and replaceLocation, and checks the
 * resulting location, page stack and built pages. The fixtures supply builders that record the
 * states and errors they are given, so a test can tell which pages were really built and not only
 * which one is shown. Redirects come in two kinds: a top-level one that is a coroutine and may
 * suspend, and one per route that answers directly. After a navigation whose redirect suspends, a
 * test must run the event loop before it looks at the result; without a top-level redirect the
 * result is there when the call returns.
 */
#include "framework/routing/app_router.h"

#include <gtest/gtest.h>
#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <memory>
#include <stdexcept>

using namespace tarvo;

namespace {
using Redirects = QMap<QString, QString>;
using Answer = std::optional<QString>;

// An upper bound, not a delay: the waits return as soon as their condition holds, so only a
// failing test takes this long.
constexpr int waitLimitMs = 10000;

// An empty result means "no redirect", which is also what the router's redirects answer to stay
// where they are.
std::optional<QString> lookup(const Redirects& redirects, const QString& key) {
    const auto found = redirects.find(key);
    return found == redirects.end() ? std::nullopt : std::optional<QString>(*found);
}

// Let the event loop run once, so the redirect really suspends.
QCoro::Task<void> nextTurn() {
    QTimer tick;
    tick.setSingleShot(true);
    tick.start(0);
    co_await tick;
}

// Records every page it builds; pages are labels named after their route pattern.
class RouterTest : public ::testing::Test {
protected:
    // The builder holds a pointer to the fixture, so a router using it must not build pages after
    // the fixture is gone. The routers here are locals of the test bodies and die first.
    PageBuilder pageBuilder() {
        return [this](const RouteState& state) -> QWidget* {
            built << state;
            auto* page = new QLabel(state.location);
            page->setObjectName(state.routePath);
            return page;
        };
    }

    ErrorPageBuilder errorBuilder() {
        return [this](const RouterError& error) -> QWidget* {
            errors << error;
            auto* page = new QLabel(error.message);
            page->setObjectName("errorPage");
            return page;
        };
    }

    Route route(const QString& path, std::vector<Route> children = {}) {
        return Route{.path = path, .builder = pageBuilder(), .children = std::move(children)};
    }

    // "/a" .. "/g" and "/guarded/inner"; route-level redirects are looked up by route pattern.
    std::vector<Route> letterRoutes(const Redirects& routeLevel) {
        std::vector<Route> routes;
        for (const char* path : {"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/guarded"}) {
            Route entry = route(path);
            // The map and the path are copied into the redirect because it runs later, when the
            // argument of this function may no longer exist.
            entry.redirect = [routeLevel, path = QString(path)](const RouteState&) { return lookup(routeLevel, path); };
            routes.push_back(std::move(entry));
        }
        // Relies on "/guarded" being last in the list above. The child has no redirect of its own,
        // so one seen at "/guarded/inner" must come from its parent.
        routes.back().children.push_back(route("inner"));
        return routes;
    }

    // Returns at once if the location is already current, so it proves a change only when the
    // router was somewhere else before.
    bool settlesOn(AppRouter& router, const QString& location) {
        return QTest::qWaitFor([&] { return router.currentLocation() == location; }, waitLimitMs);
    }

    QStringList builtLocations() const {
        QStringList locations;
        for (const auto& state : built) locations << state.location;
        return locations;
    }

    QList<RouteState> built;
    QList<RouterError> errors;
};

// Looks up the path without its query, and suspends even when there is nothing to redirect, so
// routers using it do not finish a navigation inside go().
TopLevelRedirect asyncRedirects(const Redirects& redirects) {
    return [redirects](const RouteState& state) -> QCoro::Task<Answer> {
        co_await nextTurn();
        co_return lookup(redirects, state.path);
    };
}

// One row of the redirect table. An empty limit leaves the router's default in place, and an empty
// expected error means that a normal page is shown.
struct RedirectCase {
    const char* name;
    Redirects topLevel;
    Redirects routeLevel;
    std::optional<int> limit;
    const char* start;
    const char* expectedLocation;
    std::optional<RouterErrorKind> expectedError;
};

TEST_F(RouterTest, RedirectChainsEndOnTheirTargetOrOnTheErrorPage) {
    // In "mixed chain" the top level sends "/a" to "/b", the route sends "/b" to "/c", and the top
    // level, asked again, sends "/c" to "/d": both kinds are consulted at each stop. With a limit
    // of 2, "/a" to "/b" to "/c" is allowed and a third step is an error. Limit and loop errors
    // keep the location first asked for, while an unknown target is reported under its own
    // location.
    const RedirectCase cases[] = {
        {"no redirect", {}, {}, {}, "/a", "/a", {}},
        {"route level", {}, {{"/a", "/b"}}, {}, "/a", "/b", {}},
        {"async top level", {{"/a", "/b"}}, {}, {}, "/a", "/b", {}},
        {"mixed chain", {{"/a", "/b"}, {"/c", "/d"}}, {{"/b", "/c"}}, {}, "/a", "/d", {}},
        {"top level before route level", {{"/a", "/b"}}, {{"/a", "/c"}}, {}, "/a", "/b", {}},
        {"redirect to itself stays", {{"/a", "/a"}}, {{"/a", "/a"}}, {}, "/a", "/a", {}},
        {"parent guard covers child", {}, {{"/guarded", "/a"}}, {}, "/guarded/inner", "/a", {}},
        {"chain at the limit", {}, {{"/a", "/b"}, {"/b", "/c"}}, 2, "/a", "/c", {}},
        {"chain over the limit", {}, {{"/a", "/b"}, {"/b", "/c"}, {"/c", "/d"}}, 2, "/a", "/a",
         RouterErrorKind::RedirectLimit},
        {"limit zero", {}, {{"/a", "/b"}}, 0, "/a", "/a", RouterErrorKind::RedirectLimit},
        {"default limit allows five",
         {},
         {{"/a", "/b"}, {"/b", "/c"}, {"/c", "/d"}, {"/d", "/e"}, {"/e", "/f"}},
         {},
         "/a",
         "/f",
         {}},
        {"default limit stops the sixth",
         {},
         {{"/a", "/b"}, {"/b", "/c"}, {"/c", "/d"}, {"/d", "/e"}, {"/e", "/f"}, {"/f", "/g"}},
         {},
         "/a",
         "/a",
         RouterErrorKind::RedirectLimit},
        {"loop across both kinds", {{"/a", "/b"}}, {{"/b", "/a"}}, {}, "/a", "/a", RouterErrorKind::RedirectLoop},
        {"loop further down", {}, {{"/a", "/b"}, {"/b", "/c"}, {"/c", "/b"}}, 10, "/a", "/a",
         RouterErrorKind::RedirectLoop},
        {"unknown location", {}, {}, {}, "/nowhere", "/nowhere", RouterErrorKind::NotFound},
        {"redirect to unknown", {}, {{"/a", "/nowhere"}}, {}, "/a", "/nowhere", RouterErrorKind::NotFound},
        {"top level runs for unknown locations", {{"/nowhere", "/a"}}, {}, {}, "/nowhere", "/a", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by the rows, so what the previous row recorded has to go.
        built.clear();
        errors.clear();
        RouterConfig config{letterRoutes(c.routeLevel), asyncRedirects(c.topLevel), errorBuilder()};
        if (c.limit) config.redirectLimit = *c.limit;
        AppRouter router(std::move(config));
        router.go(c.start);
        ASSERT_TRUE(settlesOn(router, c.expectedLocation));
        ASSERT_TRUE(router.currentPage());
        EXPECT_EQ(router.pages().size(), 1);
        const RouteState state = router.currentState();
        if (c.expectedError) {
            ASSERT_EQ(errors.size(), 1);
            EXPECT_EQ(errors[0].kind, *c.expectedError);
            EXPECT_EQ(errors[0].location, c.expectedLocation);
            ASSERT_TRUE(state.error.has_value());
            EXPECT_EQ(state.error->kind, *c.expectedError);
            EXPECT_EQ(router.currentPage()->objectName(), "errorPage");
            // On an error no normal page is built, not even for the stops the chain passed
            // through.
            EXPECT_TRUE(built.isEmpty());
        } else {
            EXPECT_FALSE(state.error.has_value());
            EXPECT_TRUE(errors.isEmpty());
            EXPECT_EQ(builtLocations(), QStringList{c.expectedLocation});  // only the final page is built
        }
    }
}

TEST_F(RouterTest, TheBuilderGetsTheMatchedStateAndTheExtraSurvivesRedirects) {
    // Takes everything after the first question mark, which includes the fragment, so "tab=notes"
    // and the rest up to "#top" move to the new location unchanged.
    std::vector<Route> routes{Route{.path = "/old", .redirect = [](const RouteState& state) -> Answer {
                                        return "/shipments/7?" + state.location.section('?', 1);
                                    }},
                              route("/shipments", {route(":id")})};
    // The route helper sets no name, so it is added here, before the routes are moved into the
    // router.
    routes[1].children[0].name = "shipment";
    AppRouter router({std::move(routes), asyncRedirects({})});

    router.go("/old?tab=notes&tab=log+book&q=a%2Bb#top", QVariant(42));
    ASSERT_TRUE(settlesOn(router, "/shipments/7?tab=notes&tab=log+book&q=a%2Bb#top"));
    ASSERT_EQ(built.size(), 1);
    const RouteState& state = built[0];
    EXPECT_EQ(state.path, "/shipments/7");
    EXPECT_EQ(state.routePath, "/shipments/:id");
    EXPECT_EQ(state.routeName, "shipment");
    EXPECT_EQ(state.pathParameters.value("id"), "7");
    // The location keeps its encoded form; decoding happens on reading. A bare plus becomes a
    // space, while "%2B" becomes a real plus, as the next check shows.
    EXPECT_EQ(state.queryValues("tab"), (QStringList{"notes", "log book"}));
    EXPECT_EQ(state.queryValue("q"), "a+b");
    EXPECT_EQ(state.fragment, "top");
    EXPECT_EQ(state.extra, QVariant(42));
    EXPECT_EQ(router.currentState().extra, QVariant(42));

    router.push("/shipments/8", u"from the list"_s);
    ASSERT_TRUE(settlesOn(router, "/shipments/8"));
    // The extra belongs to one navigation: the pushed page gets its own, not the 42 passed to
    // go().
    EXPECT_EQ(built.last().extra, QVariant(u"from the list"_s));
}

TEST_F(RouterTest, ALocationRewrittenInPlaceKeepsThePageAndItsStack) {
    AppRouter router({letterRoutes({}), asyncRedirects({})});
    router.go("/a");
    ASSERT_TRUE(settlesOn(router, "/a"));
    router.push("/b");
    ASSERT_TRUE(settlesOn(router, "/b"));
    QWidget* page = router.currentPage();
    int changes = 0;
    // Connected only after both pages have settled, so the counter sees nothing but what the
    // rewrites cause.
    QObject::connect(&router, &AppRouter::currentChanged, [&](PageKind) { ++changes; });

    // Accepted because the new location still matches the route of the current page: only the
    // state changes, and the widget stays.
    EXPECT_TRUE(router.replaceLocation("/b?scope=mine&page=3"));
    EXPECT_EQ(router.currentLocation(), "/b?scope=mine&page=3");
    EXPECT_EQ(router.currentState().queryValue("scope"), "mine");
    EXPECT_EQ(router.currentPage(), page);
    EXPECT_EQ(router.pages().size(), 2);
    EXPECT_TRUE(router.replaceLocation("/b"));
    EXPECT_TRUE(router.currentState().query.isEmpty());
    EXPECT_FALSE(router.replaceLocation("/c")) << "another page's location is no rewrite";
    EXPECT_FALSE(router.replaceLocation("/nowhere"));
    // A refused rewrite leaves the location as it was.
    EXPECT_EQ(router.currentLocation(), "/b");
    EXPECT_EQ(builtLocations(), (QStringList{"/a", "/b"}));
    EXPECT_EQ(changes, 0);

    // Shows that the entry below survived the rewrites.
    router.pop();
    ASSERT_TRUE(settlesOn(router, "/a"));
}

// One way for a navigation to fail. The message part is text that must appear in the error's
// message, which may hold more than that.
struct FailureCase {
    const char* name;
    TopLevelRedirect topLevel;
    RouteRedirect routeLevel;
    bool builderThrows;
    bool builderReturnsNothing;
    const char* messagePart;
};

TEST_F(RouterTest, AFailingRedirectOrBuilderEndsOnTheErrorPageWithItsMessage) {
    const FailureCase cases[] = {
        {"top level throws at once",
         [](const RouteState&) -> QCoro::Task<Answer> {
             throw std::runtime_error("offline at once");
             // Makes the lambda a coroutine, so the exception is stored in the task. The "no task"
             // case below has no such statement and throws out of the call itself.
             co_return std::nullopt;
         },
         {}, false, false, "offline at once"},
        {"top level throws after waiting",
         [](const RouteState&) -> QCoro::Task<Answer> {
             co_await nextTurn();
             throw std::runtime_error("offline later");
         },
         {}, false, false, "offline later"},
        {"top level function throws before making a task",
         [](const RouteState&) -> QCoro::Task<Answer> { throw std::runtime_error("no task"); }, {}, false, false,
         "no task"},
        {"top level throws something odd",
         [](const RouteState&) -> QCoro::Task<Answer> {
             co_await nextTurn();
             throw 42;
         },
         {}, false, false, "unknown error"},
        {"route level throws", {}, [](const RouteState&) -> Answer { throw std::runtime_error("guard broke"); },
         false, false, "guard broke"},
        {"builder throws", {}, {}, true, false, "builder broke"},
        {"builder returns nothing", {}, {}, false, true, "no page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        Route target = route("/a");
        target.redirect = c.routeLevel;
        // The builder is replaced only in its own case, so in the redirect cases a working builder
        // is in place and the error can come only from the redirect.
        if (c.builderThrows) target.builder = [](const RouteState&) -> QWidget* { throw std::runtime_error("builder broke"); };
        if (c.builderReturnsNothing) target.builder = [](const RouteState&) -> QWidget* { return nullptr; };
        AppRouter router({{target}, c.topLevel, errorBuilder()});
        router.go("/a?x=1");
        // Waits for a page and not for a location, because what matters is that the failure ends
        // on something visible.
        ASSERT_TRUE(QTest::qWaitFor([&] { return router.currentPage() != nullptr; }, waitLimitMs));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors[0].kind, RouterErrorKind::Failure);
        EXPECT_TRUE(errors[0].message.contains(c.messagePart)) << errors[0].message.toStdString();
        // The query is kept on the error page, so the location that failed can still be read.
        EXPECT_EQ(router.currentLocation(), "/a?x=1");
        EXPECT_EQ(router.currentState().queryValue("x"), "1");
    }
}

TEST_F(RouterTest, WithoutAUsableErrorBuilderTheDefaultErrorPageShowsTheError) {
    // No builder, one that returns nothing, and one that throws: the three must give the same
    // built-in page.
    const ErrorPageBuilder builders[] = {
        {},
        [](const RouterError&) -> QWidget* { return nullptr; },
        [](const RouterError&) -> QWidget* { throw std::runtime_error("error page broke"); },
    };
    for (const auto& builder : builders) {
        AppRouter router({{route("/a")}, {}, builder});
        router.go("/nowhere");
        ASSERT_TRUE(router.currentPage());
        EXPECT_EQ(router.currentPage()->objectName(), "routerErrorPage");
        auto* message = router.currentPage()->findChild<QLabel*>("routerErrorMessage");
        ASSERT_TRUE(message);
        EXPECT_TRUE(message->text().contains("/nowhere"));
        // A failing error builder does not replace the first error: the kind is still NotFound,
        // not Failure.
        EXPECT_EQ(router.currentState().error->kind, RouterErrorKind::NotFound);
    }
}

// A redirect that holds "/a" until the gate fires, then sends it to "/c".
class PendingRedirectTest : public RouterTest {
protected:
    // Without this a started timer would go on firing on each turn of the event loop.
    PendingRedirectTest() { gate.setSingleShot(true); }

    TopLevelRedirect holdingRedirect() {
        return [this](const RouteState& state) -> QCoro::Task<Answer> {
            // Other paths are answered without suspending, so the steps that set up a case are
            // complete when their calls return.
            if (state.path != "/a") co_return std::nullopt;
            co_await qCoro(&gate, &QTimer::timeout);
            // Counted just before answering, so a test can wait until a held redirect has really
            // gone on, even if its answer is ignored.
            ++answered;
            co_return u"/c"_s;
        };
    }

    // Waits for an exact number of answers and then handles pending events, so that a router
    // wrongly acting on an outdated answer has had its chance before the checks run.
    void releaseHeldRedirects(int expectedAnswers) {
        gate.start(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered == expectedAnswers; }, waitLimitMs));
        QCoreApplication::processEvents();
    }

    QTimer gate;
    int answered = 0;
};

// The first function builds the starting stack, and the second is called while a push of "/a" is
// held at its redirect.
struct InterruptCase {
    const char* name;
    std::function<void(AppRouter&)> before;
    std::function<void(AppRouter&)> interrupt;
    const char* expectedLocation;
    int expectedPages;
};

// In the "push" row the stack is "/b", the push of "/a" is held, and "/d" is pushed: two pages
// remain, not three. In the "pop" row "/b" and "/d" are stacked, so going back leaves one.
TEST_F(PendingRedirectTest, ANewerNavigationDropsAPendingRedirectRun) {
    const InterruptCase cases[] = {
        {"go", [](AppRouter&) {}, [](AppRouter& r) { r.go("/b"); }, "/b", 1},
        {"push", [](AppRouter& r) { r.go("/b"); }, [](AppRouter& r) { r.push("/d"); }, "/d", 2},
        {"pop",
         [](AppRouter& r) {
             r.go("/b");
             r.push("/d");
         },
         [](AppRouter& r) { r.pop(); }, "/b", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        built.clear();
        answered = 0;
        AppRouter router({{route("/a"), route("/b"), route("/c"), route("/d")}, holdingRedirect()});
        c.before(router);
        const QString before = router.currentLocation();
        router.push("/a");
        EXPECT_EQ(router.currentLocation(), before);  // still waiting for the redirect
        c.interrupt(router);
        // The outdated redirect is not stopped: it still runs to its answer "/c", which the router
        // has to ignore.
        releaseHeldRedirects(1);
        EXPECT_EQ(router.currentLocation(), c.expectedLocation);
        EXPECT_EQ(router.pages().size(), c.expectedPages);
        EXPECT_FALSE(builtLocations().contains("/a"));
        EXPECT_FALSE(builtLocations().contains("/c"));
    }
}

TEST_F(PendingRedirectTest, ARouterGoneWhileItsRedirectRunsIsLeftAlone) {
    auto router = std::make_unique<AppRouter>(RouterConfig{{route("/a"), route("/c")}, holdingRedirect()});
    router->go("/a");
    router.reset();
    // The answer names a route that exists, so a page would be recorded if anything still acted on
    // it.
    releaseHeldRedirects(1);
    EXPECT_TRUE(built.isEmpty());
}

// Sends everyone who is signed out to "/login" and everyone signed in away from it.
class SignInTest : public RouterTest {
protected:
    SignInTest() { gate.setSingleShot(true); }

    // With the gate, answers are held until the test fires it; otherwise they come on the next
    // turn of the event loop. After a redirect to "/login" the function is asked again for that
    // path and answers nothing, which ends the chain.
    TopLevelRedirect signInRedirect(bool waitForGate) {
        return [this, waitForGate](const RouteState& state) -> QCoro::Task<Answer> {
            // Read before waiting, so an answer reflects the moment of the question. A later
            // sign-in does not change answers already under way.
            const bool signedInWhenAsked = signedIn;
            if (waitForGate)
                co_await qCoro(&gate, &QTimer::timeout);
            else
                co_await nextTurn();
            ++answered;
            if (!signedInWhenAsked && state.path != "/login") co_return u"/login"_s;
            if (signedInWhenAsked && state.path == "/login") co_return u"/home"_s;
            co_return std::nullopt;
        };
    }

    std::vector<Route> routes() { return {route("/login"), route("/home"), route("/orders")}; }

    bool signedIn = false;
    int answered = 0;
    QTimer gate;
};

TEST_F(SignInTest, RefreshRerunsTheRedirectForTheCurrentLocation) {
    AppRouter router({routes(), signInRedirect(false)});
    router.go("/home");
    ASSERT_TRUE(settlesOn(router, "/login"));

    signedIn = true;
    // Changing the flag does nothing by itself; the router asks the redirect again only on this
    // call.
    router.refresh();
    ASSERT_TRUE(settlesOn(router, "/home"));
    EXPECT_EQ(router.pages().size(), 1);

    signedIn = false;
    router.refresh();
    ASSERT_TRUE(settlesOn(router, "/login"));
}

TEST_F(SignInTest, RefreshThatRedirectsNowhereKeepsTheStackAndItsPages) {
    signedIn = true;
    AppRouter router({routes(), signInRedirect(false)});
    router.go("/home");
    ASSERT_TRUE(settlesOn(router, "/home"));
    router.push("/orders");
    ASSERT_TRUE(settlesOn(router, "/orders"));
    const QList<QWidget*> pages = router.pages();
    int changes = 0;
    QObject::connect(&router, &AppRouter::currentChanged, [&] { ++changes; });

    // The two navigations above have already been answered, so the wait below looks for exactly
    // one more.
    const int answeredBefore = answered;
    router.refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered == answeredBefore + 1; }, waitLimitMs));
    QCoreApplication::processEvents();
    // Compares the widgets themselves, so pages rebuilt for the same locations would fail here.
    EXPECT_EQ(router.pages(), pages);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(built.size(), 2);
}

TEST_F(SignInTest, RefreshRestartsANavigationWhoseRedirectIsStillRunning) {
    AppRouter router({routes(), signInRedirect(true)});
    router.go("/orders");  // asked while signed out
    signedIn = true;
    router.refresh();      // asked again, now signed in
    // One firing resumes both waiting redirects. The first still answers "/login", since it was
    // asked while signed out, and must lose to the second.
    gate.start(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered == 2; }, waitLimitMs));
    ASSERT_TRUE(settlesOn(router, "/orders"));
    EXPECT_EQ(builtLocations(), QStringList{"/orders"});
}

TEST_F(RouterTest, RefreshReplacesAnErrorPageOnceTheRedirectWorks) {
    // Captured by reference, so the same router sees the redirect recover.
    bool failing = true;
    AppRouter router({{route("/a")}, [&](const RouteState&) -> QCoro::Task<Answer> {
                          co_await nextTurn();
                          if (failing) throw std::runtime_error("offline");
                          co_return std::nullopt;
                      }, errorBuilder()});
    router.go("/a");
    // The location would be "/a" in both outcomes, so the recorded error is what shows that the
    // first navigation ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, waitLimitMs));
    failing = false;
    router.refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !built.isEmpty(); }, waitLimitMs));
    EXPECT_EQ(router.currentLocation(), "/a");
    EXPECT_FALSE(router.currentState().error.has_value());
    EXPECT_EQ(router.pages().size(), 1);
}

TEST_F(RouterTest, PushKeepsTheEarlierPageAliveAndPopReturnsToIt) {
    std::vector<Route> routes{route("/list"), route("/detail")};
    // Differs from the kind of "/detail", so the recorded transitions tell which page supplied
    // them.
    routes[0].kind = PageKind::Instant;
    AppRouter router({std::move(routes)});
    QList<PageKind> transitions;
    QObject::connect(&router, &AppRouter::currentChanged, [&](PageKind kind) { transitions << kind; });

    router.go("/list");
    // A QPointer turns null when its widget is deleted, which lets the test watch the lifetime
    // without owning the page.
    QPointer<QWidget> list = router.currentPage();
    EXPECT_FALSE(router.canPop());
    router.push("/detail");
    QPointer<QWidget> detail = router.currentPage();
    ASSERT_TRUE(router.canPop());
    EXPECT_EQ(router.pages(), (QList<QWidget*>{list, detail}));

    router.pop();
    EXPECT_EQ(router.currentPage(), list.data());
    EXPECT_EQ(router.currentLocation(), "/list");
    EXPECT_EQ(built.size(), 2);  // going back does not rebuild
    // Waited for, because the page may be deleted only once the event loop runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return detail.isNull(); }, waitLimitMs));
    EXPECT_TRUE(list);

    router.pop();  // nothing below: stays
    EXPECT_EQ(router.currentPage(), list.data());
    // Going back reports the kind of the page that leaves, Standard from "/detail", and not
    // Instant from "/list". The last pop changed nothing and reports nothing.
    EXPECT_EQ(transitions, (QList<PageKind>{PageKind::Instant, PageKind::Standard, PageKind::Standard}));
}

TEST_F(RouterTest, PopOrGoesBackWhenItCanAndToTheFallbackWhenNothingIsBelow) {
    AppRouter router({{route("/home"), route("/list"), route("/detail")}});
    router.go("/list");
    router.push("/detail");
    // A page lies below, so this is a plain pop and the fallback is not used.
    router.popOr("/home");
    EXPECT_EQ(router.currentLocation(), "/list");
    EXPECT_EQ(router.pages().size(), 1);

    // Now "/list" is the only page, so the fallback replaces it instead of being stacked on top.
    router.popOr("/home");
    EXPECT_EQ(router.currentLocation(), "/home");
    EXPECT_EQ(router.pages().size(), 1);
    EXPECT_FALSE(router.canPop());
}

TEST_F(RouterTest, GoReplacesTheWholeStackAndDeletesItsPages) {
    AppRouter router({{route("/a"), route("/b"), route("/c")}});
    router.go("/a");
    router.push("/b");
    // Taken before go(), since the router no longer lists these pages afterwards.
    QPointer<QWidget> a = router.pages()[0];
    QPointer<QWidget> b = router.pages()[1];
    router.go("/c");
    EXPECT_EQ(router.pages().size(), 1);
    EXPECT_FALSE(router.canPop());
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.isNull() && b.isNull(); }, waitLimitMs));
}

TEST_F(RouterTest, PushingAnUnknownLocationStacksTheErrorPageSoBackStillWorks) {
    AppRouter router({{route("/a")}, {}, errorBuilder()});
    router.go("/a");
    // An error page takes its own place on the stack instead of replacing "/a", so there is
    // something to go back to.
    router.push("/nowhere");
    EXPECT_EQ(router.currentPage()->objectName(), "errorPage");
    ASSERT_TRUE(router.canPop());
    router.pop();
    EXPECT_EQ(router.currentLocation(), "/a");
}
}  // namespace
