/*
 * Checks how company summaries are read from the directory and which requests the platform's
 * company changes send. The summary tests parse JSON directly, with strict text fields but
 * tolerant counters and flags. The repository tests script the backend, run a call to its end, and
 * compare either the request or the result. Failures part ways by method: getCompanyDetail turns
 * them into an empty object, while the list and the two changes tested for it pass them on.
 */
#include "features/platform/data/repositories/platform_control_repository.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/type_error.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"

#include <gmock/gmock.h>
#include <functional>

using namespace tarvo;

namespace {

class PlatformControlRepositoryTest : public ShipmentBackendTest {
protected:
    PlatformControlRepository repository;
};

PlatformCompanySummary summaryOf(const char* json) { return PlatformCompanySummary::fromJson(Json::parse(json)); }

}  // namespace

TEST(PlatformCompanySummary, ReadsItsIdCountersAndFlagsAsTheDirectoryGivesThem) {
    // "company_id" wins over "id" when both are present. The counters mix forms on purpose: "12"
    // as text gives 12, 12.7 is cut to 12, and "n/a" gives 0.
    const PlatformCompanySummary full = summaryOf(
        R"({"company_id":"c-1","id":"other","name":"Swift","code":"SWF","slug":"swift","logo_url":"/l.png",
            "company_status":"suspended","active_users":3,"branches":"12","couriers":12.7,"shipments_30d":"n/a",
            "has_active_admin":true,"linehaul_sacks":true})");
    EXPECT_EQ(full, (PlatformCompanySummary{.companyId = u"c-1"_s, .name = u"Swift"_s, .code = u"SWF"_s,
                                            .slug = u"swift"_s, .logoUrl = u"/l.png"_s,
                                            .companyStatus = u"suspended"_s, .activeUsers = 3, .branches = 12,
                                            .couriers = 12, .shipments30d = 0, .hasActiveAdmin = true,
                                            .linehaulSacks = true}));
    // Comparing with a summary that sets the id alone ties these results to the struct's own
    // defaults, so changing a default there affects this check.
    EXPECT_EQ(summaryOf(R"({"id":"c-2"})"), PlatformCompanySummary{.companyId = u"c-2"_s})
        << "the id from \"id\", status active, counters 0, flags false";
    // A flag is set by JSON true alone. The text "true", the number 1 and "yes" all read as false
    // and do not throw.
    for (const char* flags : {R"({"id":"c","has_active_admin":"true","linehaul_sacks":1})",
                              R"({"id":"c","has_active_admin":1,"linehaul_sacks":"yes"})"}) {
        SCOPED_TRACE(flags);
        const PlatformCompanySummary summary = summaryOf(flags);
        EXPECT_FALSE(summary.hasActiveAdmin);
        EXPECT_FALSE(summary.linehaulSacks);
    }
    // Counters and flags fall back, but the id and the text fields do not: a missing id, or a
    // number, boolean or array where text belongs, makes the whole record fail.
    for (const char* wrong : {R"({"name":"no id"})", R"({"company_id":5})", R"({"id":"c","name":1})",
                              R"({"id":"c","company_status":true})", R"({"id":"c","logo_url":[]})", "[]"}) {
        SCOPED_TRACE(wrong);
        EXPECT_THROW(summaryOf(wrong), TypeError);
    }
}

