/*
 * Checks the platform administration calls: the request each one sends, the JSON it makes of the
 * answer, and what happens when the backend fails. Two tables passed to expectApiRequests cover
 * requests and bodies, where a row lists the name, the call, the expected method, path, query and
 * body, the served answer and the expected result. The fixture tests then set replies on a local
 * backend and await the calls. They pin down one exception to the general rule: company turns
 * failures into an empty optional, while the other calls tested here let them through.
 */
#include "core/network/laravel/laravel_platform_api.h"

#include "api_request_table.h"
#include "laravel_backend_fixture.h"

#include "core/network/laravel/laravel_path.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <chrono>
#include <functional>
#include <optional>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// The object is a temporary inside a row's lambda and is destroyed when the lambda returns its
// task, so the calls must not depend on it after suspending.
LaravelPlatformApi api(LaravelTarvoBackend& backend) { return LaravelPlatformApi(backend); }

// The text between the rows must be filtered out, which leaves exactly kRows.
const char* const kListAnswer = R"({"data":[{"id":1},"not a row",{"id":2}],"total":2})";
// Unwrapping data gives kObject; "message" does not reach the caller.
const char* const kObjectAnswer = R"({"data":{"id":"x","ok":true},"message":"saved"})";
const char* const kRows = R"([{"id":1},{"id":2}])";
const char* const kObject = R"({"id":"x","ok":true})";

using Call = std::function<QCoro::Task<Json>(LaravelPlatformApi&)>;

// The base fixture supplies client, backend and store. The api is built once per test, and calls
// made through it can be checked against the requests the backend has recorded.
class LaravelPlatformApiTest : public LaravelBackendTest {
protected:
    LaravelPlatformApi platform{client};

    // Waits for the call's result. An exception comes out of here either way, whether the call
    // throws at once or its task fails.
    Json run(const Call& call) { return waitForTask(call(platform)); }
};

}  // namespace

