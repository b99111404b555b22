/*
 * Checks which training viewing links are accepted, how the lesson catalogue is read and how a
 * viewing session is opened. The link rule is first tested alone against a fixed site address,
 * then through openSession, where the host to match is that of the backend in use. Catalogue
 * answers and session answers come from a fake backend, and the requests sent are checked as well.
 * Malformed content must end in FormatError, while a refused request must end in
 * BackendApiException.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/format_error.h"
#include "features/public_site/data/repositories/training_repository.h"
#include "features/public_site/data/services/training_viewing_link.h"
#include "framework/async/wait_for_task.h"
#include "support/auth_fixture.h"
#include "support/http/single_request_check.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

using TrainingRepositoryTest = AuthTest;

}  // namespace

TEST(TrainingViewingLink, AcceptsOnlyHttpsLinksUnderTheOpenPathOfTheSiteHost) {
    const struct {
        const char* name;
        QString link;
        bool accepted;
    } cases[] = {
        {"the site host and path", u"https://tarvo.app/api/v1/training/open/abc?sig=1"_s, true},
        {"the host in upper case", u"https://TARVO.App/api/v1/training/open/abc"_s, true},
        {"plain http", u"http://tarvo.app/api/v1/training/open/abc"_s, false},
        {"another host", u"https://evil.example/api/v1/training/open/abc"_s, false},
        {"a host that only ends like the site", u"https://eviltarvo.app/api/v1/training/open/abc"_s, false},
        {"the site as user name of another host", u"https://tarvo.app@evil.example/api/v1/training/open/x"_s, false},
        {"another path", u"https://tarvo.app/api/v1/training/catalog"_s, false},
        {"the path's start without its slash", u"https://tarvo.app/api/v1/training/openx"_s, false},
        {"a longer segment name", u"https://tarvo.app/api/v1/training/opened/abc"_s, false},
        {"the path without its /api/v1", u"https://tarvo.app/training/open/abc"_s, false},
        {"a host that only ends with the backend's host", u"https://api.tarvo.app.evil.example/api/v1/training/open/a"_s, false},
        {"a sub-domain of the backend's host", u"https://cdn.tarvo.app/api/v1/training/open/abc"_s, false},
        {"dot segments leaving the path", u"https://tarvo.app/api/v1/training/open/../../admin"_s, false},
        {"no link", QString(), false},
        {"not a link", u"javascript:alert(1)"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(acceptedTrainingViewingLink(c.link, u"https://tarvo.app"_s).has_value(), c.accepted) << c.name;
}

TEST_F(TrainingRepositoryTest, ReadsTheCatalogueInOrder) {
    backend.on("GET", u"/api/v1/training/catalog"_s)
        .reply(200, R"({"data":[{"number":2,"title":"ب","category":"البداية","durationSeconds":61,"updateNote":"x"},
                                "skip",{"number":1.5,"title":"أ","durationSeconds":60,"updateNote":null}]})");
    const QList<TrainingLesson> lessons = waitForTask(TrainingRepository().fetchCatalog());
    // Three entries are sent and two are expected: the text "skip" is left out and the order of
    // the others is kept.
    ASSERT_EQ(lessons.size(), 2);
    EXPECT_EQ(lessons[0].number, 2);
    EXPECT_EQ(lessons[0].category, u"البداية"_s);
    EXPECT_TRUE(lessons[0].hasUpdateNote);
    // A number of 1.5 is not a whole lesson number, so it reads as none, but the lesson itself
    // stays in the list.
    EXPECT_EQ(lessons[1].number, std::nullopt);
    EXPECT_EQ(lessons[1].durationSeconds, 60);
    // A null note counts as no note, while the text "x" in the first lesson counts as one.
    EXPECT_FALSE(lessons[1].hasUpdateNote);
    expectSingleRequest(backend, {.method = "GET", .rawPath = "/api/v1/training/catalog", .rawQuery = {}, .body = {}});
}

TEST_F(TrainingRepositoryTest, ACatalogueThatIsNoListFails) {
    // An object, a null and a missing data field must each fail, so that a broken answer is not
    // taken for an empty catalogue.
    for (const char* answer : {R"({"data":{"number":1}})", R"({"data":null})", R"({})"}) {
        backendForCase().on("GET", u"/api/v1/training/catalog"_s).reply(200, answer);
        EXPECT_THROW(waitForTask(TrainingRepository().fetchCatalog()), FormatError) << answer;
    }
}

TEST_F(TrainingRepositoryTest, ASessionPostsTheLessonAndChecksTheLink) {
    const struct {
        const char* name;
        // The backend answers 200 in these cases, so a failure comes from the check of the link,
        // not from the status.
        const char* answer;
        bool opens;
    } cases[] = {
        {"an accepted link", R"({"data":{"url":"https://127.0.0.1/api/v1/training/open/t1"}})", true},
        {"the public site's host is not the backend's", R"({"data":{"url":"https://tarvo.app/api/v1/training/open/t1"}})",
         false},
        {"a link on another host", R"({"data":{"url":"https://cdn.example/api/v1/training/open/t1"}})", false},
        {"no link", R"({"data":{}})", false},
        {"a link that is no text", R"({"data":{"url":5}})", false},
    };
    for (const auto& c : cases) {
        FakeBackend& caseBackend = backendForCase();
        caseBackend.on("POST", u"/api/v1/training/session"_s).reply(200, c.answer);
        std::optional<QUrl> opened;
        try {
            // Just FormatError is caught below; another exception leaves the test body and fails
            // the test.
            opened = waitForTask(TrainingRepository().openSession(7));
        } catch (const FormatError& error) {
            // A foreign host, a missing link and a link of the wrong type must give the same
            // message.
            EXPECT_STREQ(error.what(), "Invalid viewing link") << c.name;
        }
        EXPECT_EQ(opened.has_value(), c.opens) << c.name;
        // The lesson 7 must be posted once even when the link is then refused.
        expectSingleRequest(caseBackend,
                            {.method = "POST", .rawPath = "/api/v1/training/session", .rawQuery = {}, .body = R"({"lesson":7})"});
    }
    // A 401 must keep its own error type and not turn into the invalid link error.
    backendForCase().on("POST", u"/api/v1/training/session"_s).reply(401, R"({"message":"no"})");
    EXPECT_THROW(waitForTask(TrainingRepository().openSession(1)), BackendApiException);
}
