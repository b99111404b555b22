/*
 * Checks the HTTP traffic and the results of the platform API: app versions, companies, users,
 * label settings and dealings between companies. One table covers the plain request and answer of
 * the calls, and a second one covers optional body fields and the clean-up of numbering values.
 * The fixture tests register replies on a fake server and then call through the inherited client,
 * to pin how answers are unwrapped, how failures surface and which ids are refused. The company
 * look-up stands apart there: it turns failures into an empty result, where the other calls tested
 * let them through.
 */
#include "core/network/laravel/apis/api_request_table.h"
#include "core/network/laravel/apis/laravel_platform_api.h"
#include "core/network/laravel/laravel_backend_fixture.h"
#include "core/network/laravel/laravel_path.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <chrono>
#include <functional>
#include <optional>

using namespace tarvo;
using namespace std::chrono_literals;

namespace laravel_platform_api_test {

// Serves the table rows, which get a client and not a finished API object. The object does not
// outlive the lambda that calls it, so a task still waiting for its answer must not depend on it.
LaravelPlatformApi api(LaravelTarvoBackend& backend) { return LaravelPlatformApi(backend); }

// Goes with kRows: the text entry is skipped, both objects stay in order and total is dropped. The
// list methods here, such as companies and salesAgents, share this pair.
const char* const kListAnswer = R"({"data":[{"id":1},"not a row",{"id":2}],"total":2})";
// Goes with kObject, which is the part under data without the message. For setCompanyDomains the
// same answer should end in null, because that call reports no result.
const char* const kObjectAnswer = R"({"data":{"id":"x","ok":true},"message":"saved"})";
// What remains of kListAnswer once the entry that is no object has been filtered out.
const char* const kRows = R"([{"id":1},{"id":2}])";
// What remains of kObjectAnswer after unwrapping, used where a method hands the saved object back.
const char* const kObject = R"({"id":"x","ok":true})";

using Call = std::function<QCoro::Task<Json>(LaravelPlatformApi&)>;

// Used by the tests that need to steer replies or look at recorded requests themselves. The tables
// are plain TESTs and get their client from the table helper instead.
class LaravelPlatformApiTest : public LaravelBackendTest {
protected:
    // Bound to the inherited client, which is constructed before this member, so its requests
    // arrive at the backend the tests set up.
    LaravelPlatformApi platform{client};