// Most list calls return the filtered rows and most object calls the data object. The exceptions
// matter: adminUsers and notificationOutbox keep {"data":[...]} with its neighbours, because there
// data is a list and the whole answer is handed on, and latestAppVersions gives an empty list when
// data is an object.
TEST(LaravelPlatformApi, EachMethodSendsItsRequestAndShapesTheAnswer) {
    // "{}" in the body column is an empty JSON object that must be sent, as in the accept calls,
    // while an empty string means no body. "null" as the result marks calls that return nothing,
    // whatever the backend answered.
    expectApiRequests({
        {"latestAppVersions", [](auto& b) { return resultJson(api(b).latestAppVersions(u"full"_s)); },
         "GET", "/api/v1/public/app-versions/latest", "platform=windows&app_variant=full", "",
         R"({"data":[{"version":"1.2.0","build_number":96},3]})", R"([{"version":"1.2.0","build_number":96}])"},
        {"latestAppVersions of a bare list", [](auto& b) { return resultJson(api(b).latestAppVersions("admin")); },
         "GET", "/api/v1/public/app-versions/latest", "platform=windows&app_variant=admin", "",
         R"([{"version":"2.0.0"}])", R"([{"version":"2.0.0"}])"},
        {"latestAppVersions whose data is an object",
         [](auto& b) { return resultJson(api(b).latestAppVersions(u"full"_s)); }, "GET",
         "/api/v1/public/app-versions/latest", "platform=windows&app_variant=full", "",
         R"({"data":{"version":"1.2.0"}})", "[]"},
        {"appVersions", [](auto& b) { return resultJson(api(b).appVersions()); }, "GET", "/api/v1/platform/versions",
         "", "", kListAnswer, kRows},
        {"publishAppVersion",
         [](auto& b) {
             // The fields are passed through as given; the number 97 must stay a number in the
             // body.
             return resultJson(api(b).publishAppVersion(Json{{"version", "1.3.0"}, {"build_number", 97}}));
         },
         "POST", "/api/v1/platform/versions", "", R"({"version":"1.3.0","build_number":97})", kObjectAnswer, kObject},
        {"deleteAppVersion", [](auto& b) { return resultJson(api(b).deleteAppVersion(u"v7"_s)); },
         "DELETE", "/api/v1/platform/versions/v7", "", "", "{}", "null"},
        {"companies", [](auto& b) { return resultJson(api(b).companies()); }, "GET",
         "/api/v1/platform/companies/directory", "", "", kListAnswer, kRows},
        {"company", [](auto& b) { return resultJson(api(b).company(u"c1"_s)); }, "GET",
         "/api/v1/platform/companies/c1/detail", "", "", kObjectAnswer, kObject},
        {"createCompany",
         [](auto& b) { return resultJson(api(b).createCompany(Json{{"name", "زازوديز"}, {"slug", "zaz"}})); }, "POST",
         "/api/v1/platform/companies", "", R"({"name":"زازوديز","slug":"zaz"})", kObjectAnswer, kObject},
        {"updateCompanyIdentity",
         [](auto& b) { return resultJson(api(b).updateCompanyIdentity(u"c1"_s, Json{{"name", "Z"}})); },
         "PATCH", "/api/v1/platform/companies/c1", "", R"({"name":"Z"})", kObjectAnswer, kObject},
        {"setCompanyStatus",
         [](auto& b) {
             // This reason is trimmed, so "  unpaid " is sent as "unpaid". The reason for
             // rejecting a transfer, further down the table, is sent with its spaces.
             return resultJson(api(b).setCompanyStatus(u"c1"_s, "suspended", u"  unpaid "_s));
         },
         "PATCH", "/api/v1/platform/companies/c1/status", "", R"({"status":"suspended","reason":"unpaid"})",
         kObjectAnswer, kObject},
        {"setCompanyDomains",
         [](auto& b) {
             // The custom domain comes before the slug in the arguments but after it in the body,
             // so swapping the two values would show up here.
             return resultJson(api(b).setCompanyDomains(u"c1"_s, u"ship.example"_s, "zaz"));
         },
         "POST", "/api/v1/platform/companies/c1/domains", "", R"({"slug":"zaz","custom_domain":"ship.example"})",
         kObjectAnswer, "null"},
        {"setCompanyLinehaul", [](auto& b) { return resultJson(api(b).setCompanyLinehaul(u"c1"_s, true)); },
         "PATCH", "/api/v1/platform/companies/c1/linehaul", "", R"({"enabled":true})", kObjectAnswer, kObject},
        {"adminUsers",
         [](auto& b) {
             // A null filter is skipped rather than sent empty, which leaves role=admin&page=2.
             return resultJson(api(b).adminUsers(Json{{"role", "admin"}, {"company_id", nullptr}, {"page", 2}}));
         },
         "GET", "/api/v1/admin/users", "role=admin&page=2", "", R"({"data":[{"id":1}],"last_page":3})",
         R"({"data":[{"id":1}],"last_page":3})"},
        {"adminUsers without filters", [](auto& b) { return resultJson(api(b).adminUsers(nullptr)); }, "GET",
         "/api/v1/admin/users", "", "", R"({"data":{"users":[]}})", R"({"users":[]})"},
        {"createUser",
         [](auto& b) { return resultJson(api(b).createUser(Json{{"email", "a@b.example"}, {"role", "staff"}})); },
         "POST", "/api/v1/admin/users", "", R"({"email":"a@b.example","role":"staff"})", kObjectAnswer, kObject},
        {"userAction",
         [](auto& b) {
             // The third argument is the password and the fourth the reason. With no password
             // given, the body has no password key at all, not a null one.
             return resultJson(api(b).userAction("disable", u"u1"_s, std::nullopt, u"left"_s));
         },
         "POST", "/api/v1/admin/users/actions", "", R"({"action":"disable","user_id":"u1","reason":"left"})",
         kObjectAnswer, kObject},
        {"salesAgents", [](auto& b) { return resultJson(api(b).salesAgents()); }, "GET", "/api/v1/sales-agents", "", "",
         kListAnswer, kRows},
        {"awbConfigs", [](auto& b) { return resultJson(api(b).awbConfigs()); }, "GET", "/api/v1/awb-configs", "", "",
         R"({"data":{"default":{"width":100}}})", R"({"default":{"width":100}})"},
        {"storeAwbConfig", [](auto& b) { return resultJson(api(b).storeAwbConfig(Json{{"width", 100}})); }, "POST",
         "/api/v1/awb-configs", "", R"({"width":100})", kObjectAnswer, kObject},
        {"updateAwbConfig",
         [](auto& b) { return resultJson(api(b).updateAwbConfig(u"a3"_s, Json{{"height", 150}})); },
         "PATCH", "/api/v1/awb-configs/a3", "", R"({"height":150})", kObjectAnswer, kObject},
        {"merchantNumbering", [](auto& b) { return resultJson(api(b).merchantNumbering()); }, "GET",
         "/api/v1/awb-configs/numbering", "", "", kListAnswer, kRows},
        {"storeMerchantNumbering",
         [](auto& b) { return resultJson(api(b).storeMerchantNumbering(u"m1"_s, "zz", 12)); }, "POST",
         "/api/v1/awb-configs/numbering", "", R"({"merchant_id":"m1","awb_prefix":"ZZ","awb_random_length":12})",
         kObjectAnswer, kObject},
        {"interCompanyDirectory", [](auto& b) { return resultJson(api(b).interCompanyDirectory()); }, "GET",
         "/api/v1/platform/inter-company/directory", "", "", kListAnswer, kRows},
        {"interCompanyAgreements", [](auto& b) { return resultJson(api(b).interCompanyAgreements()); }, "GET",
         "/api/v1/platform/inter-company/agreements", "", "", kListAnswer, kRows},
        {"requestInterCompanyAgreement",
         [](auto& b) { return resultJson(api(b).requestInterCompanyAgreement(Json{{"partner_company_id", "c2"}})); },
         "POST", "/api/v1/platform/inter-company/agreements", "", R"({"partner_company_id":"c2"})", kObjectAnswer,
         kObject},
        {"acceptInterCompanyAgreement",
         [](auto& b) { return resultJson(api(b).acceptInterCompanyAgreement(u"g4"_s)); }, "POST",
         "/api/v1/platform/inter-company/agreements/g4/accept", "", "{}", kObjectAnswer, kObject},
        {"interCompanyTransfers", [](auto& b) { return resultJson(api(b).interCompanyTransfers("incoming")); }, "GET",
         "/api/v1/platform/inter-company/transfers", "direction=incoming", "", kListAnswer, kRows},
        {"sendInterCompanyTransfer",
         [](auto& b) {
             // The inner braces around a single text make a JSON list, so the body holds ["s1"]
             // and not "s1".
             return resultJson(api(b).sendInterCompanyTransfer(Json{{"to_company_id", "c2"}, {"shipment_ids", {"s1"}}}));
         },
         "POST", "/api/v1/platform/inter-company/transfers", "", R"({"to_company_id":"c2","shipment_ids":["s1"]})",
         kObjectAnswer, kObject},
        {"acceptInterCompanyTransfer",
         [](auto& b) { return resultJson(api(b).acceptInterCompanyTransfer(u"t5"_s)); }, "POST",
         "/api/v1/platform/inter-company/transfers/t5/accept", "", "{}", kObjectAnswer, kObject},
        {"rejectInterCompanyTransfer",
         [](auto& b) { return resultJson(api(b).rejectInterCompanyTransfer(u"t5"_s, "  no room ")); },
         "POST", "/api/v1/platform/inter-company/transfers/t5/reject", "", R"({"reason":"  no room "})",
         kObjectAnswer, kObject},
        {"notificationOutbox", [](auto& b) { return resultJson(api(b).notificationOutbox()); }, "GET",
         "/api/v1/integrations/outbox/notifications", "", "", R"({"data":[{"id":1}],"pending":1})",
         R"({"data":[{"id":1}],"pending":1})"},
    });
}

