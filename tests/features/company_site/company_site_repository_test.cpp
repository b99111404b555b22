#include "features/company_site/data/models/company_site_settings.h"
#include "features/company_site/data/repositories/company_site_repository.h"
#include "support/auth_fixture.h"
#include "support/json_assertions.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvo;

namespace {

using CompanySiteRepositoryTest = AuthTest;

}  // namespace

TEST_F(CompanySiteRepositoryTest, SendsTheCompanyScopeOnlyWhenGiven) {
    struct Case {
        const char* name;
        std::function<QCoro::Task<void>(const CompanySiteRepository&)> call;
        const char* method;
        const char* target;
        const char* body;  // nullptr: not looked at
    };
    const Case cases[] = {
        {"own company",
         [](const CompanySiteRepository& r) -> QCoro::Task<void> { co_await r.fetchSettings(); }, "GET",
         "/api/v1/company-site", nullptr},
        {"an empty id is no scope",
         [](const CompanySiteRepository& r) -> QCoro::Task<void> { co_await r.fetchSettings(u""_s); }, "GET",
         "/api/v1/company-site", nullptr},
        {"another company",
         [](const CompanySiteRepository& r) -> QCoro::Task<void> { co_await r.fetchSettings(u"c9"_s); }, "GET",
         "/api/v1/company-site?company_id=c9", nullptr},
        {"a save adds the scope after the changes",
         [](const CompanySiteRepository& r) -> QCoro::Task<void> {
             co_await r.saveSettings(Json{{"primary_color", "#0F766E"}}, u"c9"_s);
         },
         "PUT", "/api/v1/company-site", R"({"primary_color":"#0F766E","company_id":"c9"})"},
        {"a join request trims and leaves blank optional texts out",
         [](const CompanySiteRepository& r) -> QCoro::Task<void> {
             co_await r.submitJoinRequest({.host = u""_s, .fullName = u" Ali "_s, .phone = u" 0100 "_s,
                                           .storeName = u"  "_s, .city = u" Giza "_s, .email = u" "_s, .notes = u""_s});
         },
         "POST", "/api/v1/public/merchant-requests", R"({"host":"","full_name":"Ali","phone":"0100","city":"Giza"})"},
    };
    backend.setDefaultReply(FakeReply(200, R"({"data":{"name":"Fast"}})"));
    CompanySiteRepository repository;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        waitForTask(c.call(repository));
        const RecordedRequest& sent = backend.requests().last();
        EXPECT_EQ(sent.method, QByteArray(c.method));
        EXPECT_EQ(sent.rawTarget, QByteArray(c.target));
        if (c.body) EXPECT_THAT(sent.body, JsonIs(c.body));
    }
}

TEST_F(CompanySiteRepositoryTest, ReadsTheSettingsOfTheDataObjectOnly) {
    backend.on("GET", u"/api/v1/company-site"_s)
        .reply(200, R"({"data":{"name":"Fast","pending_join_requests":3,"brand":{"primary_color":" #0F766E "}}})")
        .reply(200, R"({"data":["not an object"]})");
    const CompanySiteSettings settings = waitForTask(CompanySiteRepository().fetchSettings());
    EXPECT_EQ(settings.name, u"Fast"_s);
    EXPECT_EQ(settings.pendingJoinRequests, 3);
    EXPECT_EQ(settings.primaryColor, u"#0F766E"_s);
    EXPECT_EQ(waitForTask(CompanySiteRepository().fetchSettings()), CompanySiteSettings{});
}
