/*
 * restoreLaravelSession is run from different stored tokens and profile answers, and each case
 * checks how it ends, whether the session has a user, which token is left and whether an event
 * went out. The rule behind the table is that only a 401 or 403 removes the token, and that counts
 * as a normal end. A server failure, a lost connection or an answer naming no account throws and
 * leaves the token in place.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "features/auth/data/repositories/laravel_session_restore.h"

#include "support/auth_fixture.h"

#include "support/qt_printers.h"

using namespace tarvo;

namespace {

enum class Ends { normally, withBackendError, withOtherError };

// Reduces the outcome to a value the table can hold. The backend type must be caught ahead of the
// catch-all, or the two kinds of error would look the same.
Ends howItEnds(QCoro::Task<void> task) {
    try {
        waitForTask(std::move(task));
        return Ends::normally;
    } catch (const BackendApiException&) {
        return Ends::withBackendError;
    } catch (...) {
        return Ends::withOtherError;
    }
}

}  // namespace

TEST_F(AuthTest, SessionRestoreFollowsTheStoredTokenAndTheProfileAnswer) {
    struct Case {
        const char* name;
        std::optional<QString> token;
        std::optional<FakeReply> me;  // none: no profile request is expected
        Ends ends;
        bool signedIn;
        std::optional<QString> tokenAfter;
    };
    const QString t = u"tok"_s;
    // An empty token is not sent to the server, but it is not removed either, so it is still there
    // afterwards. The account is accepted both inside a user object and at the top level of the
    // answer.
    const Case cases[] = {
        {"no stored token", std::nullopt, std::nullopt, Ends::normally, false, std::nullopt},
        {"an empty token", QString(), std::nullopt, Ends::normally, false, QString()},
        {"a valid token", t, FakeReply(200, R"({"user":{"id":"u7","email":"u7@x.io"}})"), Ends::normally, true, t},
        {"a profile without a user object", t, FakeReply(200, R"({"id":"u8"})"), Ends::normally, true, t},
        {"a refused token (401)", t, FakeReply(401, R"({"message":"Unauthenticated."})"), Ends::normally, false,
         std::nullopt},
        {"a forbidden token (403)", t, FakeReply(403, R"({"message":"Forbidden"})"), Ends::normally, false,
         std::nullopt},
        {"a server failure", t, FakeReply(500, R"({"message":"boom"})"), Ends::withBackendError, false, t},
        {"no connection", t, FakeReply::dropped(), Ends::withBackendError, false, t},
        {"a profile naming no account", t, FakeReply(200, R"({"user":{"email":"a@x.io"}})"), Ends::withOtherError,
         false, t},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend& caseBackend = backendForCase();
        if (c.me) caseBackend.on("GET", "/api/v1/me").reply(*c.me);
        // Clearing first gives the row without a token a store that is really empty.
        waitForTask(store->clearToken());
        if (c.token) waitForTask(store->writeToken(*c.token));
        BackendSession::instance().clear();
        // Created after the set-up, so that it listens to the restore alone.
        AuthEventRecorder events;

        EXPECT_EQ(howItEnds(restoreLaravelSession()), c.ends);

        if (c.me)
            EXPECT_GE(caseBackend.requests().size(), 1);  // a dropped connection is retried once by Qt
        else
            EXPECT_TRUE(caseBackend.requests().isEmpty());
        EXPECT_EQ(BackendSession::instance().user().has_value(), c.signedIn);
        EXPECT_EQ(waitForTask(store->readToken()), c.tokenAfter);
        if (c.signedIn) {
            ASSERT_TRUE(waitUntil([&] { return !events.heard.empty(); }));
            EXPECT_EQ(events.heard, std::vector{AuthChangeKind::signedIn});
        } else {
            // There is no event to wait for, so pending ones are delivered first; without this an
            // event still on its way would go unnoticed.
            QCoreApplication::processEvents();
            EXPECT_TRUE(events.heard.empty());
        }
    }
}