    // Makes the call and waits for its task in one step, so an exception surfaces here whether the
    // call throws at once or the task carries it.
    Json run(const Call& call) { return waitForTask(call(platform)); }
};

// latestAppVersions adds platform=windows by itself and takes just the variant from its caller. It
// accepts a list under data or a bare list and skips entries that are no objects, such as the 3 in
// the first row. An object under data yields an empty list and not an error.
TEST(LaravelPlatformApi, EachMethodSendsItsRequestAndShapesTheAnswer) {
    // Methods that return an object unwrap data when it is an object, as awbConfigs does, and
    // otherwise give the whole answer. So adminUsers and notificationOutbox keep last_page and
    // pending next to their lists. Calls that accept something by id post an empty object, {}, as
    // their body.
    expectApiRequests({
        {.name = "latestAppVersions", .call = [](auto& b) { return resultJson(api(b).latestAppVersions(u"full"_s)); },
         .method = "GET", .rawPath = "/api/v1/public/app-versions/latest",
         .rawQuery = "platform=windows&app_variant=full",
         .answer = R"({"data":[{"version":"1.2.0","build_number":96},3]})",
         .result = R"([{"version":"1.2.0","build_number":96}])"},
        {.name = "latestAppVersions of a bare list",
         .call = [](auto& b) { return resultJson(api(b).latestAppVersions("admin")); }, .method = "GET",
         .rawPath = "/api/v1/public/app-versions/latest", .rawQuery = "platform=windows&app_variant=admin",
         .answer = R"([{"version":"2.0.0"}])", .result = R"([{"version":"2.0.0"}])"},
        {.name = "latestAppVersions whose data is an object",
         .call = [](auto& b) { return resultJson(api(b).latestAppVersions(u"full"_s)); }, .method = "GET",
         .rawPath = "/api/v1/public/app-versions/latest", .rawQuery = "platform=windows&app_variant=full",
         .answer = R"({"data":{"version":"1.2.0"}})", .result = "[]"},
        {.name = "appVersions", .call = [](auto& b) { return resultJson(api(b).appVersions()); }, .method = "GET",
         .rawPath = "/api/v1/platform/versions", .answer = kListAnswer, .result = kRows},
        {.name = "publishAppVersion",
         .call = [](auto& b) {
             // The version fields are posted as given, with build_number staying a number and not
             // becoming text.
             return resultJson(api(b).publishAppVersion(Json{{"version", "1.3.0"}, {"build_number", 97}}));
         },
         .method = "POST", .rawPath = "/api/v1/platform/versions", .body = R"({"version":"1.3.0","build_number":97})",
         .answer = kObjectAnswer, .result = kObject},
        {.name = "deleteAppVersion", .call = [](auto& b) { return resultJson(api(b).deleteAppVersion(u"v7"_s)); },
         .method = "DELETE", .rawPath = "/api/v1/platform/versions/v7", .answer = "{}", .result = "null"},
        {.name = "companies", .call = [](auto& b) { return resultJson(api(b).companies()); }, .method = "GET",
         .rawPath = "/api/v1/platform/companies/directory", .answer = kListAnswer, .result = kRows},
        {.name = "company", .call = [](auto& b) { return resultJson(api(b).company(u"c1"_s)); }, .method = "GET",
         .rawPath = "/api/v1/platform/companies/c1/detail", .answer = kObjectAnswer, .result = kObject},
        {.name = "createCompany",
         .call = [](auto& b) { return resultJson(api(b).createCompany(Json{{"name", "زازوديز"}, {"slug", "zaz"}})); },
         .method = "POST", .rawPath = "/api/v1/platform/companies", .body = R"({"name":"زازوديز","slug":"zaz"})",
         .answer = kObjectAnswer, .result = kObject},
        {.name = "updateCompanyIdentity",
         .call = [](auto& b) { return resultJson(api(b).updateCompanyIdentity(u"c1"_s, Json{{"name", "Z"}})); },
         .method = "PATCH", .rawPath = "/api/v1/platform/companies/c1", .body = R"({"name":"Z"})",
         .answer = kObjectAnswer, .result = kObject},
        {.name = "setCompanyStatus",
         .call = [](auto& b) {
             // The reason is trimmed before it is sent, so "  unpaid " arrives as "unpaid". The
             // reason for rejecting a transfer further down is not: "  no room " keeps its spaces.
             return resultJson(api(b).setCompanyStatus(u"c1"_s, "suspended", u"  unpaid "_s));
         },
         .method = "PATCH", .rawPath = "/api/v1/platform/companies/c1/status",
         .body = R"({"status":"suspended","reason":"unpaid"})", .answer = kObjectAnswer, .result = kObject},
        {.name = "setCompanyDomains",
         .call = [](auto& b) {
             // The custom domain comes before the slug in the argument list but after it in the
             // body. Swapping the two arguments would still compile, so this row guards their
             // order.
             return resultJson(api(b).setCompanyDomains(u"c1"_s, u"ship.example"_s, "zaz"));
         },
         .method = "POST", .rawPath = "/api/v1/platform/companies/c1/domains",
         .body = R"({"slug":"zaz","custom_domain":"ship.example"})", .answer = kObjectAnswer, .result = "null"},
        {.name = "setCompanyLinehaul",
         .call = [](auto& b) { return resultJson(api(b).setCompanyLinehaul(u"c1"_s, true)); }, .method = "PATCH",
         .rawPath = "/api/v1/platform/companies/c1/linehaul", .body = R"({"enabled":true})", .answer = kObjectAnswer,
         .result = kObject},
        {.name = "adminUsers",
         .call = [](auto& b) {
             // The null company_id disappears from the query, and the number 2 is written as
             // page=2. Since data is a list here, the answer comes back whole and the caller can
             // still read last_page.
             return resultJson(api(b).adminUsers(Json{{"role", "admin"}, {"company_id", nullptr}, {"page", 2}}));
         },
         .method = "GET", .rawPath = "/api/v1/admin/users", .rawQuery = "role=admin&page=2",
         .answer = R"({"data":[{"id":1}],"last_page":3})", .result = R"({"data":[{"id":1}],"last_page":3})"},
        {.name = "adminUsers without filters", .call = [](auto& b) { return resultJson(api(b).adminUsers(nullptr)); },
         .method = "GET", .rawPath = "/api/v1/admin/users", .answer = R"({"data":{"users":[]}})",
         .result = R"({"users":[]})"},
        {.name = "createUser",
         .call = [](auto& b) {
             return resultJson(api(b).createUser(Json{{"email", "a@b.example"}, {"role", "staff"}}));
         },
         .method = "POST", .rawPath = "/api/v1/admin/users", .body = R"({"email":"a@b.example","role":"staff"})",
         .answer = kObjectAnswer, .result = kObject},
        {.name = "userAction",
         .call = [](auto& b) {
             // The third argument is the password and the fourth the reason. The absent password
             // leaves no field behind, not even a null one, so the body holds action, user_id and
             // reason.
             return resultJson(api(b).userAction("disable", u"u1"_s, std::nullopt, u"left"_s));
         },
         .method = "POST", .rawPath = "/api/v1/admin/users/actions",
         .body = R"({"action":"disable","user_id":"u1","reason":"left"})", .answer = kObjectAnswer, .result = kObject},
        {.name = "salesAgents", .call = [](auto& b) { return resultJson(api(b).salesAgents()); }, .method = "GET",
         .rawPath = "/api/v1/sales-agents", .answer = kListAnswer, .result = kRows},
        {.name = "awbConfigs", .call = [](auto& b) { return resultJson(api(b).awbConfigs()); }, .method = "GET",
         .rawPath = "/api/v1/awb-configs", .answer = R"({"data":{"default":{"width":100}}})",
         .result = R"({"default":{"width":100}})"},
        {.name = "storeAwbConfig",
         .call = [](auto& b) { return resultJson(api(b).storeAwbConfig(Json{{"width", 100}})); }, .method = "POST",
         .rawPath = "/api/v1/awb-configs", .body = R"({"width":100})", .answer = kObjectAnswer, .result = kObject},
        {.name = "updateAwbConfig",
         .call = [](auto& b) { return resultJson(api(b).updateAwbConfig(u"a3"_s, Json{{"height", 150}})); },
         .method = "PATCH", .rawPath = "/api/v1/awb-configs/a3", .body = R"({"height":150})", .answer = kObjectAnswer,
         .result = kObject},
        {.name = "merchantNumbering", .call = [](auto& b) { return resultJson(api(b).merchantNumbering()); },
         .method = "GET", .rawPath = "/api/v1/awb-configs/numbering", .answer = kListAnswer, .result = kRows},
        {.name = "storeMerchantNumbering",
         .call = [](auto& b) { return resultJson(api(b).storeMerchantNumbering(u"m1"_s, "zz", 12)); }, .method = "POST",
         .rawPath = "/api/v1/awb-configs/numbering",
         .body = R"({"merchant_id":"m1","awb_prefix":"ZZ","awb_random_length":12})", .answer = kObjectAnswer,
         .result = kObject},
        {.name = "interCompanyDirectory", .call = [](auto& b) { return resultJson(api(b).interCompanyDirectory()); },
         .method = "GET", .rawPath = "/api/v1/platform/inter-company/directory", .answer = kListAnswer,
         .result = kRows},
        {.name = "interCompanyAgreements", .call = [](auto& b) { return resultJson(api(b).interCompanyAgreements()); },
         .method = "GET", .rawPath = "/api/v1/platform/inter-company/agreements", .answer = kListAnswer,
         .result = kRows},
        {.name = "requestInterCompanyAgreement",
         .call = [](auto& b) {
             // The partner's id travels in the body and not in the path, so it does not have to be
             // a usable path segment.
             return resultJson(api(b).requestInterCompanyAgreement(Json{{"partner_company_id", "c2"}}));
         },
         .method = "POST", .rawPath = "/api/v1/platform/inter-company/agreements",
         .body = R"({"partner_company_id":"c2"})", .answer = kObjectAnswer, .result = kObject},
        {.name = "acceptInterCompanyAgreement",
         .call = [](auto& b) { return resultJson(api(b).acceptInterCompanyAgreement(u"g4"_s)); }, .method = "POST",
         .rawPath = "/api/v1/platform/inter-company/agreements/g4/accept", .body = "{}", .answer = kObjectAnswer,
         .result = kObject},
        {.name = "interCompanyTransfers",
         .call = [](auto& b) { return resultJson(api(b).interCompanyTransfers("incoming")); }, .method = "GET",
         .rawPath = "/api/v1/platform/inter-company/transfers", .rawQuery = "direction=incoming", .answer = kListAnswer,
         .result = kRows},
        {.name = "sendInterCompanyTransfer",
         .call = [](auto& b) {
             // The inner braces around "s1" have to become a list of one, since the body expects
             // ["s1"] and not the bare text "s1".
             return resultJson(api(b).sendInterCompanyTransfer(Json{{"to_company_id", "c2"}, {"shipment_ids", {"s1"}}}));
         },
         .method = "POST", .rawPath = "/api/v1/platform/inter-company/transfers",
         .body = R"({"to_company_id":"c2","shipment_ids":["s1"]})", .answer = kObjectAnswer, .result = kObject},
        {.name = "acceptInterCompanyTransfer",
         .call = [](auto& b) { return resultJson(api(b).acceptInterCompanyTransfer(u"t5"_s)); }, .method = "POST",
         .rawPath = "/api/v1/platform/inter-company/transfers/t5/accept", .body = "{}", .answer = kObjectAnswer,
         .result = kObject},
        {.name = "rejectInterCompanyTransfer",
         .call = [](auto& b) { return resultJson(api(b).rejectInterCompanyTransfer(u"t5"_s, "  no room ")); },
         .method = "POST", .rawPath = "/api/v1/platform/inter-company/transfers/t5/reject",
         .body = R"({"reason":"  no room "})", .answer = kObjectAnswer, .result = kObject},
        {.name = "notificationOutbox", .call = [](auto& b) { return resultJson(api(b).notificationOutbox()); },
         .method = "GET", .rawPath = "/api/v1/integrations/outbox/notifications",
         .answer = R"({"data":[{"id":1}],"pending":1})", .result = R"({"data":[{"id":1}],"pending":1})"},
    });
}

// An optional field without a value is left out of the body, so the server can tell "not given"
// from a value. Numbering values are corrected on the way out: the prefix is put in upper case and
// the random length is held between 4 and 20.
TEST(LaravelPlatformApi, OptionalBodyFieldsAreLeftOutAndNumberingIsNormalised) {
    // Builds the call for a numbering row, so that those rows differ just in prefix and length.
    const auto numbering = [](const char* prefix, int length) {
        // Captures by value because this lambda runs after numbering has returned, when references
        // to its parameters would dangle. The copied prefix pointer stays valid because the rows
        // pass string literals.
        return [=](LaravelTarvoBackend& b) {
            return resultJson(api(b).storeMerchantNumbering(u"m1"_s, QString::fromUtf8(prefix), length));
        };
    };
    const QByteArray numberingPath = "/api/v1/awb-configs/numbering";
    const QByteArray statusPath = "/api/v1/platform/companies/c1/status";
    const QByteArray actionsPath = "/api/v1/admin/users/actions";
    // A length of 2 is sent as 4 and 25 as 20, while 4 and 20 pass unchanged, so both bounds are
    // inclusive. The prefix " x-1 " becomes " X-1 " with its spaces kept. A status reason of
    // nothing but spaces is trimmed first and then counts as absent. Linehaul off must be sent as
    // false, since leaving the field out would not say what to change.
    expectApiRequests({
        {.name = "a length below 4 is raised", .call = numbering("ab", 2), .method = "POST", .rawPath = numberingPath,
         .body = R"({"merchant_id":"m1","awb_prefix":"AB","awb_random_length":4})", .answer = "{}", .result = "{}"},
        {.name = "a length above 20 is lowered", .call = numbering("Ab", 25), .method = "POST",
         .rawPath = numberingPath, .body = R"({"merchant_id":"m1","awb_prefix":"AB","awb_random_length":20})",
         .answer = "{}", .result = "{}"},
        {.name = "the bounds themselves stay", .call = numbering("AB", 4), .method = "POST", .rawPath = numberingPath,
         .body = R"({"merchant_id":"m1","awb_prefix":"AB","awb_random_length":4})", .answer = "{}", .result = "{}"},
        {.name = "the prefix is not trimmed", .call = numbering(" x-1 ", 20), .method = "POST",
         .rawPath = numberingPath, .body = R"({"merchant_id":"m1","awb_prefix":" X-1 ","awb_random_length":20})",
         .answer = "{}", .result = "{}"},
        {.name = "a reason of spaces sends the status alone",
         .call = [](auto& b) { return resultJson(api(b).setCompanyStatus(u"c1"_s, "deactivated", "   ")); },
         .method = "PATCH", .rawPath = statusPath, .body = R"({"status":"deactivated"})", .answer = "{}",
         .result = "{}"},
        {.name = "an empty reason sends the status alone",
         .call = [](auto& b) { return resultJson(api(b).setCompanyStatus(u"c1"_s, "suspended", QString())); },
         .method = "PATCH", .rawPath = statusPath, .body = R"({"status":"suspended"})", .answer = "{}", .result = "{}"},
        {.name = "domains without a custom domain send the slug alone",
         .call = [](auto& b) { return resultJson(api(b).setCompanyDomains(u"c1"_s, std::nullopt, "zaz")); },
         .method = "POST", .rawPath = "/api/v1/platform/companies/c1/domains", .body = R"({"slug":"zaz"})",
         .answer = "{}", .result = "null"},
        {.name = "an empty custom domain is still sent",
         .call = [](auto& b) { return resultJson(api(b).setCompanyDomains(u"c1"_s, u""_s, "zaz")); },
         .method = "POST", .rawPath = "/api/v1/platform/companies/c1/domains",
         .body = R"({"slug":"zaz","custom_domain":""})", .answer = "{}", .result = "null"},
        {.name = "linehaul off is a JSON false",
         .call = [](auto& b) { return resultJson(api(b).setCompanyLinehaul(u"c1"_s, false)); }, .method = "PATCH",
         .rawPath = "/api/v1/platform/companies/c1/linehaul", .body = R"({"enabled":false})", .answer = "{}",
         .result = "{}"},
        {.name = "enable sends action and user alone",
         .call = [](auto& b) { return resultJson(api(b).userAction("enable", u"u1"_s, std::nullopt, std::nullopt)); },
         .method = "POST", .rawPath = actionsPath, .body = R"({"action":"enable","user_id":"u1"})", .answer = "{}",
         .result = "{}"},
        {.name = "reset_password sends the new password",
         .call = [](auto& b) {
             // The third argument ends up in the password field, and the absent reason leaves no
             // trace in the body.
             return resultJson(api(b).userAction("reset_password", u"u1"_s, u"n3w-Pass"_s,
                                                 std::nullopt));
         },
         .method = "POST", .rawPath = actionsPath,
         .body = R"({"action":"reset_password","user_id":"u1","password":"n3w-Pass"})", .answer = "{}", .result = "{}"},
        {.name = "a reason goes before a password",
         .call = [](auto& b) {
             // The body lists the reason ahead of the password, the reverse of the argument order.
             return resultJson(api(b).userAction("reset_password", u"u1"_s, u"p"_s,
                                                 u"asked"_s));
         },
         .method = "POST", .rawPath = actionsPath,
         .body = R"({"action":"reset_password","user_id":"u1","reason":"asked","password":"p"})", .answer = "{}",
         .result = "{}"},
    });
}

// Pins the unwrapping rule on a method that returns the object itself and on the look-up that
// returns an optional. Data counts as the payload when it is an object; a list or text there
// leaves the answer whole. A bare list is no object, so [{"id":"a"}] is wrapped as
// {"data":[{"id":"a"}]}.
TEST_F(LaravelPlatformApiTest, ObjectAnswersAreTheDataObjectElseTheWholeAnswer) {
    struct Case {
        const char* name;
        QByteArray answer;
        const char* expected;
    };
    const Case cases[] = {
        {"data object", R"({"data":{"id":"a"},"message":"ok"})", R"({"id":"a"})"},
        {"no data", R"({"id":"a","name":"Z"})", R"({"id":"a","name":"Z"})"},
        {"data list", R"({"data":[{"id":"a"}]})", R"({"data":[{"id":"a"}]})"},
        {"data text", R"({"data":"done"})", R"({"data":"done"})"},
        {"bare list", R"([{"id":"a"}])", R"({"data":[{"id":"a"}]})"},
    };
    // Each case gets one reply on each of the two routes, registered in table order. The loop
    // below calls both methods once per case, which keeps the routes in step with the table.
    for (const auto& c : cases) {
        backend.on("PATCH", "/api/v1/platform/companies/c1").reply(200, c.answer);
        backend.on("GET", "/api/v1/platform/companies/c1/detail").reply(200, c.answer);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(waitForTask(platform.updateCompanyIdentity(u"c1"_s, Json::object())), JsonIs(c.expected));
        const auto company = waitForTask(platform.company(u"c1"_s));
        // Ends the test before the dereference below if the look-up came back empty.
        ASSERT_TRUE(company);
        EXPECT_THAT(*company, JsonIs(c.expected));
    }
}

// A look-up that fails gives an empty optional, so callers of company cannot tell a 404 from a
// lost connection by its result. Code that needs the reason for a failure cannot get it this way.
TEST_F(LaravelPlatformApiTest, CompanyIsNothingWhenTheLookUpFailsForAnyReason) {
    struct Case {
        const char* name;
        QString id;
        FakeReply reply;
    };
    // Each case has its own id and thus its own route, so a reply cannot be picked up by another
    // case. The last answer arrives with status 200 but is broken JSON, which shows that parse
    // errors are swallowed as well as HTTP and network errors.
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
        // Proves that the empty result came from a failed request and not from an id refused
        // before sending.
        EXPECT_FALSE(backend.requestsTo("GET", "/api/v1/platform/companies/" + c.id + "/detail").isEmpty());
    }
    // The requests of the cases above are already recorded, so the count is compared with this
    // snapshot and not with zero.
    const auto before = backend.requests().size();
    // Here company differs from the other methods that take an id: they throw InvalidPathSegment
    // for "..", while it reports nothing found.
    EXPECT_EQ(waitForTask(platform.company(u".."_s)), std::nullopt);
    EXPECT_EQ(waitForTask(platform.company(QString())), std::nullopt);
    EXPECT_EQ(backend.requests().size(), before) << "an unusable id sends nothing";
}

