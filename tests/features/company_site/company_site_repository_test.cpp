/*
 * Checks the requests that CompanySiteRepository sends and what it makes of the answers, with the
 * fake backend from AuthTest on the other side. The first test runs a table of calls against one
 * default answer and compares the method, the raw target and, where given, the body. The others
 * queue two answers on a route, a good one and one that is malformed or refused, and call the
 * repository twice to take them in that order.
 */
#include "core/utils/state_error.h"
#include "features/company_site/data/models/company_site_settings.h"
#include "features/company_site/data/models/merchant_join_request_row.h"
#include "features/company_site/data/repositories/company_site_repository.h"
#include "support/auth_fixture.h"
#include "support/json_assertions.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvo;

namespace {

using CompanySiteRepositoryTest = AuthTest;

}  // namespace

// The scope travels as the company_id query parameter on a GET and as a body field on a PUT or
// POST; a missing or empty id leaves it out.
TEST_F(CompanySiteRepositoryTest, SendsTheCompanyScopeOnlyWhenGiven) {
    struct Case {
        const char* name;
        // The coroutine holds the repository by reference, so the repository has to outlive the
        // task; waitForTask() below ends one call before the next begins.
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
             // The host is sent although it is empty, while the blank store name, email and notes
             // lose their keys; " Giza " goes out as "Giza".
             co_await r.submitJoinRequest({.host = u""_s, .fullName = u" Ali "_s, .phone = u" 0100 "_s,
                                           .storeName = u"  "_s, .city = u" Giza "_s, .email = u" "_s, .notes = u""_s});
         },
         "POST", "/api/v1/public/merchant-requests", R"({"host":"","full_name":"Ali","phone":"0100","city":"Giza"})"},
        {"pending requests of another company",
         [](const CompanySiteRepository& r) -> QCoro::Task<void> { co_await r.fetchJoinRequests(u"c9"_s, u"pending"_s); },
         "GET", "/api/v1/company-site/join-requests?status=pending&company_id=c9", nullptr},
        {"every request of the own company",
         [](const CompanySiteRepository& r) -> QCoro::Task<void> { co_await r.fetchJoinRequests(std::nullopt, u""_s); },
         "GET", "/api/v1/company-site/join-requests", nullptr},
        {"an approval with its trimmed note and the scope",
         [](const CompanySiteRepository& r) -> QCoro::Task<void> {
             // The boolean picks the last path segment: true gives approve, false gives reject.
             co_await r.reviewJoinRequest(u"r1"_s, true, u"c9"_s, u" welcome "_s);
         },
         "POST", "/api/v1/company-site/join-requests/r1/approve", R"({"review_note":"welcome","company_id":"c9"})"},
        {"a refusal with a blank note and no scope sends an empty object",
         [](const CompanySiteRepository& r) -> QCoro::Task<void> {
             // A note of blanks trims to nothing and its key is left out, yet the body is still a
             // JSON object.
             co_await r.reviewJoinRequest(u"r1"_s, false, std::nullopt, u"   "_s);
         },
         "POST", "/api/v1/company-site/join-requests/r1/reject", "{}"},
        {"an id stays one path segment",
         [](const CompanySiteRepository& r) -> QCoro::Task<void> {
             // Left as they are, the slash would split the path and the question mark would start
             // a query.
             co_await r.reviewJoinRequest(u"a/b?c"_s, false, std::nullopt, u""_s);
         },
         "POST", "/api/v1/company-site/join-requests/a%2Fb%3Fc/reject", "{}"},
    };
    // One answer serves every call because just the requests are compared; for the join request
    // lists its data isn't a list, which reads as no rows.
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
    // A list where the data object belongs gives default settings, not an error.
    EXPECT_EQ(waitForTask(CompanySiteRepository().fetchSettings()), CompanySiteSettings{});
}

TEST_F(CompanySiteRepositoryTest, ReadsTheJoinRequestObjectsOfADataList) {
    backend.on("GET", u"/api/v1/company-site/join-requests"_s)
        .reply(200, R"({"data":[{"id":"r1","full_name":"Ali","status":"approved"},"junk",{"id":"r2"}]})")
        .reply(200, R"({"data":{"id":"r1"}})");
    const QList<MerchantJoinRequestRow> rows =
        waitForTask(CompanySiteRepository().fetchJoinRequests(std::nullopt, std::nullopt));
    // The text entry is skipped, so r2 moves up to index 1; the size is asserted first because
    // both rows are indexed below.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].status, u"approved"_s);
    EXPECT_EQ(rows[1].id, u"r2"_s);
    EXPECT_TRUE(waitForTask(CompanySiteRepository().fetchJoinRequests(std::nullopt, std::nullopt)).isEmpty());
}

TEST_F(CompanySiteRepositoryTest, UploadsTheLogoWithTheScopeAsAFormField) {
    backend.on("POST", u"/api/v1/company-site/logo"_s)
        .reply(200, R"({"data":{"name":"Fast","brand":{"logo_url":"/l.png"}}})")
        .reply(413, "Payload Too Large", "text/plain");
    // The escape ends after 89 because P is no hex digit, which makes six bytes in all.
    const QByteArray bytes("\x89PNG\r\n", 6);
    const CompanySiteSettings saved = waitForTask(CompanySiteRepository().uploadLogo(bytes, u"logo.png"_s, u"c9"_s));
    EXPECT_EQ(saved.logoUrl, u"/l.png"_s);
    const RecordedRequest& sent = backend.requests().last();
    ASSERT_EQ(sent.parts.size(), 2);
    EXPECT_EQ(sent.parts[0].name, "company_id");
    EXPECT_EQ(sent.parts[0].body, "c9");
    EXPECT_EQ(sent.parts[1].name, "file");
    EXPECT_EQ(sent.parts[1].fileName, u"logo.png"_s);
    EXPECT_EQ(sent.parts[1].body, bytes);

    // The catch is written out because the message matters too: it carries the status and not the
    // plain text the backend sent.
    try {
        waitForTask(CompanySiteRepository().uploadLogo(bytes, u"logo.png"_s));
        ADD_FAILURE() << "a 413 must fail";
    } catch (const StateError& error) {
        EXPECT_STREQ(error.what(), "logo upload failed: 413");
    }
    // The refused request is recorded as well, and without a company id the file is its one part.
    EXPECT_EQ(backend.requests().last().parts.size(), 1);
}
