/*
 * Checks where the route guard sends a user, first by asking the guard directly and then through a
 * live router. Apart from the blank path check, the tests script /api/v1/me on a fake backend, put
 * a session in place or leave it signed out, and compare the outcome. The session and the auth
 * events are shared by the whole process, so a case has to leave them clean for the next. Router
 * tests wait for a location or page, because the guard's answer depends on replies that arrive
 * later.
 */
#include "core/router/route_not_found_screen.h"
#include "core/router/router_provider.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/text/clamped_text.h"
#include "framework/routing/route_matcher.h"
#include "shell/routes/route_guard.h"
#include "support/auth_fixture.h"
#include "support/qt_printers.h"
#include "support/reply_gate.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <chrono>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// The guard's answer for a location, as the router would ask it.
std::optional<QString> guardAt(const std::shared_ptr<AuthRepository>& repository, const QString& location) {
    RouteState state;
    state.location = location;
    state.path = parseLocation(location).path;
    return waitForTask(routeGuard(repository)(state));
}

// The account fixture: a fake backend behind the process's client and a signed-out session.
class RouteGuardTest : public AuthTest {};

// A courier's home is /courier, while the held reply names an admin, so landing on /courier shows
// that the session's profile decided.
const Json courierRow = Json::parse(R"({"id":"u1","role":"courier"})");

}  // namespace

TEST_F(RouteGuardTest, AFailedProfileLookUpDecidesWithTheSessionsProfile) {
    struct FailureCase {
        const char* what;
        bool slow;                        // the answer is held past the wait, else the backend fails
        std::optional<Json> sessionProfile;
        const char* location;
        // nullopt expects no redirect, so the user stays on the location asked for.
        std::optional<QString> answer;
    };
    // In the slow courier row the wait runs out before the admin reply, so /shipments leads to
    // /courier. With no profile at all, /admin/users is left alone but /login still leads to
    // /dashboard.
    const FailureCase cases[] = {
        {"failing, session courier", false, courierRow, "/shipments", u"/courier"_s},
        {"slow, session courier", true, courierRow, "/shipments", u"/courier"_s},
        {"failing, session courier, public set", false, courierRow, "/login", u"/courier"_s},
        {"failing, nothing known", false, std::nullopt, "/admin/users", std::nullopt},
        {"failing, nothing known, public set", false, std::nullopt, "/login", u"/dashboard"_s},
        {"slow, nothing known", true, std::nullopt, "/admin/users", std::nullopt},
    };
    // backendForCase gives this same store to each new client, so one token serves all rows.
    waitForTask(store->writeToken(u"tok"_s));
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        FakeBackend& caseBackend = backendForCase();
        ReplyGate gate;
        if (c.slow)
            caseBackend.on("GET", "/api/v1/me").reply(FakeReply(200, R"({"id":"u1","profile":{"role":"admin"}})").heldBy(gate));
        else
            caseBackend.on("GET", "/api/v1/me").reply(500, R"({"message":"boom"})");
        // Seeded directly because signedInAs passes no profile, and here the row has to choose it.
        BackendSession::instance().seed(u"u1"_s, std::nullopt, c.sessionProfile);
        AuthRepositoryTimeLimits limits;
        // The gate opens only after the guard has answered, so a slow row always uses up this
        // wait; keeping it short keeps the test quick.
        limits.profileWait = 50ms;
        const auto repository = std::make_shared<AuthRepository>(limits);

        EXPECT_EQ(guardAt(repository, QString::fromUtf8(c.location)), c.answer);

        // A late answer still lands; let it before this case's backend goes.
        gate.release();
        // A failing row got a 500 and has no payload to wait for.
        if (c.slow) {
            EXPECT_TRUE(waitUntil([] { return BackendSession::instance().payload().has_value(); }));
        }
        BackendSession::instance().clear();
    }
}

// /employee is where this role belongs, so only the inactive flag can explain a redirect. The
// answer alone would not prove a sign-out, so the session, the stored token and the event are
// checked too.
TEST_F(RouteGuardTest, AnInactiveEmployeeIsSignedOutEvenOnItsOwnHome) {
    backend.on("GET", "/api/v1/me").reply(200, R"({"id":"u1","profile":{"role":"employee","is_active":false}})");
    backend.on("POST", "/api/v1/auth/logout").reply(200, R"({})");
    signedInAs(u"u1"_s, u"tok"_s);
    // Made after signedInAs, so that it listens for the sign-out and not for the sign-in.
    AuthEventRecorder events;

    EXPECT_EQ(guardAt(container().read(authRepositoryProvider), u"/employee"_s), u"/login"_s);
    EXPECT_FALSE(BackendSession::instance().user().has_value());
    EXPECT_EQ(waitForTask(store->readToken()), std::nullopt);
    // Stops the test here when nothing was heard, since back() on an empty vector is undefined.
    ASSERT_TRUE(waitUntil([&] { return !events.heard.empty(); }));
    EXPECT_EQ(events.heard.back(), AuthChangeKind::signedOut);
}

TEST_F(RouteGuardTest, TheRouterRunsTheGuardAgainOnEverySignInEvent) {
    backend.on("GET", "/api/v1/me").reply(200, R"({"id":"u1","profile":{"role":"merchant","is_active":true}})");
    const std::shared_ptr<AppRouter> router = container().read(routerProvider);
    router->go(u"/shipments"_s);
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/login"; }));

    // Nothing calls go() after this, so leaving /login for /merchant-portal must come from the
    // sign-in event.
    signedInAs(u"u1"_s, u"tok"_s);
    EXPECT_TRUE(waitUntil([&] { return router->currentLocation() == u"/merchant-portal"; }));

    // The session ends elsewhere: the page on screen is guarded again.
    BackendSession::instance().clear();
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
    EXPECT_TRUE(waitUntil([&] { return router->currentLocation() == u"/login"; }));
    // The same pointer shows that the events moved the existing router and did not make the
    // provider build a new one.
    EXPECT_EQ(container().read(routerProvider), router);
}

TEST_F(RouteGuardTest, AnUnknownPageShowsTheNotFoundPageThatLeadsHome) {
    backend.on("GET", "/api/v1/me").reply(200, R"({"id":"u1","profile":{"role":"admin"}})");
    signedInAs(u"u1"_s, u"tok"_s);
    const std::shared_ptr<AppRouter> router = container().read(routerProvider);
    // The query is there to show that the message names only the path, /no-such-page.
    router->go(u"/no-such-page?x=1"_s);
    // The cast gives null for any other page, so the wait lasts until the not-found screen is the
    // current one.
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<RouteNotFoundScreen*>(router->currentPage()) != nullptr; }));
    const auto* message = router->currentPage()->findChild<ClampedText*>(u"app_empty_message"_s);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), u"The route /no-such-page does not exist or has been moved."_s);

    QTest::mouseClick(router->currentPage()->findChild<PaintedButton*>(u"app_empty_action"_s), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return router->currentLocation() == u"/dashboard"; }));
}

TEST_F(RouteGuardTest, TheNotFoundPageNamesTheRootForABlankPath) {
    RouteNotFoundScreen screen(u"  "_s, {});
    EXPECT_EQ(screen.findChild<ClampedText*>(u"app_empty_message"_s)->text(),
              u"The route / does not exist or has been moved."_s);
}