TEST_F(LaravelPlatformApiTest, CompanyIsNothingWhenTheLookUpTimesOut) {
    // The reply is held by this gate, which the test does not open, so the wait can end just
    // through the client's own time limit.
    const ReplyGate neverOpened;
    // If this answer did get through, its empty object would give a filled optional and the check
    // below would fail. An empty result therefore points to the timeout.
    backend.on("GET", "/api/v1/platform/companies/c1/detail").reply(FakeReply(200, "{}").heldBy(neverOpened));
    // A second client on the same server and store, with a limit of 50 ms so that the test does
    // not sit through the fixture client's limit.
    LaravelTarvoBackend impatient(backend.baseUrl(), store, 50ms);
    // The temporary API object lives until the end of this whole expression, so it is still there
    // while waitForTask runs.
    EXPECT_EQ(waitForTask(LaravelPlatformApi(impatient).company(u"c1"_s)), std::nullopt);
}

// The counterpart to the look-up tests: a list call, a user action and a deletion must hand their
// failure to the caller with its details intact.
TEST_F(LaravelPlatformApiTest, OtherFailuresPassThroughUnchanged) {
    backend.on("GET", "/api/v1/public/app-versions/latest").reply(503, R"({"message":"maintenance"})");
    backend.on("POST", "/api/v1/admin/users/actions")
        .reply(422, R"({"message":"bad","errors":{"password":["too short"]}})");
    // The connection is dropped without an HTTP answer, so there is no status from which a code
    // like http_503 could be made.
    backend.on("DELETE", "/api/v1/platform/versions/v1").reply(FakeReply::dropped());
    const auto latest = failureOf(platform.latestAppVersions(u"full"_s));
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->code(), "http_503");
    // The empty braces stand for an absent reason; the third argument is the password that the
    // server's reply complains about.
    const auto action = failureOf(platform.userAction("reset_password", u"u1"_s, u"p"_s, {}));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->status(), 422);
    EXPECT_TRUE(action->fieldErrors());
    const auto deletion = failureOf(platform.deleteAppVersion(u"v1"_s));
    ASSERT_TRUE(deletion);
    // Compares with the whole offline exception and not just its code, so a dropped connection has
    // to look the same as any other offline failure.
    EXPECT_EQ(*deletion, BackendApiException::offline());
}

