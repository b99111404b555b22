/*
 * Gives the feedback screen tests their common ground: JSON builders for backend answers and a
 * fixture with a router, English texts and a default answer for the categories. Rows made by
 * `suggestionRow` go into an array for `boardPage`, or into a larger answer built by the test
 * itself.
 */
#pragma once

#include "features/branches/branch_screen_fixture.h"
#include "features/feedback/presentation/providers/feedback_providers.h"

namespace tarvo {

inline const QString feedbackBoardPath = u"/api/v1/feedback/suggestions"_s;

// A suggestion row of the backend; `extra` adds or replaces keys.
inline Json suggestionRow(const char* id, const char* extra = "{}") {
    Json row{{"id", id},
             {"title", std::string("Print labels in bulk ") + id},
             {"description", "Let us print every label of a runsheet at once"},
             {"status", "planned"},
             {"type", "feature_request"},
             {"section_slug", "shipments"},
             {"author_display_name", "Nour Hassan"},
             {"votes_count", 12},
             {"supporting_companies_count", 3},
             {"comments_count", 1},
             {"created_at", "2026-02-10T09:30:00"}};
    const Json extras = Json::parse(extra);
    // Replaces whole values at the top level and merges nothing inside them:
    // `{"status":"duplicate"}` changes the status and leaves the other ten keys alone.
    for (const auto& [key, value] : extras.items()) row[key] = value;
    return row;
}

// `rows` has to be a JSON array, even for a single row, because it becomes `items` as it is.
inline QByteArray boardPage(const Json& rows, int page = 1, bool hasMore = false) {
    return QByteArray::fromStdString(Json{{"data", {{"items", rows}, {"page", page}, {"has_more", hasMore}}}}.dump());
}

// The feedback pages over the fake backend, in English, with a router of blank feedback pages.
class FeedbackScreenTest : public BranchScreenTest {
protected:
    // The base set-up runs first, so it cannot overwrite the router, language and answer set here.
    void SetUp() override {
        BranchScreenTest::SetUp();
        router = std::make_shared<AppRouter>(RouterConfig{.routes = blankRoutes(
                                                              {"/feedback", "/feedback/suggestions/:id", "/feedback/new",
                                                               "/feedback/bug-report", "/feedback/roadmap",
                                                               "/feedback/changelog", "/admin/feedback"})});
        AppLocaleRegistry::update(u"en"_s);
        applyLanguageChange(Qt::LeftToRight);
        backend.on("GET", u"/api/v1/feedback/categories"_s).reply(200, R"({"data":[]})");
    }
    QString location() const { return router->currentLocation(); }
    // A failed ASSERT leaves only this helper; the calling test carries on after it.
    void openRouterAt(const QString& location) {
        router->go(location);
        ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == location; }));
    }
    int boardReads() const { return int(backend.requestsTo("GET", feedbackBoardPath).size()); }
};

}  // namespace tarvo
