/*
 * AuthRepository runs here against a scripted backend, and both of its sides are checked: the
 * requests it sends, and what it leaves in the token store, in BackendSession and among the auth
 * events. Replies are scripted before the repository is called, and several replies on one route
 * are used up in order. waitForTask turns a coroutine into a plain result, and signInEnd does the
 * same for a sign-in that may fail, so that a table row can state its outcome.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "features/auth/data/models/auth_failure.h"
#include "support/json_assertions.h"

#include "support/auth_fixture.h"

#include "support/qt_printers.h"

#include <chrono>
#include <functional>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

using Kinds = std::vector<AuthChangeKind>;

// What a sign-in through the repository ended with: the user's id, or the failure's text and whether
// it was an AuthFailure.
struct SignInEnd {
    QString userId;
    QString failure;
    // Needed because both exception types carry a message, so the text alone would not show which
    // one came out.
    bool authFailure = false;
};

// Takes over the task and waits for it. Only the two exception types caught below become a value;
// anything else passes through and fails the test.
SignInEnd signInEnd(QCoro::Task<AuthUser> task) {
    try {
        return {waitForTask(std::move(task)).id, {}, false};
    } catch (const AuthFailure& failure) {
        return {{}, failure.message(), true};
    } catch (const BackendApiException& error) {
        return {{}, error.message(), false};
    }
}

}  // namespace

TEST_F(AuthTest, SignInSendsTheIdentifierAsAnEmailOrAPhoneAndThePasswordUntouched) {
    struct Case {
        const char* identifier;
        const char* expectedBody;
    };
    // Blanks around the identifier and the company code are dropped and the code is upper-cased,
    // so " acme " goes out as ACME. The password " p w " must arrive with its blanks, since they
    // may be part of it. The phone row also carries an app key that the e-mail row lacks.
    const Case cases[] = {
        {"  nour@x.io ", R"({"email":"nour@x.io","password":" p w ","company_code":"ACME"})"},
        {" +20100 ", R"({"phone":"+20100","app":"business","password":" p w ","company_code":"ACME"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        FakeBackend& caseBackend = backendForCase();
        // The token is called plainTextToken here and token in the other tests; the check of the
        // store at the end of the loop shows that this name is read too.
        caseBackend.on("POST", "/api/v1/auth/login").reply(200, R"({"plainTextToken":"t2","user":{"id":"u1"}})");
        caseBackend.on("GET", "/api/v1/me").reply(200, R"({"id":"u1","profile":{"role":"admin"}})");
        AuthRepository repository;

        EXPECT_EQ(signInEnd(repository.signIn(u" acme "_s, QString::fromUtf8(c.identifier), u" p w "_s)).userId, u"u1");
        const auto logins = caseBackend.requestsTo("POST", u"/api/v1/auth/login"_s);
        // Fatal on purpose: first() on an empty list is not allowed.
        ASSERT_EQ(logins.size(), 1);
        EXPECT_THAT(jsonOf(logins.first().body), JsonIs(c.expectedBody));
        EXPECT_EQ(waitForTask(store->readToken()), std::optional(u"t2"_s));
    }
}

TEST_F(AuthTest, EverySignInCheckThatRefusesTheAccountRemovesTheStoredTokenAgain) {
    struct Case {
        const char* name;
        const char* login;
        std::vector<FakeReply> me;           // empty: no profile read expected
        std::optional<FakeReply> myRequest;  // none: no join-request read expected
        const char* failure;
        bool authFailure;
    };
    // In each row the login call itself succeeds and hands out a token, and a later step refuses
    // the account. The row without a connection scripts two dropped replies because Qt retries a
    // dropped request once. In the last row the error of the join-request read comes out as it is,
    // with the server's own text, so it is not an AuthFailure.
    const Case cases[] = {
        {"login answer without a user id",
         R"({"token":"t1","user":{}})",
         {},
         std::nullopt,
         "Unable to load account details. Please check your internet connection and try again.",
         true},
        {"profile read refused by the server",
         R"({"token":"t1","user":{"id":"u1"}})",
         {FakeReply(500, R"({"message":"boom"})")},
         std::nullopt,
         "This account has been disabled by administration.",
         true},
        // For want of a connection the account is not called disabled.
        {"profile read without a connection",
         R"({"token":"t1","user":{"id":"u1"}})",
         {FakeReply::dropped(), FakeReply::dropped()},
         std::nullopt,
         "Connection failed. Please check your internet connection and try again.",
         true},
        {"inactive, and its join request cannot be read",
         R"({"token":"t1","user":{"id":"u1"}})",
         {FakeReply(200, R"({"id":"u1","profile":{"is_active":false}})")},
         FakeReply(500, R"({"message":"join requests are down"})"),
         "join requests are down",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend& caseBackend = backendForCase();
        caseBackend.on("POST", "/api/v1/auth/login").reply(200, c.login);
        for (const FakeReply& reply : c.me) caseBackend.on("GET", "/api/v1/me").reply(reply);
        if (c.myRequest) caseBackend.on("GET", "/api/v1/courier/join-request").reply(*c.myRequest);
        caseBackend.on("POST", "/api/v1/auth/logout").reply(200, "{}");
        AuthEventRecorder events;
        AuthRepository repository;

        const SignInEnd end = signInEnd(repository.signIn(u"acme"_s, u"a@x.io"_s, u"pw"_s));
        EXPECT_TRUE(end.userId.isEmpty());
        EXPECT_EQ(end.failure, QString::fromUtf8(c.failure));
        EXPECT_EQ(end.authFailure, c.authFailure);
        // The server is told as well, once, besides the local token being removed.
        EXPECT_EQ(caseBackend.requestsTo("POST", u"/api/v1/auth/logout"_s).size(), 1);
        EXPECT_EQ(waitForTask(store->readToken()), std::nullopt);
        EXPECT_FALSE(BackendSession::instance().user().has_value());
        // The event may arrive after the task has ended, so it is waited for. The comparison
        // covers the whole list: a signed-in event sent ahead of the refusal would fail it.
        ASSERT_TRUE(waitUntil([&] { return !events.heard.empty(); }));
        EXPECT_EQ(events.heard, Kinds{AuthChangeKind::signedOut});
    }
}

TEST_F(AuthTest, ASignedInProfileIsCachedForItsUserAndAnOpenJoinRequestSkipsIt) {
    // Two replies for two sign-ins: the first user goes on to a profile read, the second brings a
    // pending join request in the login answer itself.
    backend.on("POST", "/api/v1/auth/login")
        .reply(200, R"({"token":"t1","user":{"id":"u1","email":"a@x.io"}})")
        .reply(200, R"({"token":"t2","user":{"id":"u2","email":"c@x.io"},"join_request":{"status":"pending"}})");
    backend.on("GET", "/api/v1/me").reply(200, R"({"id":"u1","email":"a@x.io","profile":{"full_name":"Nour"}})");
    AuthRepository repository;

    EXPECT_EQ(signInEnd(repository.signIn(u"acme"_s, u"a@x.io"_s, u"pw"_s)).userId, u"u1");
    // Asks for the same user id that has just signed in; the request count below shows that no
    // second read was made.
    const auto profile = waitForTask(repository.getUserProfile(u"u1"_s));
    ASSERT_TRUE(profile);
    EXPECT_EQ((*profile)["full_name"], "Nour");
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/me"_s).size(), 1) << "the sign-in's own read is served";

    // A courier awaiting approval signs in on the login answer alone, with no profile of an earlier user.
    EXPECT_EQ(signInEnd(repository.signIn(u"acme"_s, u"c@x.io"_s, u"pw"_s)).userId, u"u2");
    // Still 1 after the second sign-in, so the pending request kept the profile from being read.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/me"_s).size(), 1);
    const auto& user = BackendSession::instance().user();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->id, u"u2");
    EXPECT_EQ(user->email, std::optional(u"c@x.io"_s));
    EXPECT_EQ(user->profile, std::nullopt);
}

TEST_F(AuthTest, TheEmployeeRecordIsCachedUntilTheCachesAreCleared) {
    // The repository's clock reads this variable by reference, so adding to it moves time without
    // waiting. It is declared before the repository and therefore outlives it.
    auto now = std::chrono::system_clock::now();
    AuthRepository repository({}, [&now] { return now; });
    backend.on("GET", "/api/v1/employees/mine")
        .reply(200, R"({"data":{"id":3}})")
        .reply(200, R"({"data":{"id":4}})")
        .reply(200, R"({"data":{"id":5}})");

    // The record is handed over without its data wrapper.
    const Json first = Json::parse(R"({"id":3})");
    EXPECT_EQ(waitForTask(repository.getEmployeeAccess(u"u1"_s)), std::optional(first));
    // The limit is inclusive: at exactly 60 s the record with id 3 is still served and the count
    // stays at 1. One second later, at 61 s, it is read anew and id 4 arrives.
    now += 60s;
    EXPECT_EQ(waitForTask(repository.getEmployeeAccess(u"u1"_s)), std::optional(first));
    EXPECT_EQ(backend.requests().size(), 1);
    now += 1s;
    EXPECT_EQ(waitForTask(repository.getEmployeeAccess(u"u1"_s)), std::optional(Json::parse(R"({"id":4})")));

    // The clock stands still here, so only the clearing can have caused the third request.
    repository.clearProfileCache();
    EXPECT_EQ(waitForTask(repository.getEmployeeAccess(u"u1"_s)), std::optional(Json::parse(R"({"id":5})")));
    EXPECT_EQ(backend.requests().size(), 3);
}

TEST_F(AuthTest, ASignUpWithoutATokenCreatesTheAccountWithoutSigningIn) {
    struct Case {
        const char* name;
        const char* answer;
        bool signedIn;
        const char* userId;
        const char* email;
    };
    const Case cases[] = {
        {"a token and a user", R"({"token":"t9","user":{"id":"u9","email":"srv@x.io"}})", true, "u9", "srv@x.io"},
        {"a user awaiting approval", R"({"user":{"id":"u9"}})", false, "u9", "n@x.io"},
        {"neither", R"({})", false, "", "n@x.io"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend& caseBackend = backendForCase();
        caseBackend.on("POST", "/api/v1/auth/register").reply(200, c.answer);
        // The session is one instance shared by the cases, so a user left by the case before must
        // go first.
        BackendSession::instance().clear();
        AuthEventRecorder events;
        AuthRepository repository;

        const SignUpResult result = waitForTask(repository.signUp(Json{{"name", "Nour"}}, u"n@x.io"_s, u"secret-pw"_s));
        EXPECT_EQ(result.signedIn, c.signedIn);
        EXPECT_EQ(result.user.id, QString::fromUtf8(c.userId));
        EXPECT_EQ(result.user.email, std::optional(QString::fromUtf8(c.email)));
        // Events arrive in order: hearing this one first shows that no signed-in event went out.
        LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
        ASSERT_TRUE(waitUntil([&] { return !events.heard.empty(); }));
        // In the signed-in case the sign-up's own event is at the front, and the one emitted above
        // comes behind it.
        EXPECT_EQ(events.heard.front(), c.signedIn ? AuthChangeKind::signedIn : AuthChangeKind::signedOut);
    }
}

TEST_F(AuthTest, JoinRequestAndDeletionCallsSendTheirRequests) {
    struct Case {
        const char* name;
        // Wraps the call so that one loop can run methods with different parameters, each on the
        // repository built for its case.
        std::function<QCoro::Task<void>(AuthRepository&)> call;
        const char* path;
        const char* answer;
        const char* expectedBody;
    };
    // Reasons and addresses are treated differently. The reason " late " is sent with its blanks,
    // but one of blanks only is left out, which leaves an empty object as the body; a null reason
    // is left out too. The e-mail address is trimmed.
    const Case cases[] = {
        {"approve", [](AuthRepository& r) { return r.approveCourierJoinRequest(u"9"_s, 4); },
         "/api/v1/couriers/join-requests/9/approve", "{}", R"({"hub_id":4})"},
        {"reject with a reason", [](AuthRepository& r) { return r.rejectCourierJoinRequest(u"7"_s, u" late "_s); },
         "/api/v1/couriers/join-requests/7/reject", "{}", R"({"reason":" late "})"},
        {"reject without a reason", [](AuthRepository& r) { return r.rejectCourierJoinRequest(u"7"_s, u"  "_s); },
         "/api/v1/couriers/join-requests/7/reject", "{}", "{}"},
        {"deletion by e-mail",
         [](AuthRepository& r) { return r.requestAccountDeletionByEmail(u" a@x.io "_s, u"moving"_s); },
         "/api/v1/public/deletion-requests", R"({"data":{"id":1}})", R"({"email":"a@x.io","reason":"moving"})"},
        {"own deletion", [](AuthRepository& r) { return r.requestMyAccountDeletion(QString()); },
         "/api/v1/auth/deletion-requests", R"({"data":{"id":2}})", "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend& caseBackend = backendForCase();
        caseBackend.on("POST", QString::fromUtf8(c.path)).reply(200, c.answer);
        AuthRepository repository;
        waitForTask(c.call(repository));
        ASSERT_EQ(caseBackend.requests().size(), 1);
        EXPECT_THAT(jsonOf(caseBackend.requests().first().body), JsonIs(c.expectedBody));
    }

    // The list mixes a text in between two objects. The text is skipped instead of failing the
    // read, so three entries give 2 requests.
    backendForCase().on("GET", "/api/v1/couriers/join-requests").reply(200, R"({"data":[{"id":1},"x",{"id":2}]})");
    AuthRepository repository;
    EXPECT_EQ(waitForTask(repository.getCourierJoinRequestsForCompany()).size(), 2);
}

TEST_F(AuthTest, ACompanyLookUpAsksForTheNormalisedCodeAndNeverForABlankOne) {
    backend.on("GET", "/api/v1/public/companies/lookup").reply(200, R"({"data":{"name":"Acme"}})");
    AuthRepository repository;
    // The reply is already scripted, so a look-up for the blank code would show as a request on
    // the next line.
    EXPECT_EQ(waitForTask(repository.lookupCompanyByCode(u"   "_s)), std::nullopt);
    EXPECT_TRUE(backend.requests().isEmpty());
    // The code is trimmed and upper-cased before it is sent, and the company comes back without
    // its data wrapper.
    EXPECT_EQ(waitForTask(repository.lookupCompanyByCode(u" acme "_s)), std::optional(Json{{"name", "Acme"}}));
    ASSERT_EQ(backend.requests().size(), 1);
    EXPECT_EQ(backend.requests().first().queryValue(u"code"_s), u"ACME");
}