// Numbers are cut towards zero, so -3.9 gives -3 and not -4. Text counts when it is a whole
// number: "12" gives 12, but "12.5" gives 0, although the bare number 12.7 gives 12.
TEST(PlatformCompanySummary, ACountReadsTolerantly) {
    const struct Case {
        const char* json;
        qint64 count;
    } cases[] = {{"null", 0}, {"12", 12}, {"12.7", 12}, {"-3.9", -3}, {R"("12")", 12}, {R"("n/a")", 0},
                 {R"("12.5")", 0}, {"true", 0}, {"[1]", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const Json value = Json::parse(c.json);
        EXPECT_EQ(PlatformCompanySummary::parseCount(&value), c.count);
    }
    // A null pointer also counts as 0. It differs from the "null" row above, where the pointer is
    // valid and the JSON value behind it is null.
    EXPECT_EQ(PlatformCompanySummary::parseCount(nullptr), 0);
}

TEST_F(PlatformControlRepositoryTest, EachChangeSendsItsBodyInKeyOrder) {
    // Every change gets this same success reply, so the rows differ in what is sent and not in
    // what comes back.
    backend.onPrefix("*", u"/api/v1/platform/companies/"_s).reply(200, R"({"data":{}})");
    const struct Case {
        const char* name;
        std::function<void()> call;
        const char* method;
        const char* rawPath;
        const char* body;
    } cases[] = {
        {"a status with its trimmed reason",
         [&] { waitForTask(repository.setCompanyStatus(u"c 1"_s, u"suspended"_s, u"  unpaid  "_s)); }, "PATCH",
         "/api/v1/platform/companies/c%201/status", R"({"status":"suspended","reason":"unpaid"})"},
        {"a reason of blanks is left out",
         [&] { waitForTask(repository.setCompanyStatus(u"c1"_s, u"active"_s, u"   "_s)); }, "PATCH",
         "/api/v1/platform/companies/c1/status", R"({"status":"active"})"},
        {"an identity without a logo or phones",
         [&] {
             // The logo and both phones are not set, and their keys must be absent from the body,
             // not sent as null or as empty text.
             waitForTask(repository.updateCompanyIdentity(
                 u"c1"_s, {.name = u"Swift"_s, .primaryColor = u"#0F5E9C"_s, .countryCode = u"EG"_s, .currencyCode = u"EGP"_s}));
         },
         "PATCH", "/api/v1/platform/companies/c1",
         R"({"name":"Swift","primary_color":"#0F5E9C","country_code":"EG","currency_code":"EGP"})"},
        {"a full identity",
         [&] {
             waitForTask(repository.updateCompanyIdentity(
                 u"c1"_s, {.name = u"Swift"_s, .primaryColor = u"#112233"_s, .countryCode = u"SA"_s,
                           .currencyCode = u"SAR"_s, .logoUrl = u"https://l"_s, .contactPhone = u"+1"_s,
                           .supportPhone = u"+2"_s}));
         },
         "PATCH", "/api/v1/platform/companies/c1",
         R"({"name":"Swift","logo_url":"https://l","contact_phone":"+1","support_phone":"+2",
             "primary_color":"#112233","country_code":"SA","currency_code":"SAR"})"},
        {"domains without a custom domain",
         [&] { waitForTask(repository.setCompanyDomains(u"c1"_s, u"swift"_s, std::nullopt)); }, "POST",
         "/api/v1/platform/companies/c1/domains", R"({"slug":"swift"})"},
        {"domains with a custom domain",
         [&] { waitForTask(repository.setCompanyDomains(u"c1"_s, u"swift"_s, u"portal.swift.com"_s)); }, "POST",
         "/api/v1/platform/companies/c1/domains", R"({"slug":"swift","custom_domain":"portal.swift.com"})"},
        {"line-haul off", [&] { waitForTask(repository.setCompanyLinehaul(u"c/1"_s, false)); }, "PATCH",
         "/api/v1/platform/companies/c%2F1/linehaul", R"({"enabled":false})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests pile up over the rows, so each row is measured from its own starting count. The
        // ASSERT below also ensures that the last request belongs to this row.
        const qsizetype before = backend.requests().size();
        c.call();
        ASSERT_EQ(backend.requests().size(), before + 1);
        const RecordedRequest& request = backend.requests().last();
        EXPECT_EQ(request.method, c.method);
        // Compares the path as sent: "c 1" becomes c%201 and "c/1" becomes c%2F1, so an id stays
        // one path segment.
        EXPECT_EQ(request.rawPath, c.rawPath);
        EXPECT_THAT(jsonOf(request.body), JsonIs(c.body));
    }
}

TEST_F(PlatformControlRepositoryTest, TheDetailIsItsDataObjectAndAnyFailureAnEmptyObject) {
    // The four replies are used in order by the four calls below, so adding or moving a call
    // shifts the reply that each one gets.
    backend.on("GET", u"/api/v1/platform/companies/c1/detail"_s)
        .reply(200, R"({"data":{"company":{"name":"Swift"},"counts":{"couriers":3}}})")
        .reply(200, R"({"company":{"name":"Flat"}})")
        .reply(404, R"({"message":"No such company"})")
        .reply(500, R"({"message":"down"})");
    EXPECT_THAT(waitForTask(repository.getCompanyDetail(u"c1"_s)),
                JsonIs(R"({"company":{"name":"Swift"},"counts":{"couriers":3}})"));
    // Without a "data" wrapper the whole body is taken as the detail.
    EXPECT_THAT(waitForTask(repository.getCompanyDetail(u"c1"_s)), JsonIs(R"({"company":{"name":"Flat"}})"));
    // Neither the 404 nor the 500 throws. A caller sees the same empty object for both and cannot
    // tell an unknown company from a backend that is down.
    EXPECT_THAT(waitForTask(repository.getCompanyDetail(u"c1"_s)), JsonIs("{}"));
    EXPECT_THAT(waitForTask(repository.getCompanyDetail(u"c1"_s)), JsonIs("{}"));
}

TEST_F(PlatformControlRepositoryTest, TheDirectoryFailsWholeAndBackendFailuresReachTheCaller) {
    backend.on("GET", u"/api/v1/platform/companies/directory"_s)
        .reply(200, R"({"data":[{"company_id":"b"},"junk",{"id":"a"}]})")
        .reply(200, R"({"data":[{"id":"a"},{"name":"no id"}]})")
        .reply(500, R"({"message":"down"})");
    // "junk" is no object and is skipped, and the others keep the backend's order, so "b" comes
    // before "a".
    const QList<PlatformCompanySummary> companies = waitForTask(repository.listCompanies());
    ASSERT_EQ(companies.size(), 2);
    EXPECT_EQ(companies[0].companyId, u"b"_s);
    // An object without an id is not skipped like "junk": it fails the whole list, although the
    // row before it is good.
    EXPECT_THROW(waitForTask(repository.listCompanies()), TypeError);
    EXPECT_THROW(waitForTask(repository.listCompanies()), BackendApiException);
    // Changes, unlike the detail, must not hide a failure: a refused status or a taken domain
    // reaches the caller as an exception.
    backend.on("PATCH", u"/api/v1/platform/companies/c1/status"_s).reply(422, R"({"message":"bad status"})");
    EXPECT_THROW(waitForTask(repository.setCompanyStatus(u"c1"_s, u"x"_s, u"r"_s)), BackendApiException);
    backend.on("POST", u"/api/v1/platform/companies/c1/domains"_s).reply(409, R"({"message":"taken"})");
    EXPECT_THROW(waitForTask(repository.setCompanyDomains(u"c1"_s, u"s"_s, std::nullopt)), BackendApiException);
}