// Covers the edges of the request bodies. The random length is held between 4 and 20, so 2 becomes
// 4, 25 becomes 20, and 4 and 20 stay. The prefix is put in capitals but keeps its spaces: " x-1 "
// becomes " X-1 ". An optional field that is absent is left out of the body.
TEST(LaravelPlatformApi, OptionalBodyFieldsAreLeftOutAndNumberingIsNormalised) {
    // Builds the call for one numbering row, so the rows differ only in prefix and length.
    const auto numbering = [](const char* prefix, int length) {
        // Copies the pointer, not the text, which is fine for the string literals used here
        // because they live as long as the program.
        return [=](LaravelTarvoBackend& b) {
            return resultJson(api(b).storeMerchantNumbering(u"m1"_s, QString::fromUtf8(prefix), length));
        };
    };
    const QByteArray numberingPath = "/api/v1/awb-configs/numbering";
    const QByteArray statusPath = "/api/v1/platform/companies/c1/status";
    const QByteArray actionsPath = "/api/v1/admin/users/actions";
    // The served answers are bare "{}" because the request is what counts here. A reason that is
    // empty or all spaces is treated as absent, yet an empty custom domain is sent as "", so only
    // std::nullopt leaves that field out.
    expectApiRequests({
        {"a length below 4 is raised", numbering("ab", 2), "POST", numberingPath, "",
         R"({"merchant_id":"m1","awb_prefix":"AB","awb_random_length":4})", "{}", "{}"},
        {"a length above 20 is lowered", numbering("Ab", 25), "POST", numberingPath, "",
         R"({"merchant_id":"m1","awb_prefix":"AB","awb_random_length":20})", "{}", "{}"},
        {"the bounds themselves stay", numbering("AB", 4), "POST", numberingPath, "",
         R"({"merchant_id":"m1","awb_prefix":"AB","awb_random_length":4})", "{}", "{}"},
        {"the prefix is not trimmed", numbering(" x-1 ", 20), "POST", numberingPath, "",
         R"({"merchant_id":"m1","awb_prefix":" X-1 ","awb_random_length":20})", "{}", "{}"},
        {"a reason of spaces sends the status alone",
         [](auto& b) { return resultJson(api(b).setCompanyStatus(u"c1"_s, "deactivated", "   ")); },
         "PATCH", statusPath, "", R"({"status":"deactivated"})", "{}", "{}"},
        {"an empty reason sends the status alone",
         [](auto& b) { return resultJson(api(b).setCompanyStatus(u"c1"_s, "suspended", QString())); },
         "PATCH", statusPath, "", R"({"status":"suspended"})", "{}", "{}"},
        {"domains without a custom domain send the slug alone",
         [](auto& b) { return resultJson(api(b).setCompanyDomains(u"c1"_s, std::nullopt, "zaz")); },
         "POST", "/api/v1/platform/companies/c1/domains", "", R"({"slug":"zaz"})", "{}", "null"},
        {"an empty custom domain is still sent",
         [](auto& b) { return resultJson(api(b).setCompanyDomains(u"c1"_s, u""_s, "zaz")); },
         "POST", "/api/v1/platform/companies/c1/domains", "", R"({"slug":"zaz","custom_domain":""})", "{}", "null"},
        {"linehaul off is a JSON false",
         [](auto& b) { return resultJson(api(b).setCompanyLinehaul(u"c1"_s, false)); }, "PATCH",
         "/api/v1/platform/companies/c1/linehaul", "", R"({"enabled":false})", "{}", "{}"},
        {"enable sends action and user alone",
         [](auto& b) { return resultJson(api(b).userAction("enable", u"u1"_s, std::nullopt, std::nullopt)); },
         "POST", actionsPath, "", R"({"action":"enable","user_id":"u1"})", "{}", "{}"},
        {"reset_password sends the new password",
         [](auto& b) {
             // No reason is given, so the body carries the action, the user and the password only.
             return resultJson(api(b).userAction("reset_password", u"u1"_s, u"n3w-Pass"_s,
                                                 std::nullopt));
         },
         "POST", actionsPath, "", R"({"action":"reset_password","user_id":"u1","password":"n3w-Pass"})", "{}", "{}"},
        {"a reason goes before a password",
         [](auto& b) {
             // In the arguments the password comes before the reason; in the expected body it is
             // the other way round.
             return resultJson(api(b).userAction("reset_password", u"u1"_s, u"p"_s,
                                                 u"asked"_s));
         },
         "POST", actionsPath, "", R"({"action":"reset_password","user_id":"u1","reason":"asked","password":"p"})",
         "{}", "{}"},
    });
}

