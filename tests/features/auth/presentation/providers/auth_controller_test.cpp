/*
 * The auth controller is tested together with what hangs on it: its loading and error state, the
 * workspace tabs, the token store, the session and the current-user provider. An action starts at
 * once and runs up to its first wait, so its early effects can be checked before the task is
 * waited for. The provider follows the auth events and not the session itself, and since these may
 * arrive after the task has ended, the tests wait for them. Failures come back in the
 * ActionOutcome as an exception pointer.
 */
#include "core/providers/workspace_providers.h"
#include "core/utils/friendly_error_message.h"
#include "features/auth/data/models/auth_failure.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"

#include "support/auth_fixture.h"

#include "support/qt_printers.h"

using namespace tarvo;

namespace {

const QByteArray signedInAnswer = R"({"token":"t1","user":{"id":"u1","email":"a@x.io"}})";

using Kinds = std::vector<AuthChangeKind>;

// An exception pointer can only be looked into by throwing it again. It must not be null, so use
// this on a failed outcome only.
QString failureMessage(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const AuthFailure& failure) {
        return failure.message();
    } catch (...) {
        // A text that matches no expected message, so a wrong exception type shows up in the
        // comparison instead of ending the test.
        return u"<not an AuthFailure>"_s;
    }
}

}  // namespace

TEST_F(AuthTest, SignInClosesTheTabsLoadsAndEndsSignedInAsTheSessionUser) {
    backend.on("POST", "/api/v1/auth/login").reply(200, signedInAnswer);
    backend.on("GET", "/api/v1/me").reply(200, R"({"id":"u1","email":"a@x.io","profile":{"is_active":true}})");
    // Gives the sign-in a tab to close; without it the check for empty tabs would prove nothing.
    container().read(workspaceProvider.notifier()).openTab({u"/shipments"_s, u"Shipments"_s});
    AuthEventRecorder events;

    auto signIn = controller().signIn(u" acme "_s, u"a@x.io"_s, u"pw"_s);
    // The task has been started but not waited for, so the tabs are closed and loading is set
    // before the login reply is dealt with.
    EXPECT_TRUE(container().read(workspaceProvider).tabs.isEmpty());
    EXPECT_TRUE(controllerState().isLoading());
    const ActionOutcome<> outcome = waitForTask(std::move(signIn));

    EXPECT_TRUE(outcome);
    EXPECT_FALSE(controllerState().isLoading());
    EXPECT_FALSE(controllerState().hasError());
    EXPECT_EQ(waitForTask(store->readToken()), std::optional(u"t1"_s));
    ASSERT_TRUE(waitUntil([&] { return !events.heard.empty(); }));
    EXPECT_EQ(events.heard, Kinds{AuthChangeKind::signedIn});
    // A separate wait, because the provider may take up the event later than the recorder does.
    ASSERT_TRUE(waitUntil([&] { return container().read(currentUserProvider).has_value(); }));
    const AuthUser user = *container().read(currentUserProvider);
    EXPECT_EQ(user.id, u"u1");
    EXPECT_EQ(user.email, std::optional(u"a@x.io"_s));
    // Neither scripted answer holds this value, so it is filled in on the client's side.
    EXPECT_EQ(user.aud, u"authenticated");
    EXPECT_FALSE(user.isAnonymous);
}