// Characters with a meaning in URLs are encoded and the request goes out, but an id that is empty,
// "." or ".." is refused. Dots at the start of a longer id are fine, because the encoded slash
// keeps them inside one segment.
TEST_F(LaravelPlatformApiTest, IdsTravelAsOneEncodedSegmentAndUnusableIdsSendNothing) {
    // Answers any method and path with success. A request that should not have been sent would
    // therefore succeed and be recorded, and not fail for want of a route.
    backend.onPrefix("*", "/").reply(200, R"({"data":{}})");
    waitForTask(platform.rejectInterCompanyTransfer(u"../t?1#x y"_s, u"r"_s));
    // Must hold before the first recorded request is indexed below.
    ASSERT_EQ(backend.requests().size(), 1);
    // In "../t?1#x y" the slash becomes %2F, the question mark %3F, the hash %23 and the space
    // %20, while the two dots stay as they are.
    EXPECT_EQ(backend.requests()[0].rawPath, "/api/v1/platform/inter-company/transfers/..%2Ft%3F1%23x%20y/reject");
    // An unencoded question mark would have cut the path short and moved the rest of the id into
    // the query.
    EXPECT_EQ(backend.requests()[0].rawQueryString, QByteArray());

    struct Case {
        const char* name;
        Call call;
    };
    // The methods take the id as their first argument and the other arguments are harmless
    // fillers, so the id is what gets refused. The company look-up is absent from the list because
    // it does not throw.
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
        // The task is awaited here, so this also holds if the refusal comes out of the task and
        // not straight from the call.
        EXPECT_THROW(run(c.call), InvalidPathSegment);
    }
    // The one request is the rejected transfer from the start of the test; had a refused id been
    // sent, the count would be higher.
    EXPECT_EQ(backend.requests().size(), 1);
}

}  // namespace laravel_platform_api_test