// Runs two calls over the same answers, since company wraps its result in an optional and
// updateCompanyIdentity does not, while both must unwrap data by one rule.
TEST_F(LaravelPlatformApiTest, ObjectAnswersAreTheDataObjectElseTheWholeAnswer) {
    struct Case {
        const char* name;
        QByteArray answer;
        const char* expected;
    };
    // Only an object under data is unwrapped. A list or a text there leaves the answer whole, and
    // a bare list is put under a "data" key, so the caller gets an object in every case.
    const Case cases[] = {
        {"data object", R"({"data":{"id":"a"},"message":"ok"})", R"({"id":"a"})"},
        {"no data", R"({"id":"a","name":"Z"})", R"({"id":"a","name":"Z"})"},
        {"data list", R"({"data":[{"id":"a"}]})", R"({"data":[{"id":"a"}]})"},
        {"data text", R"({"data":"done"})", R"({"data":"done"})"},
        {"bare list", R"([{"id":"a"}])", R"({"data":[{"id":"a"}]})"},
    };
    for (const auto& c : cases) {
        // Each path collects its five replies in case order and gives out one per call, so the
        // loop below must call each endpoint once per case and in the same order.
        backend.on("PATCH", "/api/v1/platform/companies/c1").reply(200, c.answer);
        backend.on("GET", "/api/v1/platform/companies/c1/detail").reply(200, c.answer);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(waitForTask(platform.updateCompanyIdentity(u"c1"_s, Json::object())), JsonIs(c.expected));
        const auto company = waitForTask(platform.company(u"c1"_s));
        // Needed before the dereference below: an empty optional here means that the look-up
        // itself failed.
        ASSERT_TRUE(company);
        EXPECT_THAT(*company, JsonIs(c.expected));
    }
}

