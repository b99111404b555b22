/*
 * Checks the roadmap and changelog screens by showing them over the fake backend and reading their
 * widgets by key. The roadmap tests follow one answer into columns, counts and cards, then into a
 * pushed details page. The changelog tests add a scripted update check, whose result decides
 * between a snack and the update dialog, banner and header button. Update results are set before
 * the check runs, and the backend's answers before the screen is shown.
 */
#include "features/feedback/presentation/screens/changelog_screen.h"
#include "features/feedback/presentation/screens/roadmap_screen.h"

#include "core/presentation/update_dialog.h"
#include "core/router/page_routes.h"
#include "core/providers/app_update_notifier.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/text/themed_text.h"
#include "features/feedback/presentation/releases/changelog_entry_card.h"
#include "features/feedback/presentation/widgets/feedback_pill.h"
#include "features/feedback/presentation/widgets/feedback_texts.h"
#include "feedback_screen_fixture.h"
#include "framework/async/launch.h"
#include "support/scoped_language.h"

#include <stdexcept>

using namespace tarvo;

namespace {

const QString roadmapPath = u"/api/v1/feedback/roadmap"_s;
const QString changelogPath = u"/api/v1/feedback/changelog"_s;

// The key must exist under `root`, since the result is used without a null check.
QString pillText(QWidget* root, const QString& key) { return findByKey<FeedbackPill>(root, key)->label(); }

// Adds a scripted update check to the feedback fixture. The check reads `updateFails` and
// `updateResult` through `this` each time it runs, so a test can change them after signing in and
// the next check sees the new values.
class RoadmapChangelogTest : public FeedbackScreenTest {
protected:
    // The update check answers with `updateResult`, or fails while `updateFails`.
    std::vector<ProviderOverride> updateCheck() {
        return {appUpdateProvider.overrideWith([this] {
            return std::make_unique<AppUpdateNotifier>([this]() -> QCoro::Task<AppUpdateInfo> {
                // Counted ahead of the failure, so a check that fails is counted too.
                ++checks;
                // Thrown inside a coroutine, so the error is kept in the task and reaches whoever
                // awaits it, not the code that creates the task.
                if (updateFails) throw std::runtime_error("the release list could not be read");
                AppUpdateInfo result = updateResult;  // a copy: the member itself would be moved from
                co_return result;
            });
        })};
    }
    // Both versions are filled in and equal. The "nothing known" case further down leaves them
    // unset and must not be told it has the latest version.
    static AppUpdateInfo upToDate() {
        AppUpdateInfo info;
        info.latestVersion = u"1.4.2"_s;
        info.currentVersion = u"1.4.2"_s;
        return info;
    }
    // The version and notes come back word for word in the button and banner texts that the tests
    // compare.
    static AppUpdateInfo available() {
        AppUpdateInfo info;
        info.updateAvailable = true;
        info.latestVersion = u"1.5.0"_s;
        info.notes = u"Bulk label printing"_s;
        info.downloadUrl = u"https://example.com/setup.exe"_s;
        return info;
    }
    // Waits until no dialog is showing, because `isShowing` is not tied to one dialog: a later
    // wait for the next dialog would otherwise be met by the old one.
    void closeUpdateDialog(QWidget* page) {
        for (AppDialog* dialog : page->window()->findChildren<AppDialog*>()) dialog->dismiss();
        ASSERT_TRUE(waitUntil([] { return !UpdateDialog::isShowing(); }));
    }

    int checks = 0;
    bool updateFails = false;
    AppUpdateInfo updateResult = upToDate();
};

}  // namespace

