/*
 * Drives LaravelAuthApi against scripted fake backends and checks the requests it sends, the
 * values it returns and what it leaves in the token store and the session. One large table covers
 * request and answer shapes, while the later tests follow state through login, registration,
 * logout and failed calls. The session is shared by the whole process and the fixture clears it
 * only around a test, so loops that depend on it reset or seed it in each round. Tests that must
 * not inherit a token from an earlier case build their own store and client.
 */
#include "core/network/laravel/apis/laravel_auth_api.h"
#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_backend_fixture.h"
#include "core/utils/state_error.h"
#include "core/utils/type_error.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <functional>

using namespace tarvo;

namespace {

// Every result kind as JSON, so one table can state what each method gives back.
QCoro::Task<Json> asJson(QCoro::Task<std::optional<Json>> task) {
    // The task is moved because awaiting consumes it. An exception thrown inside it passes through
    // the co_await to whoever waits on the wrapper.
    const std::optional<Json> value = co_await std::move(task);
    // An absent value turns into JSON null, which is why the table writes "null" for a lookup that
    // found nothing.
    co_return value ? *value : Json();
}
// Here an empty answer stays distinguishable from an absent one: no rows give [], not null.
QCoro::Task<Json> asJson(QCoro::Task<QList<Json>> task) {
    const QList<Json> rows = co_await std::move(task);
    // Made an array explicitly, because a default Json is null and would stay null if the loop
    // added no row.
    Json list = Json::array();
    for (const Json& row : rows) list.push_back(row);
    co_return list;
}
// The text becomes a JSON string, so the expected result carries its own quotes: a deletion id of
// 42 is written as "42" with the quotes included.
QCoro::Task<Json> asJson(QCoro::Task<QString> task) { co_return (co_await std::move(task)).toStdString(); }
// There is no value to compare, so null only says that the call finished without throwing.
QCoro::Task<Json> asJson(QCoro::Task<void> task) {
    co_await std::move(task);
    co_return Json();
}

// The placeholder keeps a missing token apart from a stored empty one, and gives a readable
// failure text.
QString tokenIn(TokenStore& store) { return waitForTask(store.readToken()).value_or(u"<none>"_s); }

// The session is process-wide: every test starts and ends with it cleared.
class LaravelAuthApiTest : public LaravelBackendTest {
protected:
    void SetUp() override { session().clear(); }
    void TearDown() override { session().clear(); }
    static BackendSession& session() { return BackendSession::instance(); }
    // Gives the placeholder when no user is known, so a test can expect that state with the same
    // comparison it uses for an id.
    QString sessionUserId() const { return session().user() ? session().user()->id : u"<none>"_s; }

    // Base class members are constructed before this one, so the fixture's client already exists
    // when the API takes it.
    LaravelAuthApi api{client};
};

}  // namespace