// Callers of company cannot tell why it failed: HTTP errors, a dropped connection, an unreadable
// body and an unusable id all come back as std::nullopt, with no exception.
TEST_F(LaravelPlatformApiTest, CompanyIsNothingWhenTheLookUpFailsForAnyReason) {
    struct Case {
        const char* name;
        QString id;
        FakeReply reply;
    };
    // Each case has its own id and so its own path, which keeps one case's reply from serving
    // another.
    const Case cases[] = {
        {"server error", u"broken"_s, FakeReply(500, R"({"message":"boom"})")},
        {"not found", u"gone"_s, FakeReply(404, R"({"message":"missing"})")},
        {"forbidden", u"other"_s, FakeReply(403, R"({"message":"not yours"})")},
        {"offline", u"dropped"_s, FakeReply::dropped()},
        {"unreadable answer", u"garbled"_s, FakeReply(200, "{not json")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.on("GET", "/api/v1/platform/companies/" + c.id + "/detail").reply(c.reply);
        EXPECT_EQ(waitForTask(platform.company(c.id)), std::nullopt);
        // Shows that the request did go out, so the empty result comes from the reply and not from
        // a refused id. The number of requests is left open.
        EXPECT_FALSE(backend.requestsTo("GET", "/api/v1/platform/companies/" + c.id + "/detail").isEmpty());
    }
    // The loop above has already sent requests, so the check below compares with this count and
    // not with zero.
    const auto before = backend.requests().size();
    // Elsewhere such an id throws InvalidPathSegment; company gives nothing instead, and still
    // must not send a request.
    EXPECT_EQ(waitForTask(platform.company(u".."_s)), std::nullopt);
    EXPECT_EQ(waitForTask(platform.company(QString())), std::nullopt);
    EXPECT_EQ(backend.requests().size(), before) << "an unusable id sends nothing";
}

// A timeout is one more failure that company swallows.
TEST_F(LaravelPlatformApiTest, CompanyIsNothingWhenTheLookUpTimesOut) {
    // Nothing opens this gate, so the reply held by it does not arrive and only the timeout can
    // end the call.
    const ReplyGate neverOpened;
    backend.on("GET", "/api/v1/platform/companies/c1/detail").reply(FakeReply(200, "{}").heldBy(neverOpened));
    // A second client with a 50 ms limit on the same server and store, so the test need not sit
    // out the limit of the fixture's own client.
    LaravelTarvoBackend impatient(backend.baseUrl(), store, 50ms);
    // The temporary api lives until the end of the full expression, and therefore through the
    // wait.
    EXPECT_EQ(waitForTask(LaravelPlatformApi(impatient).company(u"c1"_s)), std::nullopt);
}

// The counterpart to the company tests: a list call, an action and a deletion must each report the
// failure they met, not an empty result.
TEST_F(LaravelPlatformApiTest, OtherFailuresPassThroughUnchanged) {
    backend.on("GET", "/api/v1/public/app-versions/latest").reply(503, R"({"message":"maintenance"})");
    backend.on("POST", "/api/v1/admin/users/actions")
        .reply(422, R"({"message":"bad","errors":{"password":["too short"]}})");
    // A dropped connection has no HTTP status, so this case needs an error of its own kind.
    backend.on("DELETE", "/api/v1/platform/versions/v1").reply(FakeReply::dropped());
    const auto latest = failureOf(platform.latestAppVersions(u"full"_s));
    ASSERT_TRUE(latest);
    // The status is part of the code, so 503 gives http_503.
    EXPECT_EQ(latest->code(), "http_503");
    // The empty braces are an absent reason.
    const auto action = failureOf(platform.userAction("reset_password", u"u1"_s, u"p"_s, {}));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->status(), 422);
    // The message about the password must reach the caller together with the status.
    EXPECT_TRUE(action->fieldErrors());
    const auto deletion = failureOf(platform.deleteAppVersion(u"v1"_s));
    ASSERT_TRUE(deletion);
    // The whole exception is compared, so a dropped connection must give exactly the standard
    // offline error.
    EXPECT_EQ(*deletion, BackendApiException::offline());
}