TEST_F(RoadmapChangelogTest, TextsMadeFromCounts) {
    struct Case {
        const char* language;
        int votes;
        QString text;
    };
    // English uses the singular for 1 alone, so 0 and 2 both take "votes". Arabic keeps one noun
    // for 1 and 2.
    for (const Case& c : {Case{"en", 0, u"0 votes"_s}, Case{"en", 1, u"1 vote"_s}, Case{"en", 2, u"2 votes"_s},
                          Case{"ar", 1, u"1 صوت"_s}, Case{"ar", 2, u"2 صوت"_s}}) {
        ScopedLanguage language(QString::fromLatin1(c.language));
        EXPECT_EQ(voteCountText(c.votes), c.text) << c.language << c.votes;
    }
    // Holds English for the remaining checks, whatever language the loop used last.
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(suggestionWithVotes(u"Bulk print"_s, 1), u"Bulk print (1 vote)"_s);
    // Month and day are padded to two digits and the time is dropped: 7 March at 23:59 stays
    // 2025/03/07.
    EXPECT_EQ(releaseDateText(QDateTime(QDate(2025, 1, 5), QTime(10, 0))), u"2025/01/05"_s);
    EXPECT_EQ(releaseDateText(QDateTime(QDate(2025, 3, 7), QTime(23, 59))), u"2025/03/07"_s);
}

TEST_F(RoadmapChangelogTest, AMissingStageIsAnEmptyColumnAndTheOrderFollowsTheWidth) {
    signInAs(branchUser(UserRole::merchant));
    // The answer has no `completed` key at all, while p1 has a response of spaces only and i2
    // lacks both a comment count and a response. These gaps drive the checks below.
    backend.on("GET", roadmapPath)
        .reply(200, R"({"data":{"planned":[{"id":"p1","title":"Bulk print","votes_count":1,"comments_count":0,
                        "official_response":"   "}],
                        "in_progress":[{"id":"i1","title":"Cash reminders","votes_count":2,"comments_count":3,
                        "official_response":"Shipping next week"},{"id":"i2","title":"Zones","votes_count":0}]}})");
    struct Case {
        int width;
        QStringList order;
    };
    // At 800 wide the work in progress comes first; at 1280 the columns run planned, in progress,
    // completed. The width at which the order changes is not pinned down here.
    for (const Case& c : {Case{800, {u"in_progress"_s, u"planned"_s, u"completed"_s}},
                          Case{1280, {u"planned"_s, u"in_progress"_s, u"completed"_s}}}) {
        auto& page = show(new RoadmapScreen, {c.width, 900});
        ASSERT_TRUE(waitUntil([&] { return page.columnOrder() == c.order; })) << c.width;
        QWidget* completed = shownByKey(&page, u"roadmap_column_completed"_s);
        // The missing stage still gets its column, with the empty text and a count of 0.
        EXPECT_EQ(findByKey<ThemedText>(completed, u"roadmap_column_empty"_s)->text(), u"No items in this stage yet"_s);
        EXPECT_EQ(pillText(completed, u"roadmap_column_count"_s), u"0"_s);
        EXPECT_EQ(pillText(shownByKey(&page, u"roadmap_column_in_progress"_s), u"roadmap_column_count"_s), u"2"_s);
        QStringList figures;
        // The figures keep the order planned, in progress, completed at both widths, even where
        // the columns are reordered: one planned item, two in progress, none completed.
        for (auto* value : findByKey(&page, u"roadmap_kpis"_s)->findChildren<ThemedText*>(u"feedback_kpi_value"_s))
            figures << value->text();
        EXPECT_EQ(figures, (QStringList{u"1"_s, u"2"_s, u"0"_s}));
    }
    // The router has to stand on the roadmap before the card is clicked, so that the pushed
    // details page makes exactly two pages.
    openRouterAt(roadmapRoute());
    // The loop's own `page` is out of scope; `page_` holds the screen shown last, the one 1280
    // wide.
    auto& page = *static_cast<RoadmapScreen*>(page_.get());
    QWidget* planned = findByKey(&page, u"roadmap_card_p1"_s);
    EXPECT_EQ(pillText(planned, u"roadmap_card_votes"_s), u"1 vote"_s);
    EXPECT_EQ(planned->findChild<QWidget*>(u"roadmap_card_response"_s), nullptr) << "a blank response shows no box";
    EXPECT_EQ(planned->findChild<QWidget*>(u"roadmap_card_comments"_s), nullptr) << "no comments, no counter";
    QWidget* busy = findByKey(&page, u"roadmap_card_i1"_s);
    EXPECT_NE(busy->findChild<QWidget*>(u"roadmap_card_response"_s), nullptr);
    EXPECT_EQ(findByKey<ThemedText>(busy, u"roadmap_card_comments"_s)->text(), u"3"_s);
    // A vote count of zero still shows its pill, unlike a comment count of zero, which hides the
    // counter.
    EXPECT_EQ(pillText(findByKey(&page, u"roadmap_card_i2"_s), u"roadmap_card_votes"_s), u"0 votes"_s);

    click(findByKey(&page, u"roadmap_card_i1"_s));
    ASSERT_TRUE(waitUntil([&] { return location() == u"/feedback/suggestions/i1"_s; }));
    EXPECT_EQ(router->pages().size(), 2) << "pushed on top, so back returns";
}