// Checks one call per case from the arguments down to the raw request and back to the result. The
// effects on token and session are left to the tests below.
TEST_F(LaravelAuthApiTest, EveryMethodSendsItsRequestAndUnwrapsItsAnswer) {
    struct Case {
        const char* name;
        // One signature for all methods: those already returning a Json task are called directly,
        // and the others go through an asJson overload.
        std::function<QCoro::Task<Json>(LaravelAuthApi&)> call;
        QByteArray method;
        QByteArray target;       // path and query exactly as sent
        const char* body;        // nullptr: no body at all
        // Sent with status 200 whatever the request looks like, so each case covers only how a
        // successful answer is read.
        QByteArray answer;
        // JSON text, compared with the converted result. "null" stands for no value as well as for
        // a method that returns nothing.
        const char* result;
    };
    // The cases pin down which inputs are altered. Login turns " acme " into "ACME" and trims the
    // e-mail but sends the password " pw " with its spaces. A numeric token 77 comes back as "77",
    // the unknown key "extra" is dropped, and the id "r/1" is escaped to r%2F1 so that its slash
    // does not split the path.
    const Case cases[] = {
        {.name = "me", .call = [](auto& a) { return a.me(); }, .method = "GET", .target = "/api/v1/me",
         .answer = R"({"id":"u1","tenant":{"company_id":"c1"}})",
         .result = R"({"id":"u1","tenant":{"company_id":"c1"}})"},
        {.name = "login by e-mail", .call = [](auto& a) { return a.login(" acme ", " sara@x.io ", " pw "); },
         .method = "POST", .target = "/api/v1/auth/login",
         .body = R"({"email":"sara@x.io","password":" pw ","company_code":"ACME"})",
         .answer = R"({"user":{"id":"u1"},"token":"t1","join_request":{"id":5},"extra":1})",
         .result = R"({"token":"t1","user":{"id":"u1"},"join_request":{"id":5}})"},
        {.name = "login answer without user", .call = [](auto& a) { return a.login("", "sara@x.io", "pw"); },
         .method = "POST", .target = "/api/v1/auth/login",
         .body = R"({"email":"sara@x.io","password":"pw","company_code":""})", .answer = R"({"token":77})",
         .result = R"({"token":"77","user":null})"},
        {.name = "register",
         .call = [](auto& a) {
             // Registration trims the e-mail as login does, but sends the company code " acme"
             // unchanged. The one password fills both the password field and its confirmation.
             return a.registerAccount({.email = " sara@x.io ", .name = "Sara", .password = "pw", .role = "merchant",
                                       .phone = "0100", .companyCode = " acme"});
         },
         .method = "POST", .target = "/api/v1/auth/register",
         .body = R"({"name":"Sara","email":"sara@x.io","password":"pw","password_confirmation":"pw","role":"merchant",)"
                 R"("phone":"0100","company_code":" acme"})",
         .answer = R"({"token":"t2","user":{"id":"u2"},"message":"ok"})",
         .result = R"({"token":"t2","user":{"id":"u2"},"message":"ok"})"},
        {.name = "logout", .call = [](auto& a) { return asJson(a.logout()); }, .method = "POST",
         .target = "/api/v1/auth/logout", .body = "{}", .answer = "{}", .result = "null"},
        {.name = "change password", .call = [](auto& a) { return asJson(a.changePassword("old", "new")); },
         .method = "POST", .target = "/api/v1/auth/password",
         .body = R"({"current_password":"old","password":"new","password_confirmation":"new"})", .answer = "{}",
         .result = "null"},
        {.name = "lookupCompany trims and upper-cases the code",
         .call = [](auto& a) { return asJson(a.lookupCompany("  acme-eg ")); }, .method = "GET",
         .target = "/api/v1/public/companies/lookup?code=ACME-EG", .answer = R"({"data":{"id":"c1","name":"Acme"}})",
         .result = R"({"id":"c1","name":"Acme"})"},
        {.name = "lookupCompany without a data object", .call = [](auto& a) { return asJson(a.lookupCompany("x")); },
         .method = "GET", .target = "/api/v1/public/companies/lookup?code=X", .answer = R"({"data":[1]})",
         .result = "null"},
        {.name = "companyBrand", .call = [](auto& a) { return asJson(a.companyBrand()); }, .method = "GET",
         .target = "/api/v1/branding", .answer = R"({"data":{"primary_color":"#112233"}})",
         .result = R"({"primary_color":"#112233"})"},
        {.name = "employeeMine", .call = [](auto& a) { return asJson(a.employeeMine()); }, .method = "GET",
         .target = "/api/v1/employees/mine", .answer = R"({"data":{"id":"e1"}})", .result = R"({"id":"e1"})"},
        {.name = "join requests keep only objects",
         .call = [](auto& a) { return asJson(a.courierJoinRequestsForCompany()); }, .method = "GET",
         .target = "/api/v1/couriers/join-requests", .answer = R"({"data":[{"id":1},"x",2,null,{"id":2}]})",
         .result = R"([{"id":1},{"id":2}])"},
        {.name = "join requests without a list",
         .call = [](auto& a) { return asJson(a.courierJoinRequestsForCompany()); }, .method = "GET",
         .target = "/api/v1/couriers/join-requests", .answer = R"({"data":{"id":1}})", .result = "[]"},
        {.name = "my join request", .call = [](auto& a) { return asJson(a.myCourierJoinRequest()); }, .method = "GET",
         .target = "/api/v1/courier/join-request", .answer = R"({"data":{"id":"j1","status":"pending"}})",
         .result = R"({"id":"j1","status":"pending"})"},
        {.name = "no join request of mine", .call = [](auto& a) { return asJson(a.myCourierJoinRequest()); },
         .method = "GET", .target = "/api/v1/courier/join-request", .answer = R"({"data":null})", .result = "null"},
        {.name = "approve sends the hub as an integer",
         .call = [](auto& a) { return asJson(a.approveCourierJoinRequest("r/1", 7)); }, .method = "POST",
         .target = "/api/v1/couriers/join-requests/r%2F1/approve", .body = R"({"hub_id":7})", .answer = "{}",
         .result = "null"},
        {.name = "reject with a reason sends it as given",
         .call = [](auto& a) { return asJson(a.rejectCourierJoinRequest("j1", " far ")); }, .method = "POST",
         .target = "/api/v1/couriers/join-requests/j1/reject", .body = R"({"reason":" far "})", .answer = "{}",
         .result = "null"},
        {.name = "reject with a blank reason sends an empty object",
         .call = [](auto& a) { return asJson(a.rejectCourierJoinRequest("j1", "  \t")); }, .method = "POST",
         .target = "/api/v1/couriers/join-requests/j1/reject", .body = "{}", .answer = "{}", .result = "null"},
        {.name = "deletion by e-mail",
         .call = [](auto& a) { return asJson(a.requestAccountDeletionByEmail(" sara@x.io ", "moving")); },
         .method = "POST", .target = "/api/v1/public/deletion-requests",
         .body = R"({"email":"sara@x.io","reason":"moving"})", .answer = R"({"data":{"id":42}})", .result = R"("42")"},
        {.name = "my deletion without reason", .call = [](auto& a) { return asJson(a.requestMyAccountDeletion()); },
         .method = "POST", .target = "/api/v1/auth/deletion-requests", .body = "{}", .answer = R"({"data":{}})",
         .result = R"("")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A backend of its own per case: a scripted answer repeats, and several methods share a path.
        FakeBackend server;
        // Answers under the root prefix instead of the expected path, so a request to a wrong
        // address still gets its reply and shows up in the target comparison below.
        server.onPrefix("*", "/").reply(200, c.answer);
        // The store is new for each case because login replaces the token and logout removes it,
        // which would otherwise carry over into the next case.
        LaravelTarvoBackend rest(server.baseUrl(), std::make_shared<InMemoryTokenStore>(u"tok"_s),
                                 std::chrono::seconds(30));
        // A named object, so it outlives the task that runs on it.
        LaravelAuthApi caseApi(rest);

        const Json result = waitForTask(c.call(caseApi));

        // Has to be fatal, since front() on an empty list is undefined. It also catches a method
        // that sends its request twice.
        ASSERT_EQ(server.requests().size(), 1);
        const RecordedRequest& sent = server.requests().front();
        EXPECT_EQ(sent.method, c.method);
        // The raw target is compared, so the escaping and the query string count too, not just the
        // decoded path.
        EXPECT_EQ(sent.rawTarget, c.target);
        // A missing body and an empty object are different expectations: "me" sends nothing, while
        // "logout" must send {}.
        if (c.body) {
            EXPECT_THAT(sent.body, JsonIs(c.body));
        } else {
            EXPECT_TRUE(sent.body.isEmpty());
        }
        // Holds for the POST cases as well: no method in the table may add this header.
        EXPECT_FALSE(sent.headers.contains("Idempotency-Key"));
        EXPECT_THAT(result, JsonIs(c.result));
    }
}

TEST_F(LaravelAuthApiTest, LoginWithAPhoneNumberSendsItTrimmedForTheBusinessApp) {
    backend.on("POST", "/api/v1/auth/login").reply(200, R"({"token":"t1"})");
    // An identifier without an @ goes out as "phone" together with "app", where the e-mail cases
    // send "email" and no "app". It stays text, which keeps the leading zero, and the blank
    // company code is trimmed to an empty string that is still sent.
    waitForTask(api.login("  ", "  01001234567 ", "pw"));
    ASSERT_EQ(backend.requests().size(), 1);
    EXPECT_THAT(backend.requests().front().body,
                JsonIs(R"({"phone":"01001234567","app":"business","password":"pw","company_code":""})"));
}

TEST_F(LaravelAuthApiTest, LoginStoresTheTokenAndSeedsTheSessionWithTheUser) {
    struct Case {
        const char* name;
        QByteArray answer;
        // What the store must hold afterwards, in place of the "old" token it starts with.
        QString storedToken;
        // The id as text, or the placeholder where the answer gives no usable user.
        QString sessionUser;
    };
    // "token" wins over "plainTextToken" when both are given, so the first case stores t1, and a
    // null "token" counts as absent, so the third stores p2. The numeric id 9 becomes "9". A user
    // that is plain text does not make login fail: t3 is stored and the session has no user.
    const Case cases[] = {
        {"token", R"({"token":"t1","plainTextToken":"p1","user":{"id":"u1"}})", "t1", "u1"},
        {"plain text token only", R"({"plainTextToken":"p1","user":{"id":9}})", "p1", "9"},
        {"null token falls back", R"({"token":null,"plainTextToken":"p2","user":{"id":"u2"}})", "p2", "u2"},
        {"user that is no object", R"({"token":"t3","user":"u3"})", "t3", "<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case expects no user, and without this it would still find u2 from the case
        // before it.
        session().clear();
        FakeBackend server;
        server.on("POST", "/api/v1/auth/login").reply(200, c.answer);
        // The test keeps its own share of the store so that it can read the token after the login.
        auto tokens = std::make_shared<InMemoryTokenStore>(u"old"_s);
        LaravelTarvoBackend rest(server.baseUrl(), tokens, std::chrono::seconds(30));

        // The temporary API object lives until the end of this full expression, and so until the
        // wait is over.
        waitForTask(LaravelAuthApi(rest).login("acme", "sara@x.io", "pw"));

        EXPECT_EQ(tokenIn(*tokens), c.storedToken);
        EXPECT_EQ(sessionUserId(), c.sessionUser);
    }
}

TEST_F(LaravelAuthApiTest, LoginWithoutATokenFailsAndTouchesNothing) {
    // Each of these arrives with status 200, so the failure has to come from the token check. They
    // cover a missing token, an empty one under either name, and null with no fallback.
    const QByteArray answers[] = {R"({"user":{"id":"u1"}})", R"({"token":"","user":{"id":"u1"}})",
                                  R"({"plainTextToken":"","user":{"id":"u1"}})", R"({"token":null})"};
    for (const QByteArray& answer : answers) {
        SCOPED_TRACE(answer.constData());
        FakeBackend server;
        server.on("POST", "/api/v1/auth/login").reply(200, answer);
        // Uses the fixture's store in every round, which works because a failed login must leave
        // its token alone.
        LaravelTarvoBackend rest(server.baseUrl(), store, std::chrono::seconds(30));
        // A recognisable earlier user makes any write to the session visible, including one that
        // merely clears it.
        session().seedMe(Json::parse(R"({"id":"before"})"));

        // A try block instead of EXPECT_THROW, because the message is compared as well.
        try {
            waitForTask(LaravelAuthApi(rest).login("acme", "sara@x.io", "pw"));
            // Records the failure without leaving the test, so the checks of token and session
            // still run.
            ADD_FAILURE() << "login succeeded";
        } catch (const StateError& error) {
            EXPECT_STREQ(error.what(), "login: missing token");
        }

        EXPECT_EQ(tokenIn(*store), "tok");
        EXPECT_EQ(sessionUserId(), "before");
        // The payload is compared too, since a matching id alone would not show that the rest was
        // left as it was.
        EXPECT_THAT(session().payload().value_or(Json()), JsonIs(R"({"id":"before"})"));
    }
}

TEST_F(LaravelAuthApiTest, RegisterOmitsABlankEmailAndStoresOnlyAGivenToken) {
    // An empty token is no error here, unlike in login: the stored token stays and the user u9 is
    // still taken into the session.
    backend.on("POST", "/api/v1/auth/register").reply(200, R"({"token":"","user":{"id":"u9"}})");
    waitForTask(api.registerAccount({.email = "   ", .name = "N", .password = "pw", .role = "courier", .phone = ""}));
    ASSERT_EQ(backend.requests().size(), 1);
    // Only the blank e-mail and the unset company code are left out. The empty phone is sent as
    // "".
    EXPECT_THAT(backend.requests().front().body,
                JsonIs(R"({"name":"N","password":"pw","password_confirmation":"pw","role":"courier","phone":""})"));
    EXPECT_EQ(tokenIn(*store), "tok");
    EXPECT_EQ(sessionUserId(), "u9");
}

TEST_F(LaravelAuthApiTest, MeSeedsTheSessionWithTheWholeAnswer) {
    // The user is nested under "user" here, while other tests seed an object with the id at its
    // top level. The session finds the id in both shapes.
    backend.on("GET", "/api/v1/me").reply(200, R"({"user":{"id":"u1","email":"a@x.io"},"tenant":{"company_id":"c1"}})");
    waitForTask(api.me());
    EXPECT_EQ(sessionUserId(), "u1");
    // The payload keeps the answer as it came, with the tenant beside the user, and not just the
    // part the user was read from.
    EXPECT_THAT(session().payload().value_or(Json()),
                JsonIs(R"({"user":{"id":"u1","email":"a@x.io"},"tenant":{"company_id":"c1"}})"));
}

TEST_F(LaravelAuthApiTest, LogoutClearsTokenAndSessionAlsoWhenTheBackendIsUnreachable) {
    struct Case {
        const char* name;
        FakeReply reply;
        // Also says whether logout must report an exception, because the dropped connection is the
        // only failure in the table.
        bool offline;
    };
    const Case cases[] = {
        {"answered", FakeReply(200, "{}"), false},
        {"unreachable", FakeReply::dropped(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend server;
        server.on("POST", "/api/v1/auth/logout").reply(c.reply);
        auto tokens = std::make_shared<InMemoryTokenStore>(u"tok"_s);
        LaravelTarvoBackend rest(server.baseUrl(), tokens, std::chrono::seconds(30));
        session().seedMe(Json::parse(R"({"id":"u1"})"));

        // Takes the exception as a value, so the checks below run for both cases. Logout has to
        // clean up locally and still pass the failure on.
        const std::optional<BackendApiException> failure = failureOf(LaravelAuthApi(rest).logout());

        EXPECT_EQ(failure.has_value(), c.offline);
        if (failure) {
            // The kind matters too: a dropped connection must be reported as being offline, not as
            // some other backend error.
            EXPECT_TRUE(failure->isOffline());
        }
        // Expected in both cases, so a failed request must not keep the user signed in on this
        // device.
        EXPECT_EQ(waitForTask(tokens->readToken()), std::nullopt);
        EXPECT_FALSE(session().user().has_value());
        EXPECT_FALSE(session().payload().has_value());
    }
}

TEST_F(LaravelAuthApiTest, LogoutLeavesATokenThatAnotherSignInStoredMeanwhile) {
    // Holds the reply back until released, which makes the overlap of logout and new sign-in
    // certain instead of a matter of timing.
    ReplyGate gate;
    backend.on("POST", "/api/v1/auth/logout").reply(FakeReply(200, "{}").heldBy(gate));
    session().seedMe(Json::parse(R"({"id":"u1"})"));

    auto logout = api.logout();
    // The logout request must be out before the token changes. If the new token were written
    // first, the request would belong to the new account and there would be nothing stale to
    // detect.
    ASSERT_TRUE(backend.waitForRequest(1));
    // Token and session are both replaced while the reply is still held, as a second sign-in would
    // do.
    waitForTask(store->writeToken(u"new"_s));
    session().seedMe(Json::parse(R"({"id":"u2"})"));
    gate.release();

    // The client throws the answer away as meant for the previous account; logout passes that on.
    const std::optional<BackendApiException> failure = failureOf(std::move(logout));
    // Comparing the optional with a value also fails when there was no exception at all.
    EXPECT_EQ(failure, BackendApiException::staleSession());
    // Logout must clear only what belongs to the account it started with, so the new token and the
    // user u2 survive it.
    EXPECT_EQ(tokenIn(*store), "new");
    EXPECT_EQ(sessionUserId(), "u2");
}

TEST_F(LaravelAuthApiTest, CompanyLookupsGiveNothingOnEveryFailure) {
    using Lookup = std::function<QCoro::Task<std::optional<Json>>(LaravelAuthApi&)>;
    // These three turn a failure into an empty result, where logout and the deletion requests
    // throw.
    const std::pair<const char*, Lookup> lookups[] = {
        {"lookupCompany", [](auto& a) { return a.lookupCompany("acme"); }},
        {"companyBrand", [](auto& a) { return a.companyBrand(); }},
        {"employeeMine", [](auto& a) { return a.employeeMine(); }},
    };
    // The list mixes a lost connection, error statuses and unusable bodies. The last two have
    // status 200, so success must not be judged by status alone. The byte FF cannot occur in
    // UTF-8, which spoils an otherwise well-formed JSON text.
    const std::pair<const char*, FakeReply> failures[] = {
        {"unreachable", FakeReply::dropped()},
        {"not found", FakeReply(404, R"({"message":"no such company"})")},
        {"server error", FakeReply(500, "{}")},
        {"not JSON", FakeReply(200, "<html>", "text/html")},
        {"not UTF-8", FakeReply(200, "{\"data\":\"\xff\"}")},
    };
    // Each lookup meets each failure, which makes 3 times 5, or 15 rounds, with a new server for
    // each.
    for (const auto& [lookupName, lookup] : lookups) {
        for (const auto& [failureName, reply] : failures) {
            SCOPED_TRACE(std::string(lookupName) + ", " + failureName);
            FakeBackend server;
            // The lookups use different paths, so the reply is scripted for the root prefix.
            server.onPrefix("GET", "/").reply(reply);
            LaravelTarvoBackend rest(server.baseUrl(), store, std::chrono::seconds(30));
            LaravelAuthApi caseApi(rest);
            // An exception escaping the lookup would leave waitForTask and fail the test, so this
            // also checks that nothing is thrown.
            EXPECT_EQ(waitForTask(lookup(caseApi)), std::nullopt);
        }
    }
}

TEST_F(LaravelAuthApiTest, DeletionRequestsWithoutADataObjectFailWithATypeError) {
    // The id is there, but at the top level instead of under "data". The methods must refuse this
    // shape and not return an empty id, as they do for an empty data object.
    backend.onPrefix("POST", "/").reply(200, R"({"id":"d1"})");
    EXPECT_THROW(waitForTask(api.requestAccountDeletionByEmail("a@x.io", "")), TypeError);
    EXPECT_THROW(waitForTask(api.requestMyAccountDeletion("why")), TypeError);
    // Both requests did go out, so the errors come from reading the answers and not from the
    // arguments.
    ASSERT_EQ(backend.requests().size(), 2);
    // An empty reason is left out of the body, while the given one in the next request is sent.
    EXPECT_THAT(backend.requests()[0].body, JsonIs(R"({"email":"a@x.io"})"));
    EXPECT_THAT(backend.requests()[1].body, JsonIs(R"({"reason":"why"})"));
}