TEST_F(AuthTest, AFailedSignInEndsFailedWithAMessageReadyToShow) {
    struct Case {
        const char* name;
        FakeReply login;
        const char* expected;
    };
    // A 401 passes the server's text on, whereas a 503 has its text replaced by a general one:
    // "down for maintenance" must not reach the screen. In the last two rows the server answers
    // 200 but leaves out the token or the user id, and the sign-in still has to fail.
    const Case cases[] = {
        {"rejected credentials", FakeReply(401, R"({"message":"These credentials do not match our records."})"),
         "These credentials do not match our records."},
        {"backend outage", FakeReply(503, R"({"message":"down for maintenance"})"),
         "Sign-in is temporarily unavailable. Please try again or contact support."},
        {"unreachable", FakeReply::dropped(), "Connection failed. Please check your internet connection and try again."},
        {"answer without a token", FakeReply(200, R"({"user":{"id":"u1"}})"), "login: missing token"},
        {"answer without a user id", FakeReply(200, R"({"token":"t1","user":{"email":"a@x.io"}})"),
         "Unable to load account details. Please check your internet connection and try again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend& caseBackend = backendForCase();
        caseBackend.on("POST", "/api/v1/auth/login").reply(c.login);
        const ActionOutcome<> outcome =
            waitForTask(controller().signIn(u"acme"_s, u"0100"_s, u"pw"_s));
        ASSERT_FALSE(outcome);
        ASSERT_TRUE(controllerState().hasError());
        EXPECT_EQ(failureMessage(outcome.error()), QString::fromUtf8(c.expected));
        // Exception pointers are equal only when they refer to the same exception object, so the
        // state and the outcome must share one failure, not two alike.
        EXPECT_EQ(controllerState().error(), outcome.error());
        // Screens show the failure as it is.
        EXPECT_EQ(friendlyErrorMessage(outcome.error()), QString::fromUtf8(c.expected));
        // Holds for each row, since all of them fail before there is an account whose profile
        // could be read.
        EXPECT_TRUE(caseBackend.requestsTo("GET", u"/api/v1/me"_s).isEmpty());
    }
}

TEST_F(AuthTest, ADisabledAccountIsSignedOutAgainUnlessItsJoinRequestIsOpenOrRefused) {
    struct Case {
        const char* name;
        // Raw JSON that is pasted into the answer, so "null" here becomes a JSON null and not a
        // text.
        const char* loginJoinRequest;   // in the login answer
        const char* me;                 // nullptr: no profile read expected
        const char* myJoinRequest;      // nullptr: no join-request read expected
        bool accepted;
    };
    // The rows follow the order of the checks. A pending request in the login answer ends them at
    // once; otherwise the profile is read, and an active one is accepted. Only an inactive profile
    // leads to the join-request read, where "rejected" still lets the user in, while "approved" or
    // no request at all means that the account was disabled.
    const Case cases[] = {
        {"pending in the login answer", R"({"status":"pending"})", nullptr, nullptr, true},
        {"active profile", R"({"status":"approved"})", R"({"id":"u1","profile":{"is_active":true}})", nullptr, true},
        {"inactive, join request refused", "null", R"({"id":"u1","profile":{"is_active":false}})",
         R"({"data":{"status":"rejected"}})", true},
        {"inactive, join request approved", "null", R"({"id":"u1","profile":{"is_active":false}})",
         R"({"data":{"status":"approved"}})", false},
        {"inactive, no join request", "null", R"({"id":"u1","profile":{"is_active":false}})", R"({"data":null})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend& caseBackend = backendForCase();
        const QByteArray login =
            QByteArray(R"({"token":"t1","user":{"id":"u1"},"join_request":)") + c.loginJoinRequest + "}";
        caseBackend.on("POST", "/api/v1/auth/login").reply(200, login);
        if (c.me) caseBackend.on("GET", "/api/v1/me").reply(200, c.me);
        if (c.myJoinRequest) caseBackend.on("GET", "/api/v1/courier/join-request").reply(200, c.myJoinRequest);
        caseBackend.on("POST", "/api/v1/auth/logout").reply(200, "{}");

        const ActionOutcome<> outcome =
            waitForTask(controller().signIn(u"acme"_s, u"a@x.io"_s, u"pw"_s));
        EXPECT_EQ(static_cast<bool>(outcome), c.accepted);
        // The counts work both ways: an expected read must happen once, and a check that should
        // have been skipped must send nothing.
        EXPECT_EQ(caseBackend.requestsTo("GET", u"/api/v1/me"_s).size(), c.me ? 1 : 0);
        EXPECT_EQ(caseBackend.requestsTo("GET", u"/api/v1/courier/join-request"_s).size(),
                  c.myJoinRequest ? 1 : 0);
        if (c.accepted) {
            EXPECT_EQ(waitForTask(store->readToken()), std::optional(u"t1"_s));
            EXPECT_TRUE(BackendSession::instance().user().has_value());
        } else {
            EXPECT_EQ(failureMessage(outcome.error()), u"This account has been disabled by administration."_s);
            EXPECT_EQ(caseBackend.requestsTo("POST", u"/api/v1/auth/logout"_s).size(), 1);
            EXPECT_EQ(waitForTask(store->readToken()), std::nullopt);
            EXPECT_FALSE(BackendSession::instance().user().has_value());
        }
    }
}

TEST_F(AuthTest, SignOutWithoutTheBackendStillEndsTheLocalSession) {
    struct Case {
        const char* name;
        bool heldPastTheLimit;  // else the connection drops
        // Token reads of the whole run on this client, a late backend part and this test's own check
        // included.
        int reads;
    };
    // Kept short so that the case without an answer gets past the limit quickly.
    remoteSignOutLimit = std::chrono::milliseconds(50);
    for (const Case c : {Case{"connection dropped", false, 6}, Case{"no answer within the limit", true, 7}}) {
        SCOPED_TRACE(c.name);
        FakeBackend& caseBackend = backendForCase();
        // A gate for each case; it holds a reply only in the second one.
        ReplyGate gate;
        caseBackend.on("POST", "/api/v1/auth/logout")
            .reply(c.heldPastTheLimit ? FakeReply(200, "{}").heldBy(gate) : FakeReply::dropped());
        signedInAs(u"u1"_s, u"tok"_s);
        container().read(workspaceProvider.notifier()).openTab({u"/wallet"_s, u"Wallet"_s});
        AuthEventRecorder events;
        // Reset right before the sign-out, so that token reads made during the set-up are not
        // counted.
        store->reads = 0;

        auto signOut = controller().signOut();
        // The local steps come before anything is awaited.
        EXPECT_TRUE(container().read(workspaceProvider).tabs.isEmpty());
        // The session's user is gone before the backend has answered, so a dead connection cannot
        // keep the user signed in on this side.
        EXPECT_FALSE(BackendSession::instance().user().has_value());
        EXPECT_TRUE(controllerState().isLoading());
        const ActionOutcome<> outcome = waitForTask(std::move(signOut));

        // Neither the dropped connection nor the passed limit counts as a failure of the sign-out.
        EXPECT_TRUE(outcome);
        EXPECT_FALSE(controllerState().hasError());
        // This read is part of the expected count; the one at the end of the loop comes after the
        // count was checked.
        EXPECT_EQ(waitForTask(store->readToken()), std::nullopt);
        ASSERT_TRUE(waitUntil([&] { return !events.heard.empty(); }));
        EXPECT_EQ(events.heard, Kinds{AuthChangeKind::signedOut});
        ASSERT_TRUE(waitUntil([&] { return !container().read(currentUserProvider).has_value(); }));
        // A backend sign-out still running past the limit finds the token gone and touches nothing; it
        // ends before its client goes.
        gate.release();
        // The read count is the sign that the late backend part is through: 7 reads when the reply
        // was held, 6 when the connection dropped. Any change to how often the sign-out reads the
        // token changes these numbers.
        ASSERT_TRUE(waitUntil([&] { return store->reads == c.reads; }));
        EXPECT_EQ(waitForTask(store->readToken()), std::nullopt);
    }
}

TEST_F(AuthTest, SignOutLeavesATokenThatANewerSignInStoredMeanwhile) {
    ReplyGate gate;
    backend.on("POST", "/api/v1/auth/logout").reply(FakeReply(200, "{}").heldBy(gate));
    signedInAs(u"u1"_s, u"tok"_s);
    AuthEventRecorder events;

    auto signOut = controller().signOut();
    // The sign-out is now caught in the middle: its request has gone out with the old token and
    // the reply is held. Writing the new token before this point would not test the overlap.
    ASSERT_TRUE(backend.waitForRequest());
    waitForTask(store->writeToken(u"tok2"_s));
    gate.release();
    EXPECT_TRUE(waitForTask(std::move(signOut)));

    // The sign-out began with "tok" and finds "tok2", so it must leave the store alone.
    EXPECT_EQ(waitForTask(store->readToken()), std::optional(u"tok2"_s));
    // Events arrive in order: hearing this one first shows that no signed-out event went out.
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    ASSERT_TRUE(waitUntil([&] { return !events.heard.empty(); }));
    EXPECT_EQ(events.heard, Kinds{AuthChangeKind::signedIn});
}

TEST_F(AuthTest, TheCurrentUserChangesOnlyWithTheSignInEvents) {
    EXPECT_FALSE(container().read(currentUserProvider).has_value());
    // Changes the session without sending an event, which the provider must not notice.
    BackendSession::instance().seed(u"u1"_s, std::nullopt, std::nullopt);
    EXPECT_FALSE(container().read(currentUserProvider).has_value()) << "no event yet";

    // Gives a null id while nobody is signed in, so that the waits below can compare without
    // checking for a user first.
    const auto currentId = [this] {
        const auto& user = container().read(currentUserProvider);
        return user ? user->id : QString();
    };
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    ASSERT_TRUE(waitUntil([&] { return currentId() == u"u1"; }));

    // A second sign-in of another account, without a sign-out between, is a new user too.
    BackendSession::instance().seed(u"u2"_s, std::nullopt, std::nullopt);
    // The session already holds u2, but the provider keeps the old user until the event arrives.
    EXPECT_EQ(currentId(), u"u1");
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    ASSERT_TRUE(waitUntil([&] { return currentId() == u"u2"; }));

    // Clearing comes before the event, since the provider takes its user from the session when the
    // event reaches it.
    BackendSession::instance().clear();
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
    ASSERT_TRUE(waitUntil([&] { return !container().read(currentUserProvider).has_value(); }));
}

TEST_F(AuthTest, PasswordRecoveryEndsFailedWithTheRecoveryLinkMessage) {
    // Nothing has been set up for a recovery, and the call fails without asking the backend, as
    // the last check shows.
    const ActionOutcome<> outcome = waitForTask(controller().updatePassword(u"new-secret"_s));
    ASSERT_FALSE(outcome);
    EXPECT_TRUE(controllerState().hasError());
    EXPECT_EQ(failureMessage(outcome.error()),
              u"This password recovery link is invalid or expired. Please request a new link."_s);
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(AuthTest, SignUpNamesTheCompanyOfItsCodeAndRefusesAnUnknownCode) {
    struct Case {
        const char* name;
        const char* code;
        const char* lookupAnswer;  // nullptr: no look-up expected
        const char* expectedBody;  // nullptr: nothing may be registered
    };
    // A code of blanks only counts as none: there is no look-up, and company_code is left out of
    // the body. A known code is sent in its trimmed, upper-case form. A look-up answering with
    // null data means that the code is unknown, and the sign-up stops there.
    const Case cases[] = {
        {"no code", "  ", nullptr,
         R"({"name":"Nour","email":"n@x.io","password":"pw","password_confirmation":"pw","role":"courier","phone":"0100"})"},
        {"known code", " acme ", R"({"data":{"id":"c9","name":"Acme"}})",
         R"({"name":"Nour","email":"n@x.io","password":"pw","password_confirmation":"pw","role":"courier","phone":"0100","company_code":"ACME"})"},
        {"unknown code", "nope", R"({"data":null})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend& caseBackend = backendForCase();
        if (c.lookupAnswer) caseBackend.on("GET", u"/api/v1/public/companies/lookup"_s).reply(200, c.lookupAnswer);
        // Scripted for the unknown code too, so that a registration sent by mistake would be
        // answered and then found by the check below.
        caseBackend.on("POST", "/api/v1/auth/register").reply(200, R"({"token":"t9","user":{"id":"u9","email":"n@x.io"}})");

        // The last argument, the shop's name, appears in neither of the expected bodies.
        const ActionOutcome<bool> outcome =
            waitForTask(controller().signUp(QString::fromUtf8(c.code), u"n@x.io"_s, u"Nour"_s,
                                            u"pw"_s, u"0100"_s, u"courier"_s,
                                            u"Nour's shop"_s));
        const auto lookups = caseBackend.requestsTo("GET", u"/api/v1/public/companies/lookup"_s);
        ASSERT_EQ(lookups.size(), c.lookupAnswer ? 1 : 0);
        if (c.lookupAnswer) {
            // The expected value is worked out from the row itself, so " acme " has to arrive as
            // ACME and "nope" as NOPE.
            EXPECT_EQ(lookups.first().queryValue(u"code"_s), QString::fromUtf8(c.code).trimmed().toUpper());
        }
        const auto registrations = caseBackend.requestsTo("POST", u"/api/v1/auth/register"_s);
        if (c.expectedBody) {
            EXPECT_TRUE(outcome);
            ASSERT_EQ(registrations.size(), 1);
            EXPECT_THAT(jsonOf(registrations.first().body), JsonIs(c.expectedBody));
            // The register answer carries a token, so signing up also signs the user in.
            EXPECT_EQ(waitForTask(store->readToken()), std::optional(u"t9"_s));
        } else {
            ASSERT_FALSE(outcome);
            EXPECT_TRUE(controllerState().hasError());
            // The message stays in Arabic as written, and friendlyErrorMessage must hand it on
            // unchanged.
            EXPECT_EQ(friendlyErrorMessage(outcome.error()), u"كود الشركة غلط أو الشركة مش مفعلة"_s);
            EXPECT_TRUE(registrations.isEmpty());
        }
    }
}