TEST_F(RoadmapChangelogTest, AFailedLoadShowsItsTextAndRetriesThatLoad) {
    signInAs(branchUser(UserRole::merchant));
    // The replies are used in order: the first load gets the 500, the retry gets the 200.
    backend.on("GET", roadmapPath).reply(500, R"({"message":"down"})").reply(200, R"({"data":{"planned":[]}})");
    auto& page = show(new RoadmapScreen);
    ASSERT_TRUE(waitUntil([&] { return page.findChild<AppErrorState*>() != nullptr; }));
    EXPECT_EQ(errorTitle(&page), u"Failed to load product roadmap"_s);
    // Only the start is compared, which leaves the details that follow the exception's name open.
    EXPECT_TRUE(errorMessage(&page).startsWith(u"BackendApiException("_s)) << errorMessage(&page).toStdString();
    click(shownByKey(&page, u"app_error_retry"_s));
    // Three columns stand even though the answer names only `planned`, and that with an empty
    // list.
    ASSERT_TRUE(waitUntil([&] { return page.columnOrder().size() == 3; }));
    // Exactly two reads: the failed one and the one started by the retry button.
    EXPECT_EQ(backend.requestsTo("GET", roadmapPath).size(), 2);
}

TEST_F(RoadmapChangelogTest, ReleaseCardsShowTheirPillsMarksAndLinks) {
    signInAs(branchUser(UserRole::merchant), updateCheck());
    // Each item covers one link case: s1 has a title to name, s2 has an id but an empty title, and
    // the third has an empty id and so gets no link. The summary and the last description hold
    // only spaces and must count as missing.
    backend.on("GET", changelogPath)
        .reply(200, R"({"data":[{"version":"1.4.2","build_number":57,"title":"Bulk printing","summary":"  ",
                        "release_date":"2025-01-05T10:00:00","items":[
                        {"item_type":"new_feature","title":"Print all","linked_suggestion_id":"s1","linked_suggestion_title":"Bulk print"},
                        {"item_type":"security","title":"Sessions","linked_suggestion_id":"s2","linked_suggestion_title":""},
                        {"item_type":"bug_fix","title":"Labels","description":"   ","linked_suggestion_id":""}]},
                        {"version":"1.4.1","title":"Fixes","items":[]}]})");
    auto& page = show(new ChangelogScreen);
    QWidget* first = shownByKey(&page, u"changelog_entry_1.4.2"_s);
    EXPECT_EQ(pillText(first, u"changelog_version"_s), u"Release v1.4.2"_s);
    EXPECT_EQ(pillText(first, u"changelog_build"_s), u"Build #57"_s);
    EXPECT_EQ(findByKey<ThemedText>(first, u"changelog_date"_s)->text(), u"2025/01/05"_s);
    EXPECT_EQ(first->findChild<QWidget*>(u"changelog_summary"_s), nullptr);
    QStringList types, links;
    // The labels are gathered in the order the widgets are found, which has to match the order of
    // the items in the answer.
    for (auto* pill : first->findChildren<FeedbackPill*>(u"changelog_item_type"_s)) types << pill->label();
    for (auto* link : first->findChildren<ThemedText*>(u"changelog_item_link_text"_s)) links << link->text();
    // The `security` item is labelled "Update"; its colour and icon are checked separately below.
    EXPECT_EQ(types, (QStringList{u"New Feature"_s, u"Update"_s, u"Bug Fix"_s}));
    // Two links for three items: s1 is named by its title, s2 falls back to the general text.
    EXPECT_EQ(links, (QStringList{u"Linked suggestion: Bulk print"_s, u"View linked suggestion"_s}));
    EXPECT_EQ(first->findChildren<QWidget*>(u"changelog_item_description"_s).size(), 0);
    EXPECT_EQ(changelogItemColour(u"security"_s), 0xFF0EA5E9u);
    EXPECT_EQ(changelogItemIcon(u"security"_s), u"check_circle"_s);
    QWidget* second = shownByKey(&page, u"changelog_entry_1.4.1"_s);
    // Release 1.4.1 came without a build number, so it shows no build pill.
    EXPECT_EQ(second->findChild<QWidget*>(u"changelog_build"_s), nullptr);

    // Index 1 is the link to s2, the one without a title: it must still lead to its suggestion.
    // `value` gives null instead of asserting when the list is too short.
    click(first->findChildren<QWidget*>(u"changelog_item_link"_s).value(1));
    ASSERT_TRUE(waitUntil([&] { return location() == u"/feedback/suggestions/s2"_s; }));
}