// An id may hold any characters as long as they stay within one path segment. Only ids that cannot
// be a segment, empty or made of one or two dots, are refused.
TEST_F(LaravelPlatformApiTest, IdsTravelAsOneEncodedSegmentAndUnusableIdsSendNothing) {
    // Answers any method on any path, so a wrongly built path would still be served and recorded,
    // and the checks below would show what was sent.
    backend.onPrefix("*", "/").reply(200, R"({"data":{}})");
    waitForTask(platform.rejectInterCompanyTransfer(u"../t?1#x y"_s, u"r"_s));
    ASSERT_EQ(backend.requests().size(), 1);
    // The raw path is compared because decoding would hide the difference: the slash must travel
    // as %2F, "?" as %3F, "#" as %23 and the space as %20. The leading dots may stay, since the
    // segment is more than "..".
    EXPECT_EQ(backend.requests()[0].rawPath, "/api/v1/platform/inter-company/transfers/..%2Ft%3F1%23x%20y/reject");
    // An unencoded "?" in the id would have started a query here.
    EXPECT_EQ(backend.requests()[0].rawQueryString, QByteArray());

    struct Case {
        const char* name;
        Call call;
    };
    // The company look-up is not in this list, because it answers an unusable id with an empty
    // optional instead of throwing.
    const Case refused[] = {
        {"deleteAppVersion ..", [](auto& a) { return resultJson(a.deleteAppVersion(u".."_s)); }},
        {"updateCompanyIdentity empty",
         [](auto& a) { return resultJson(a.updateCompanyIdentity(QString(), Json::object())); }},
        {"setCompanyStatus .", [](auto& a) { return resultJson(a.setCompanyStatus(u"."_s, "suspended", "")); }},
        {"setCompanyDomains ..",
         [](auto& a) { return resultJson(a.setCompanyDomains(u".."_s, std::nullopt, "s")); }},
        {"setCompanyLinehaul empty", [](auto& a) { return resultJson(a.setCompanyLinehaul(QString(), true)); }},
        {"updateAwbConfig .", [](auto& a) { return resultJson(a.updateAwbConfig(u"."_s, Json::object())); }},
        {"acceptInterCompanyAgreement empty", [](auto& a) { return resultJson(a.acceptInterCompanyAgreement(QString())); }},
        {"acceptInterCompanyTransfer ..",
         [](auto& a) { return resultJson(a.acceptInterCompanyTransfer(u".."_s)); }},
        {"rejectInterCompanyTransfer .",
         [](auto& a) { return resultJson(a.rejectInterCompanyTransfer(u"."_s, "r")); }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // Goes through run, so the check holds whether the exception leaves the call directly or
        // through its task.
        EXPECT_THROW(run(c.call), InvalidPathSegment);
    }
    // Still only the transfer rejected at the start of the test; none of the refused calls added a
    // request.
    EXPECT_EQ(backend.requests().size(), 1);
}