TEST_F(RoadmapChangelogTest, NoReleasesShowTheEmptyView) {
    signInAs(branchUser(UserRole::merchant), updateCheck());
    backend.on("GET", changelogPath).reply(200, R"({"data":[]})");
    auto& page = show(new ChangelogScreen);
    ASSERT_TRUE(waitUntil([&] { return page.findChild<AppEmptyState*>() != nullptr; }));
    EXPECT_EQ(emptyTitle(&page), u"No releases published yet"_s);
}

TEST_F(RoadmapChangelogTest, TheCheckSaysLatestOnlyAfterASuccessfulCheck) {
    struct Case {
        const char* name;
        bool fails;
        AppUpdateInfo result;
        QString snack;
    };
    AppUpdateInfo unknown;  // nothing to compare: not a confirmation
    // The last case does not throw, yet it has to give the same snack as the failed one: a check
    // that learned no version confirms nothing.
    for (const Case& c : {Case{"up to date", false, upToDate(), u"You are running the latest version of Tarvo."_s},
                          Case{"failed", true, upToDate(), u"Could not check for updates. Please try again later."_s},
                          Case{"nothing known", false, unknown, u"Could not check for updates. Please try again later."_s}}) {
        SCOPED_TRACE(c.name);
        // Set before the click, since the check reads these members when it runs.
        updateFails = c.fails;
        updateResult = c.result;
        // Without the reset the second pass would count to 2, and the wait for exactly one check
        // would run out.
        checks = 0;
        signInAs(branchUser(UserRole::merchant), updateCheck());
        backend.on("GET", changelogPath).reply(200, R"({"data":[]})");
        auto& page = show(new ChangelogScreen);
        click(shownByKey(&page, u"changelog_check"_s));
        // Waits for three things that need not happen together: the check ran, the screen is no
        // longer checking, and a snack is up.
        ASSERT_TRUE(waitUntil([&] { return checks == 1 && !page.isChecking() && !lastSnack().isEmpty(); }));
        // Compares only the beginning, so text after the sentence does not matter.
        EXPECT_TRUE(lastSnack().startsWith(c.snack)) << lastSnack().toStdString();
        // None of the three outcomes may offer an update, neither by dialog nor by banner nor by
        // header button.
        EXPECT_FALSE(UpdateDialog::isShowing());
        EXPECT_EQ(page.findChild<QWidget*>(u"changelog_banner"_s), nullptr);
        EXPECT_EQ(page.findChild<QWidget*>(u"changelog_update_now"_s), nullptr);
    }
}

TEST_F(RoadmapChangelogTest, AnAvailableUpdateIsOfferedByTheCheckTheHeaderAndTheBanner) {
    updateResult = available();
    signInAs(branchUser(UserRole::merchant), updateCheck());
    backend.on("GET", changelogPath).reply(200, R"({"data":[]})");
    auto& page = show(new ChangelogScreen);
    EXPECT_EQ(page.findChild<QWidget*>(u"changelog_banner"_s), nullptr) << "nothing offered before a check";
    click(shownByKey(&page, u"changelog_check"_s));
    ASSERT_TRUE(waitUntil([] { return UpdateDialog::isShowing(); }));
    // The header button and the banner are read after the dialog is closed: dismissing it must not
    // withdraw the offer.
    closeUpdateDialog(&page);
    EXPECT_EQ(findByKey<AppButton>(&page, u"changelog_update_now"_s)->text(), u"Update Now (v1.5.0)"_s);
    EXPECT_EQ(findByKey<ThemedText>(&page, u"changelog_banner_text"_s)->text(),
              u"A new Tarvo release (v1.5.0) is ready to install."_s);
    EXPECT_EQ(findByKey<ThemedText>(&page, u"changelog_banner_notes"_s)->text(), u"Bulk label printing"_s);
    // Each button has to open the dialog by itself, so the dialog is closed between the two
    // clicks.
    for (const char* key : {"changelog_update_now", "changelog_banner_update"}) {
        click(shownByKey(&page, QString::fromLatin1(key)));
        ASSERT_TRUE(waitUntil([] { return UpdateDialog::isShowing(); })) << key;
        closeUpdateDialog(&page);
    }
}

TEST_F(RoadmapChangelogTest, GalleryImages) {
    signInAs(branchUser(UserRole::merchant), updateCheck());
    backend.on("GET", roadmapPath)
        .reply(200, R"({"data":{"planned":[{"id":"p1","title":"Print every label of a runsheet at once","type":"feature_request",
                        "description":"Dispatchers print four hundred labels every morning","votes_count":1,
                        "supporting_companies_count":3,"comments_count":2,"official_response":"Planned for the spring release"}],
                        "in_progress":[{"id":"i1","title":"Courier cash reminders","type":"improvement","votes_count":12}]}})");
    backend.on("GET", changelogPath)
        .reply(200, R"({"data":[{"version":"1.4.2","build_number":57,"title":"Bulk label printing",
                        "summary":"Dispatch desks print a whole runsheet at once","release_date":"2025-03-07T10:00:00",
                        "items":[{"item_type":"new_feature","title":"Print all labels","description":"From the dispatch desk",
                        "linked_suggestion_id":"p1","linked_suggestion_title":"Print every label"},
                        {"item_type":"bug_fix","title":"Arabic addresses are no longer cut"}]}]})");
    galleryOf(u"feedback_roadmap_screen"_s, [&]() -> QWidget* {
        auto& page = show(new RoadmapScreen, {1280, 900});
        // Looking for a loaded column first keeps the loading state out of the image.
        shownByKey(&page, u"roadmap_column_completed"_s);
        return &page;
    });
    // Has to be set before the refresh below, which is what reads it.
    updateResult = available();
    galleryOf(u"feedback_changelog_screen"_s, [&]() -> QWidget* {
        auto& page = show(new ChangelogScreen, {1100, 900});
        // The container is passed as an argument and not captured. The lambda is a temporary that
        // is gone once this statement ends, and a coroutine resumed later would find its captures
        // destroyed; arguments live in the coroutine's own frame.
        launch([](ProviderContainer& container) -> QCoro::Task<> {
            co_await container.read(appUpdateProvider.notifier()).refresh();
        }(root()),
               "Checking for updates");
        // The banner depends on the check having answered, so finding it means the refresh is
        // through before the image is taken.
        shownByKey(&page, u"changelog_banner"_s);
        shownByKey(&page, u"changelog_entry_1.4.2"_s);
        return &page;
    });
}
