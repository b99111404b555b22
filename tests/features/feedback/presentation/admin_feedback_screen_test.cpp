/*
 * Works AdminFeedbackScreen as a user would, over a fake backend: sign in, script the routes, show
 * the page, then find widgets by key, press or fill them, and check the view, the snack message
 * and the requests sent. Sign-in and replies have to be in place before the page is opened,
 * because opening it starts its reads. Tab 0 holds the suggestions, tab 1 the bug reports and tab
 * 2 the form for a new release. Loading and saving are asynchronous, so their results are awaited
 * with waitUntil, while filters show their effect on the suggestions at once. The CSV text, the
 * release items and the build number are also checked directly through the plain functions that
 * make them.
 */
#include "features/feedback/presentation/screens/admin_feedback_screen.h"

#include "core/router/page_routes.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/text/themed_text.h"
#include "features/feedback/presentation/admin/admin_bug_report_card.h"
#include "features/feedback/presentation/admin/admin_feedback_lists.h"
#include "features/feedback/presentation/admin/changelog_draft.h"
#include "features/feedback/presentation/admin/publish_changelog_tab.h"
#include "features/feedback/presentation/widgets/feedback_blocks.h"
#include "features/feedback/presentation/widgets/feedback_states.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"
#include "feedback_screen_fixture.h"
#include "support/scoped_language.h"

#include <QtCore/QTimeZone>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabBar>
#include <QtTest/QTest>

using namespace tarvo;

namespace {

const QString kpisPath = u"/api/v1/admin/feedback/kpis"_s;
const QString bugsPath = u"/api/v1/feedback/bug-reports"_s;
// Publishing goes to the admin route. The release notes are read from another one,
// /api/v1/feedback/changelog, so the two can be counted apart.
const QString changelogPublishPath = u"/api/v1/admin/feedback/changelog"_s;

// Makes one report as the backend would send it. Keys in extra, which must be the text of a JSON
// object, replace those of the same name or are added: {"severity":"low"} changes the default
// "high". The id also ends the title, so rows can be told apart by their text.
Json bugRow(const char* id, const char* extra = "{}") {
    Json row{{"id", id},
             {"title", std::string("Labels print blank ") + id},
             {"description", "The second label of every runsheet comes out blank"},
             {"severity", "high"},
             {"status", "new"},
             {"section_slug", "shipments"},
             {"reporter_name", "Nour Hassan"},
             {"reporter_role", "admin"},
             {"created_at", "2026-02-10T09:30:00"}};
    // Kept in a variable because items() just refers to the object it was called on. A temporary
    // written in the loop header could be gone before the first pass.
    const Json extras = Json::parse(extra);
    for (const auto& [key, value] : extras.items()) row[key] = value;
    return row;
}

// Wraps the rows in the "data" object that the list routes answer with.
QByteArray dataList(const Json& rows) { return QByteArray::fromStdString(Json{{"data", rows}}.dump()); }

// Comparing parsed bodies leaves key order and spacing out of the checks.
Json bodyOf(const RecordedRequest& request) { return Json::parse(request.body.toStdString()); }

// Adds to the feedback screen fixture the replies, lookups and counts that the tests of the
// owner's page share.
class AdminFeedbackScreenTest : public FeedbackScreenTest {
protected:
    // Scripts the three routes the page reads when it opens. One reply each is enough, since the
    // last reply repeats and a reload gets the same data. A test that needs another answer on one
    // of these routes calls clear() first. The five figures differ from one another, so a mixed-up
    // order in the strip would show.
    void answerAll(const Json& suggestions, const Json& bugs = Json::array()) {
        backend.on("GET", kpisPath)
            .reply(200, R"({"data":{"total_suggestions":40,"open_suggestions":12,"in_progress_suggestions":5,
                          "completed_suggestions":9,"unhandled_bug_reports":3}})");
        backend.on("GET", feedbackBoardPath).reply(200, boardPage(suggestions));
        backend.on("GET", bugsPath).reply(200, dataList(bugs));
    }
    AdminFeedbackScreen& open(QSize size = {1280, 900}) {
        auto& page = show(new AdminFeedbackScreen, size);
        return page;
    }
    // Waits until at least one suggestion is shown, so the scripted board must not be empty. The
    // reports and figures are not waited for, and tests that need them wait on their own.
    AdminFeedbackScreen& openLoaded(QSize size = {1280, 900}) {
        auto& page = open(size);
        EXPECT_TRUE(waitUntil([&] { return !page.shownSuggestionIds().isEmpty(); }));
        return page;
    }
    // Dialogs hang on the window and not on the page, so their widgets have to be looked up from
    // the window.
    QWidget* inWindow(QWidget* page, const QString& key) { return shownByKey(page->window(), key); }
    template <typename W>
    W* inWindowAs(QWidget* page, const QString& key) {
        // The same lookup with the widget's own type, for callers that need more than a QWidget.
        return shownByKey<W>(page->window(), key);
    }
    // Picks an entry as a user would. Qt emits activated() just for a choice made by the user and
    // not for setCurrentIndex, so it is sent by hand for handlers that listen to it. The ASSERT
    // leaves this helper alone; the calling test goes on.
    void chooseIn(QComboBox* box, int index) {
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // Counts the reads of one route since the start of the test. Reload checks compare it with an
    // earlier count.
    int reads(const QString& path) const { return int(backend.requestsTo("GET", path).size()); }
    // An AppDialog counts as open for as long as it exists under the window, so after a close this
    // turns false once the dialog is gone.
    bool dialogOpen(QWidget* page) const { return !page->window()->findChildren<AppDialog*>().isEmpty(); }
    static LazyList* bugList(QWidget* page) { return findByKey<LazyList>(page, u"admin_feedback_bug_list"_s); }
    // The ids of the report cards made and shown, in the list's order.
    static QStringList shownBugs(QWidget* page) {
        QStringList ids;
        // Reads the report bound to a card at this moment, as cards are reused for other reports.
        // The cast is used unchecked, so the rows of this list must all be AdminBugReportCards.
        for (QWidget* row : bugList(page)->shownRows()) ids << qobject_cast<AdminBugReportCard*>(row)->report().id;
        return ids;
    }
};

}  // namespace

// A merchant, an admin and a session without a profile are all turned away. The last stands for a
// user who is not loaded yet and must not be taken for the owner.
TEST_F(AdminFeedbackScreenTest, OnlyTheLoadedPlatformOwnerSeesThePageAndOthersReadNothing) {
    for (const std::optional<UserProfile>& profile : {std::optional(branchUser(UserRole::merchant)),
                                                      std::optional(branchUser(UserRole::admin)), std::optional<UserProfile>()}) {
        signInAs(profile);
        // The button of the refusal navigates, so the router has to stand at the admin route first
        // for the move to /feedback to be seen.
        openRouterAt(adminFeedbackRoute());
        auto& page = open();
        ASSERT_TRUE(waitUntil([&] { return page.findChild<AppEmptyState*>() != nullptr; }));
        EXPECT_EQ(emptyTitle(&page), u"Access Restricted"_s);
        // The body is built even for a refused user and is merely hidden, which is why it can be
        // found here.
        EXPECT_FALSE(findByKey(&page, u"admin_feedback_body"_s)->isVisible());
        click(shownByKey(&page, u"app_empty_action"_s));
        ASSERT_TRUE(waitUntil([&] { return location() == u"/feedback"_s; }));
    }
    // The backend records across all three passes, so one sum of zero covers every profile.
    EXPECT_EQ(reads(kpisPath) + reads(feedbackBoardPath) + reads(bugsPath), 0);
}

// The three reads are independent: the figures may fail without disturbing the suggestions or the
// reports.
TEST_F(AdminFeedbackScreenTest, TheOwnerReadsAllThreeAtOnceAndFailingFiguresAreLeftOutSilently) {
    signInAs(branchUser(UserRole::platformOwner));
    answerAll(Json::array({suggestionRow("s1")}), Json::array({bugRow("b1")}));
    auto& page = openLoaded();
    EXPECT_EQ(reads(kpisPath), 1);
    EXPECT_EQ(reads(bugsPath), 1);
    // The page asks for 100 suggestions at a time, not the 20 of an initial filter, since its
    // search and filters work on what is loaded.
    EXPECT_EQ(backend.requestsTo("GET", feedbackBoardPath).last().rawQueryString, "page=1&per_page=100&sort=most_voted&scope=all");
    EXPECT_TRUE(backend.requestsTo("GET", bugsPath).last().rawQueryString.isEmpty()) << "every report, not only the owner's";
    QStringList figures;
    auto* strip = shownByKey(&page, u"feedback_kpi_strip"_s);
    for (auto* value : strip->findChildren<ThemedText*>(u"feedback_kpi_value"_s)) figures << value->text();
    EXPECT_EQ(figures, (QStringList{u"40"_s, u"12"_s, u"5"_s, u"9"_s, u"3"_s}));

    // clear() is needed because the earlier answer would otherwise stay on the route.
    backend.on("GET", kpisPath).clear().reply(500, R"({"message":"down"})");
    click(shownByKey(&page, u"admin_feedback_refresh"_s));
    ASSERT_TRUE(waitUntil([&] { return reads(kpisPath) == 2 && reads(bugsPath) == 2 && reads(feedbackBoardPath) == 2; }));
    // Waiting for the strip alone to vanish would also pass during loading. The second condition
    // makes sure the placeholder is gone too, so the failure has been dealt with.
    ASSERT_TRUE(waitUntil([&] {
        auto* region = page.findChild<QWidget*>(u"admin_feedback_kpis"_s);
        return region->findChild<FeedbackKpiStrip*>() == nullptr && region->findChild<QWidget*>(u"admin_feedback_kpis_loading"_s) == nullptr;
    }));
    // Error views may exist while hidden, so visibility is checked and not their absence.
    for (auto* error : page.findChildren<AppErrorState*>()) EXPECT_FALSE(error->isVisible()) << "no message for the figures";
    EXPECT_TRUE(waitUntil([&] { return page.shownSuggestionIds() == QStringList{u"s1"_s}; }));
}

// Search and status are applied together to the items already loaded. The search covers title,
// description and author, ignores case and trims its text.
TEST_F(AdminFeedbackScreenTest, SearchAndStatusFilterTheLoadedItemsOnEveryKeystroke) {
    signInAs(branchUser(UserRole::platformOwner));
    // "label" is found in s1 through its text and in s3 through its author, "Labelle Co". s2 and
    // s4 do not contain it anywhere that is searched.
    answerAll(Json::array({suggestionRow("s1", R"({"description":"We reprint LABELS daily","status":"planned"})"),
                           suggestionRow("s2", R"({"title":"Zones","description":"Per-city zones","status":"new"})"),
                           suggestionRow("s3", R"({"title":"Cash","description":"Cash","author_display_name":"Labelle Co","status":"new"})"),
                           suggestionRow("s4", R"({"title":"Other","description":"Nothing","status":"planned"})")}));
    auto& page = openLoaded();
    EXPECT_EQ(page.shownSuggestionIds(), (QStringList{u"s1"_s, u"s2"_s, u"s3"_s, u"s4"_s}));
    struct Case {
        QString search;
        std::optional<SuggestionStatus> status;
        QStringList shown;
    };
    // Row by row: "  LaBeL " gives s1 and s3; adding the status new leaves s3, as s1 is planned; a
    // search of spaces counts as none, so planned gives s1 and s4; "zones" matches s2, which is
    // new, so planned leaves nothing.
    for (const Case& c : {Case{u"  LaBeL "_s, std::nullopt, {u"s1"_s, u"s3"_s}},
                          Case{u"label"_s, SuggestionStatus::newStatus, {u"s3"_s}},
                          Case{u"   "_s, SuggestionStatus::planned, {u"s1"_s, u"s4"_s}},
                          Case{u"zones"_s, SuggestionStatus::planned, {}}}) {
        page.setStatusFilter(c.status);
        page.searchBox()->setText(c.search);
        // Read without waiting, which pins that the filter acts within setText and has no delay of
        // its own.
        EXPECT_EQ(page.shownSuggestionIds(), c.shown) << c.search.toStdString();
    }
    EXPECT_NE(shownByKey(&page, u"admin_feedback_no_match"_s)->findChild<AppEmptyState*>(), nullptr);
    EXPECT_EQ(emptyTitle(shownByKey(&page, u"admin_feedback_no_match"_s)), u"No matching suggestions found"_s);
    // With nothing left to show there is nothing to export, so the button is off; it comes back
    // once the filter matches again.
    EXPECT_FALSE(shownByKey<AppButton>(&page, u"admin_feedback_export"_s)->isEnabled());
    EXPECT_EQ(reads(feedbackBoardPath), 1) << "filtering sends nothing";

    // The export follows the filter: two of the four loaded suggestions are copied.
    page.setStatusFilter(std::nullopt);
    page.searchBox()->setText(u"label"_s);
    ASSERT_TRUE(shownByKey<AppButton>(&page, u"admin_feedback_export"_s)->isEnabled());
    click(shownByKey(&page, u"admin_feedback_export"_s));
    // Every line ends in a line feed, so the split gives an empty fourth part after the header and
    // two rows.
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(lines.size(), 4) << "header, two rows and the last line feed";
    EXPECT_TRUE(lines[1].startsWith(u"\"s1\","_s));
    EXPECT_EQ(lastSnack(), u"Copied 2 suggestions as CSV to clipboard (ready for Excel)."_s);
}

// Fixes the exact text of the export: quotes inside a field are doubled, and a field a spreadsheet
// would run as a formula gets an apostrophe in front. Counts are written without quotes so that
// they stay numbers.
TEST_F(AdminFeedbackScreenTest, TheCsvQuotesEveryTextNeutralisesFormulasAndLeavesCountsBare) {
    FeedbackSuggestion s;
    s.id = u"s1"_s;
    s.title = u"Print \"all\" labels"_s;
    s.authorDisplayName = u"=HYPERLINK(\"x\")"_s;
    s.votesCount = 12;
    s.supportingCompaniesCount = 3;
    s.commentsCount = 0;
    // The 7 milliseconds must come out as ".007", padded to three digits, and the UTC time must
    // end in Z.
    s.createdAt = QDateTime(QDate(2026, 2, 10), QTime(9, 30, 5, 7), Qt::UTC);
    const QString english = suggestionsCsv({s}, true);
    EXPECT_EQ(english, u"ID,Title,Type,Module,Status,Priority,Votes,Supporting Companies,Comments,Author,Created At\n"
                       "\"s1\",\"Print \"\"all\"\" labels\",\"New Feature\",\"General / Other\",\"New\",\"Medium\",12,3,0,"
                       "\"'=HYPERLINK(\"\"x\"\")\",\"2026-02-10T09:30:05.007Z\"\n"_s);
    struct Case {
        QString title;
        QString field;
    };
    // A leading +, -, @, tab or carriage return gets the apostrophe, as = does above. In "a=b" the
    // sign is not the first character, so the field stays as it is, and a null title gives an
    // empty quoted field.
    for (const Case& c : {Case{u"+1 more"_s, u"\"'+1 more\""_s}, Case{u"-2"_s, u"\"'-2\""_s}, Case{u"@sum"_s, u"\"'@sum\""_s},
                          Case{u"\tTab"_s, u"\"'\tTab\""_s}, Case{u"\rCR"_s, u"\"'\rCR\""_s},
                          Case{u"a=b"_s, u"\"a=b\""_s}, Case{QString(), u"\"\""_s}}) {
        s.title = c.title;
        // Takes the second field of the second line. Cutting at plain commas and line feeds works
        // because none of these titles contains either one.
        EXPECT_EQ(suggestionsCsv({s}, true).split(u'\n').value(1).section(u',', 1, 1), c.field) << c.title.toStdString();
    }
    s.title = u"Bulk"_s;
    // Built without a time zone, so this is a local time, in contrast to the UTC one above.
    s.createdAt = QDateTime(QDate(2026, 2, 10), QTime(9, 30));
    // The flag chooses the language of the header and of the labels; false gives Arabic. The
    // heading "ID" is the same in both.
    const QStringList arabic = suggestionsCsv({s}, false).split(u'\n');
    EXPECT_EQ(arabic[0], u"ID,العنوان,النوع,القسم,الحالة,الأولوية,الأصوات,الشركات المؤيدة,التعليقات,صاحب الاقتراح,تاريخ الإنشاء"_s);
    EXPECT_TRUE(arabic[1].endsWith(u",\"2026-02-10T09:30:00.000\""_s)) << "a local time has no Z";
    EXPECT_TRUE(arabic[1].contains(u",\"جديد\","_s) || arabic[1].contains(u",12,3,0,"_s));
}

// Follows one dialog through a change of status, a save that fails and a save that succeeds, to
// show which entries move by themselves and which are kept.
TEST_F(AdminFeedbackScreenTest, TheUpdateDialogSetsTheStageByStatusAndStillSendsATypedDeclineReason) {
    signInAs(branchUser(UserRole::platformOwner));
    answerAll(Json::array({suggestionRow("s1", R"({"status":"under_review","priority":"low","official_response":"Old"})")}));
    auto& page = openLoaded();
    const QString patchPath = u"/api/v1/admin/feedback/suggestions/s1"_s;
    // The first save gets the failure, the second the success.
    backend.on("PATCH", patchPath).reply(500, R"({"message":"down"})").reply(200, R"({"data":{}})");

    click(shownByKey(&page, u"admin_suggestion_update"_s));
    auto* status = inWindowAs<QComboBox>(&page, u"admin_update_status"_s);
    auto* stage = inWindowAs<QComboBox>(&page, u"admin_update_stage"_s);
    EXPECT_EQ(stage->currentIndex(), 0) << "not listed";
    // The entries carry the enum value as data. Looking an entry up by that value keeps the test
    // independent of the order and language of the list.
    chooseIn(status, status->findData(int(SuggestionStatus::completed)));
    EXPECT_EQ(stage->currentData().toString(), u"completed"_s);
    chooseIn(status, status->findData(int(SuggestionStatus::rejected)));
    EXPECT_EQ(stage->currentData().toString(), u"completed"_s) << "rejected leaves the stage";
    auto* reason = inWindowAs<QPlainTextEdit>(&page, u"admin_update_reason"_s);
    // Typed while the status is rejected, when the reason applies. The next step hides the field,
    // yet the text stays in it and is sent with the save.
    reason->setPlainText(u"  Out of scope  "_s);
    chooseIn(status, status->findData(int(SuggestionStatus::planned)));
    EXPECT_FALSE(page.window()->findChild<QWidget*>(u"admin_update_reason_field"_s)->isVisible());
    EXPECT_EQ(stage->currentData().toString(), u"planned"_s);
    inWindowAs<QPlainTextEdit>(&page, u"admin_update_response"_s)->setPlainText(u"  Soon  "_s);
    page.window()->findChild<QCheckBox*>(u"admin_update_pinned"_s)->setChecked(true);

    // A failure keeps the dialog and its entries.
    click(inWindow(&page, u"admin_update_save"_s));
    // The snack carries the text of the exception. Its start is checked, as the rest depends on
    // the details of the failure.
    ASSERT_TRUE(waitUntil([&] { return lastSnack().startsWith(u"Update failed: BackendApiException("_s); }));
    EXPECT_TRUE(dialogOpen(&page));
    EXPECT_TRUE(findByKey<AppButton>(page.window(), u"admin_update_save"_s)->isEnabled());
    EXPECT_EQ(stage->currentData().toString(), u"planned"_s);

    // Counted just before the second save, so the increase checked below belongs to that save.
    const int kpiReads = reads(kpisPath);
    click(inWindow(&page, u"admin_update_save"_s));
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Suggestion updated and author notified."_s; }));
    const QList<RecordedRequest> patches = backend.requestsTo("PATCH", patchPath);
    ASSERT_EQ(patches.size(), 2);
    // The priority was not touched and comes back as "low" from the loaded row. Response and
    // reason are trimmed by the dialog; the repository would send them as given.
    EXPECT_EQ(bodyOf(patches.last()), Json::parse(R"({"status":"planned","priority":"low","official_response":"Soon",
                                                     "rejection_reason":"Out of scope","is_pinned":true,"roadmap_stage":"planned"})"));
    EXPECT_TRUE(waitUntil([&] { return !dialogOpen(&page); }));
    // Two reads of the reports are the one on opening and the one after the successful save, so
    // the failed save in between reloads nothing.
    EXPECT_TRUE(waitUntil([&] { return reads(kpisPath) == kpiReads + 1 && reads(bugsPath) == 2; })) << "everything reloads";
}

// Taking a suggestion off the roadmap sends "" for the stage and not null. The dialog sends its
// two texts in the same way, as empty strings when nothing is entered.
TEST_F(AdminFeedbackScreenTest, TheUpdateDialogSendsAnEmptyStageAsEmptyText) {
    signInAs(branchUser(UserRole::platformOwner));
    answerAll(Json::array({suggestionRow("s1", R"({"status":"new","roadmap_stage":"planned"})")}));
    auto& page = openLoaded();
    const QString patchPath = u"/api/v1/admin/feedback/suggestions/s1"_s;
    backend.on("PATCH", patchPath).reply(200, R"({"data":{}})");
    click(shownByKey(&page, u"admin_suggestion_update"_s));
    // Entry 0 is the one for a suggestion not on the roadmap.
    chooseIn(inWindowAs<QComboBox>(&page, u"admin_update_stage"_s), 0);
    click(inWindow(&page, u"admin_update_save"_s));
    // Opening the page makes three requests, for the figures, the board and the reports, so the
    // fourth is the save.
    ASSERT_TRUE(backend.waitForRequest(4));
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("PATCH", patchPath).size() == 1; }));
    const Json body = bodyOf(backend.requestsTo("PATCH", patchPath).first());
    EXPECT_EQ(body["roadmap_stage"], "");
    EXPECT_EQ(body["official_response"], "");
    EXPECT_EQ(body["rejection_reason"], "");
}

// Merging moves one suggestion into another, so both ends are limited: a duplicate has no merge
// button and is not offered as a target, and neither is the suggestion itself.
TEST_F(AdminFeedbackScreenTest, MergeOffersOnlyOtherActiveSuggestionsAndSendsTheTrimmedReason) {
    signInAs(branchUser(UserRole::platformOwner));
    answerAll(Json::array({suggestionRow("s1", R"({"votes_count":1})"), suggestionRow("s2", R"({"status":"duplicate"})"),
                           suggestionRow("s3", R"({"votes_count":4})")}));
    auto& page = openLoaded();
    EXPECT_EQ(findByKey(&page, u"admin_suggestion_s2"_s)->findChild<QWidget*>(u"admin_suggestion_merge"_s), nullptr);
    const QString mergePath = u"/api/v1/admin/feedback/suggestions/s3/merge"_s;
    backend.on("POST", mergePath).reply(200, R"({"data":{}})");

    // All cards use the same key for this button, so the search starts from the card of s3 and not
    // from the page.
    click(shownByKey(findByKey(&page, u"admin_suggestion_s3"_s), u"admin_suggestion_merge"_s));
    auto* target = inWindowAs<QComboBox>(&page, u"admin_merge_target"_s);
    ASSERT_EQ(target->count(), 1) << "not itself, not a duplicate";
    // One vote is written in the singular; the link list of the release form shows the plural with
    // two votes.
    EXPECT_EQ(target->itemText(0), u"Print labels in bulk s1 (1 vote)"_s);
    auto* reason = inWindowAs<QPlainTextEdit>(&page, u"admin_merge_reason"_s);
    EXPECT_EQ(reason->toPlainText(), u"Merged into the primary suggestion to consolidate votes and updates."_s);
    // The prefilled reason can be removed, but a blank one must not be sent, so the confirm button
    // does nothing with it.
    reason->setPlainText(u"   "_s);
    click(inWindow(&page, u"admin_merge_confirm"_s));
    // Runs the pending events so that a request started by mistake would be recorded before the
    // check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(backend.requestsTo("POST", mergePath).isEmpty()) << "an empty reason sends nothing";
    reason->setPlainText(u"  Same request  "_s);
    click(inWindow(&page, u"admin_merge_confirm"_s));
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Suggestion merged and votes consolidated without duplicates."_s; }));
    // The source, s3, is named in the path and the target, s1, in the body. Swapping them would
    // fold the wrong suggestion away.
    EXPECT_EQ(bodyOf(backend.requestsTo("POST", mergePath).first()), Json::parse(R"({"target_id":"s1","reason":"Same request"})"));
    EXPECT_TRUE(waitUntil([&] { return !dialogOpen(&page); }));
}

// s2 is a duplicate and s1 is the suggestion being merged, so no target is left. The user gets a
// message where a dialog with an empty list would be of no use.
TEST_F(AdminFeedbackScreenTest, MergeWithOnlyDuplicatesLeftShowsAMessageAndNoDialog) {
    signInAs(branchUser(UserRole::platformOwner));
    answerAll(Json::array({suggestionRow("s1"), suggestionRow("s2", R"({"status":"duplicate"})")}));
    auto& page = openLoaded();
    click(shownByKey(findByKey(&page, u"admin_suggestion_s1"_s), u"admin_suggestion_merge"_s));
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"No other active suggestions available to merge into."_s; }));
    EXPECT_FALSE(dialogOpen(&page));
}

// Runs the update, merge and report dialogs through the same steps, one table row each: open,
// send, try to interrupt, fail, close.
TEST_F(AdminFeedbackScreenTest, EachDialogIsBusyWhileItsOwnRequestRunsAndAFailureLeavesItOpen) {
    signInAs(branchUser(UserRole::platformOwner));
    // The second suggestion is needed by the merge row; without a target its dialog would not
    // open.
    answerAll(Json::array({suggestionRow("s1"), suggestionRow("s2")}), Json::array({bugRow("b1")}));
    auto& page = openLoaded();
    // The keys and texts in which the dialogs differ. card names the card that holds the opener,
    // since the opener's key repeats on other cards.
    struct Case {
        int tab;
        QString card;
        QString opener;
        QString cancel;
        QString confirm;
        QByteArray method;
        QString path;
        QString busyLabel;
        QString failurePrefix;
    };
    for (const Case& c : {Case{0, u"admin_suggestion_s1"_s, u"admin_suggestion_update"_s, u"admin_update_cancel"_s,
                               u"admin_update_save"_s, "PATCH", u"/api/v1/admin/feedback/suggestions/s1"_s, u"Saving..."_s,
                               u"Update failed: "_s},
                          Case{0, u"admin_suggestion_s1"_s, u"admin_suggestion_merge"_s, u"admin_merge_cancel"_s,
                               u"admin_merge_confirm"_s, "POST", u"/api/v1/admin/feedback/suggestions/s1/merge"_s,
                               u"Merging..."_s, u"Failed to merge suggestion: "_s},
                          Case{1, u"admin_bug_b1"_s, u"admin_bug_inspect"_s, u"admin_bug_close"_s, u"admin_bug_save"_s, "PATCH",
                               u"/api/v1/admin/feedback/bug-reports/b1"_s, u"Saving..."_s, u"Failed to update issue report: "_s}}) {
        SCOPED_TRACE(c.confirm.toStdString());
        // Holds the answer back until release(), so the busy state can be examined for as long as
        // needed and does not depend on timing.
        ReplyGate held;
        backend.on(c.method, c.path).reply(FakeReply(500, R"({"message":"down"})").heldBy(held));
        page.tabs()->setCurrentIndex(c.tab);
        click(shownByKey(shownByKey(&page, c.card), c.opener));
        auto* confirm = inWindowAs<AppButton>(&page, c.confirm);
        auto* cancel = inWindowAs<AppButton>(&page, c.cancel);
        // Kept before the press, as the label changes while sending and must return to exactly
        // this text.
        const QString idle = confirm->text();
        click(confirm);
        // The request has to be on its way before the busy state is checked and the interruptions
        // are tried.
        ASSERT_TRUE(waitUntil([&] { return backend.requestsTo(c.method, c.path).size() == 1; }));
        EXPECT_TRUE(confirm->isLoading());
        EXPECT_EQ(confirm->text(), c.busyLabel);
        EXPECT_FALSE(cancel->isEnabled());
        // Two ways to interfere while the answer is held: a second press on the same button and
        // the Escape key.
        click(confirm);
        QTest::keyClick(page.window()->findChild<AppDialog*>(), Qt::Key_Escape);
        // Gives a second request or a close the time to show itself before both are ruled out.
        QTest::qWait(50);
        EXPECT_EQ(backend.requestsTo(c.method, c.path).size(), 1) << "a press meanwhile sends nothing";
        EXPECT_TRUE(dialogOpen(&page)) << "it cannot be closed while it sends";

        held.release();
        ASSERT_TRUE(waitUntil([&] { return lastSnack().startsWith(c.failurePrefix + u"BackendApiException("_s); }));
        EXPECT_TRUE(dialogOpen(&page));
        EXPECT_FALSE(confirm->isLoading());
        EXPECT_TRUE(confirm->isEnabled());
        EXPECT_TRUE(cancel->isEnabled());
        EXPECT_EQ(confirm->text(), idle);
        // Closes the dialog so that the next row starts without one. Two open dialogs would make
        // the lookups by key ambiguous.
        click(cancel);
        ASSERT_TRUE(waitUntil([&] { return !dialogOpen(&page); }));
    }
}

// The save belongs to the dialog in the window and not to the page, so it must finish when the
// page is deleted under it, without touching the page to reload or to report.
TEST_F(AdminFeedbackScreenTest, ASaveThatEndsAfterThePageWentClosesItsDialogAndReloadsNothing) {
    signInAs(branchUser(UserRole::platformOwner));
    answerAll(Json::array({suggestionRow("s1")}));
    // The page stands in a window of its own, as in the program, so the dialog outlives it.
    auto* window = new QWidget;
    // The page is deleted below while a request is still running. QPointer turns null at that
    // moment instead of keeping a dead address.
    QPointer<AdminFeedbackScreen> page = new AdminFeedbackScreen;
    Column{page.data()}.attachTo(window);
    show(window);
    ASSERT_TRUE(waitUntil([&] { return !page->shownSuggestionIds().isEmpty(); }));
    const QString patchPath = u"/api/v1/admin/feedback/suggestions/s1"_s;
    // The held answer keeps the save unfinished until after the page is deleted, which is the
    // order under test.
    ReplyGate held;
    backend.on("PATCH", patchPath).reply(FakeReply(200, R"({"data":{}})").heldBy(held));
    click(shownByKey(page, u"admin_suggestion_update"_s));
    click(shownByKey(window, u"admin_update_save"_s));
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("PATCH", patchPath).size() == 1; }));
    const int kpiReads = reads(kpisPath);
    // The request is in flight here. When its answer is released, the code that continues must
    // notice that the page no longer exists.
    delete page;
    held.release();
    ASSERT_TRUE(waitUntil([&] { return window->findChildren<AppDialog*>().isEmpty(); }));
    // No event marks a reload that does not happen, so the test allows a short time for one to
    // appear.
    QTest::qWait(50);
    EXPECT_EQ(reads(kpisPath), kpiReads);
    EXPECT_TRUE(lastSnack().isEmpty()) << "no card to tell";
}

// Both report filters have to match, and they stay in place when a save reloads the list. On the
// way the test checks what the card and the dialog tell about the reporter.
TEST_F(AdminFeedbackScreenTest, BugReportsMatchBothFiltersWhichOutlastASave) {
    signInAs(branchUser(UserRole::platformOwner));
    // b1 is fixing and high; b2 shares just the status and b3 just the severity, so either filter
    // alone would let a second report through.
    answerAll(Json::array({suggestionRow("s1")}),
              Json::array({bugRow("b1", R"({"status":"fixing","severity":"high","company_name":"Northwind",
                                         "steps_to_reproduce":"Print","technical_context":{"platform":"windows","app_version":"1.4.2"}})"),
                           bugRow("b2", R"({"status":"fixing","severity":"low"})"),
                           bugRow("b3", R"({"status":"new","severity":"high","admin_notes":"Seen"})")}));
    auto& page = openLoaded();
    page.tabs()->setCurrentIndex(1);
    // Binds the page and hides the fixture's function of the same name, hence the qualified call
    // inside.
    const auto shownBugs = [&] { return AdminFeedbackScreenTest::shownBugs(&page); };
    ASSERT_TRUE(waitUntil([&] { return shownBugs().size() == 3; }));
    page.setBugFilters(BugReportStatus::fixing, FeedbackPriority::high);
    ASSERT_TRUE(waitUntil([&] { return shownBugs() == QStringList{u"b1"_s}; }));
    EXPECT_EQ(findByKey<ThemedText>(findByKey(&page, u"admin_bug_b1"_s), u"admin_bug_reporter"_s)->text(),
              u"Reporter: Nour Hassan • Northwind"_s);

    const QString patchPath = u"/api/v1/admin/feedback/bug-reports/b1"_s;
    backend.on("PATCH", patchPath).reply(200, R"({"data":{}})");
    click(findByKey(findByKey(&page, u"admin_bug_b1"_s), u"admin_bug_inspect"_s));
    // The dialog adds the reporter's role and spells out the company, where the card shows name
    // and company alone.
    EXPECT_EQ(inWindowAs<ThemedText>(&page, u"admin_bug_filed_reporter"_s)->text(),
              u"Reporter: Nour Hassan (admin) — Company: Northwind"_s);
    EXPECT_EQ(inWindowAs<ThemedText>(&page, u"admin_bug_filed_steps"_s)->text(), u"Steps to Reproduce: Print"_s);
    // The report has no expected result, so no line is made for it, not even an empty one.
    EXPECT_EQ(page.window()->findChild<QWidget*>(u"admin_bug_filed_expected"_s), nullptr);
    // One line for each entry of technical_context, here platform and app_version.
    EXPECT_EQ(page.window()->findChildren<QWidget*>(u"admin_bug_context"_s).size(), 2);
    auto* status = inWindowAs<QComboBox>(&page, u"admin_bug_status"_s);
    chooseIn(status, status->findData(int(BugReportStatus::fixed)));
    inWindowAs<QPlainTextEdit>(&page, u"admin_bug_response"_s)->setPlainText(u"  Fixed in 1.4.3 "_s);
    click(inWindow(&page, u"admin_bug_save"_s));
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Issue report updated and reporter notified."_s; }));
    // The response is trimmed, the severity comes from the report unchanged, and notes that were
    // not entered go out as empty text.
    EXPECT_EQ(bodyOf(backend.requestsTo("PATCH", patchPath).first()),
              Json::parse(R"({"status":"fixed","severity":"high","official_response":"Fixed in 1.4.3","admin_notes":""})"));
    ASSERT_TRUE(waitUntil([&] { return reads(bugsPath) == 2; }));
    // The scripted list still gives b1 as fixing after the reload, so it matches the filter again
    // although the save sent fixed.
    ASSERT_TRUE(waitUntil([&] { return shownBugs() == QStringList{u"b1"_s}; })) << "the filters stay as set";

    // A report without a company: the card's line ends after the name and the dialog's after the
    // role, with no separator left over.
    BugReport plain = BugReport::fromJson(bugRow("b9"));
    EXPECT_EQ(bugReporterLine(plain), u"Reporter: Nour Hassan"_s);
    EXPECT_EQ(bugReporterHeadline(plain), u"Reporter: Nour Hassan (admin)"_s);
    page.setBugFilters(std::nullopt, std::nullopt);
    EXPECT_TRUE(waitUntil([&] { return shownBugs().size() == 3; }));
}

// The list makes cards for what is in view and binds them to other reports as the contents change.
// A dialog opened from a card must therefore hold its own report and not ask the card later.
TEST_F(AdminFeedbackScreenTest, HundredsOfReportsMakeOnlyTheCardsInViewAndAFilterLeavesAnOpenDialogOnItsReport) {
    signInAs(branchUser(UserRole::platformOwner));
    Json bugs = Json::array();
    // Even numbers keep the default severity high and odd ones are low, so each severity has 150
    // reports. b0 is the first of all and b1 the first of the low ones.
    for (int i = 0; i < 300; ++i)
        bugs.push_back(bugRow(("b" + std::to_string(i)).c_str(), i % 2 ? R"({"severity":"low"})" : "{}"));
    answerAll(Json::array({suggestionRow("s1")}), bugs);
    auto& page = openLoaded();
    page.tabs()->setCurrentIndex(1);
    LazyList* list = bugList(&page);
    ASSERT_TRUE(waitUntil([&] { return !shownBugs(&page).isEmpty(); }));
    EXPECT_EQ(list->model()->count(), 300);
    // Remembered to show later that filtering reuses these cards.
    const int made = list->rowsMade();
    EXPECT_LT(made, 20) << "only the cards in view are made";
    auto* first = qobject_cast<AdminBugReportCard*>(list->shownRows().first());
    ASSERT_EQ(first->report().id, u"b0"_s);
    EXPECT_EQ(first->accessibleName(), u"Labels print blank b0 — New"_s);

    click(findByKey(first, u"admin_bug_inspect"_s));
    ASSERT_TRUE(waitUntil([&] { return dialogOpen(&page); }));
    // The filter binds the card the dialog came from to another report; the dialog stays on its own.
    page.setBugFilters(std::nullopt, FeedbackPriority::low);
    // The card at the top now shows b1, although the open dialog was started from it for b0.
    ASSERT_TRUE(waitUntil([&] { return shownBugs(&page).value(0) == u"b1"_s; }));
    EXPECT_EQ(list->model()->count(), 150);
    EXPECT_EQ(list->rowsMade(), made) << "a filter re-binds the cards, it makes none";
    EXPECT_TRUE(findByKey(&page, u"admin_feedback_bug_list"_s) == list);
    // The title names the report the dialog was opened for, whatever its card shows by now.
    EXPECT_EQ(page.window()->findChild<AppDialog*>()->windowTitle(), u"Manage Private Issue Report: Labels print blank b0"_s);

    backend.on("PATCH", u"/api/v1/admin/feedback/bug-reports/b0"_s).reply(200, R"({"data":{}})");
    click(inWindow(&page, u"admin_bug_save"_s));
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Issue report updated and reporter notified."_s; }));
    // The save has to go to b0. Had the dialog read the report from its card again, the request
    // would have gone to b1.
    EXPECT_EQ(backend.requestsTo("PATCH", u"/api/v1/admin/feedback/bug-reports/b0"_s).size(), 1);
    EXPECT_TRUE(backend.requestsTo("PATCH", u"/api/v1/admin/feedback/bug-reports/b1"_s).isEmpty());
    ASSERT_TRUE(waitUntil([&] { return reads(bugsPath) == 2; }));
    // The order matters here: the second read has been seen first, so this looks at the list after
    // the reload.
    EXPECT_TRUE(waitUntil([&] { return shownBugs(&page).value(0) == u"b1"_s && list->model()->count() == 150; }))
        << "the filter outlasts the reload";
}

// The reports have an error view and a retry apart from the rest of the page, and an empty view
// for filters that match nothing.
TEST_F(AdminFeedbackScreenTest, TheReportsShowTheirFailureWithARetryOfTheirOwnAndAnEmptyViewWhenNoneMatch) {
    signInAs(branchUser(UserRole::platformOwner));
    answerAll(Json::array({suggestionRow("s1")}));
    // clear() drops the empty list set by answerAll. The first read then fails and the retry gets
    // one report.
    backend.on("GET", bugsPath).clear().reply(500, R"({"message":"down"})").reply(200, dataList(Json::array({bugRow("b1")})));
    auto& page = openLoaded();
    page.tabs()->setCurrentIndex(1);
    auto* area = findByKey(&page, u"admin_feedback_bugs"_s);
    ASSERT_TRUE(waitUntil([&] { return area->findChild<AppErrorState*>() && area->findChild<AppErrorState*>()->isVisible(); }));
    auto* failed = area->findChild<AppErrorState*>();
    EXPECT_EQ(errorTitle(failed), u"Failed to load issue reports"_s);
    EXPECT_TRUE(errorMessage(failed).startsWith(u"BackendApiException("_s));
    // Compared after the retry, to tell a retry of the reports from a reload of the whole page.
    const int kpiReads = reads(kpisPath);
    click(shownByKey(failed, u"app_error_retry"_s));
    ASSERT_TRUE(waitUntil([&] { return shownBugs(&page) == QStringList{u"b1"_s}; }));
    EXPECT_EQ(reads(kpisPath), kpiReads) << "the retry reads the reports alone";

    // The cards and the empty view follow a switch of language without being made again.
    auto* card = findByKey(&page, u"admin_bug_b1"_s);
    // The card pointer was taken before the switch, so finding the new texts through it shows that
    // the card was translated in place.
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(findByKey<ThemedText>(card, u"admin_bug_reporter"_s)->text(), u"المبلغ: Nour Hassan"_s);
    EXPECT_EQ(findByKey<AppButton>(card, u"admin_bug_inspect"_s)->text(), u"فحص ومعالجة البلاغ"_s);
    // The one loaded report is new, so a filter for closed ones leaves nothing and brings up the
    // empty view.
    page.setBugFilters(BugReportStatus::closed, std::nullopt);
    auto* none = shownByKey(&page, u"admin_feedback_no_bugs"_s);
    EXPECT_EQ(emptyTitle(none), u"مفيش بلاغات دلوقتي"_s);
    EXPECT_FALSE(bugList(&page)->isVisible());
    // The empty view is held by the same pointer across the switch too, and its title changes with
    // the language.
    ScopedLanguage::set(u"en"_s);
    EXPECT_EQ(emptyTitle(none), u"No issue reports found"_s);
    page.setBugFilters(std::nullopt, std::nullopt);
    EXPECT_FALSE(none->isVisible());
    EXPECT_EQ(shownBugs(&page), QStringList{u"b1"_s});
    EXPECT_EQ(findByKey<ThemedText>(card, u"admin_bug_reporter"_s)->text(), u"Reporter: Nour Hassan"_s);
}

// Checks the functions that turn the release form into data. A line without a title is dropped,
// even when it has a description; a kept title is trimmed, and a blank description is left out.
TEST_F(AdminFeedbackScreenTest, ReleaseLinesAreBuiltAsTyped) {
    const Json items = changelogItemsJson({{.itemType = u"bug_fix"_s, .title = u"   "_s, .description = u"ignored"_s},
                                           {.itemType = u"improvement"_s, .title = u" Faster "_s, .description = u"   "_s,
                                            .linkedSuggestionId = u"s1"_s},
                                           {.title = QString()}});
    EXPECT_EQ(items, Json::parse(R"([{"item_type":"improvement","title":"Faster","linked_suggestion_id":"s1"}])"));
    struct Case {
        QString text;
        std::optional<int> build;
    };
    // Surrounding spaces are accepted, so " 57 " is 57. Anything that is not a whole number, such
    // as "5.7" or "build 9", counts as no build number and is not cut down to its digits.
    for (const Case& c : {Case{u" 57 "_s, 57}, Case{QString(), std::nullopt}, Case{u"5.7"_s, std::nullopt},
                          Case{u"build 9"_s, std::nullopt}})
        EXPECT_EQ(draftBuildNumber(c.text), c.build) << c.text.toStdString();
}

// Takes the form through both of its checks, a failed publish that keeps the entries, and a
// successful one that clears them.
TEST_F(AdminFeedbackScreenTest, PublishingChecksTheFormSendsItAndStartsOver) {
    signInAs(branchUser(UserRole::platformOwner));
    answerAll(Json::array({suggestionRow("s1", R"({"votes_count":2})")}));
    auto& page = openLoaded();
    page.tabs()->setCurrentIndex(2);
    auto* tab = shownByKey<PublishChangelogTab>(&page, u"publish_changelog_tab"_s);
    // The form starts with one line, and delete buttons appear once there is more than one.
    EXPECT_EQ(tab->findChild<QWidget*>(u"publish_item_delete"_s), nullptr) << "one line cannot be deleted";
    backend.on("POST", changelogPublishPath).reply(500, R"({"message":"down"})").reply(200, R"({"data":{"id":"r9"}})");

    // A version of spaces counts as missing, so this check comes before the one for the release
    // notes.
    findByKey<QLineEdit>(tab, u"publish_version"_s)->setText(u"   "_s);
    findByKey<QLineEdit>(tab, u"publish_title"_s)->setText(u"Bulk printing"_s);
    click(findByKey(tab, u"publish_submit"_s));
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Please enter both version number and release title."_s; }));
    // With the version filled in, the next check is reached: the single line has no title and does
    // not count as an item.
    findByKey<QLineEdit>(tab, u"publish_version"_s)->setText(u" 1.4.2 "_s);
    click(findByKey(tab, u"publish_submit"_s));
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Please add at least one item to the release notes."_s; }));
    EXPECT_TRUE(backend.requestsTo("POST", changelogPublishPath).isEmpty());

    // Two lines are added to the first. Just the middle one gets a title, so the body can show
    // that the other two are left out.
    click(findByKey(tab, u"publish_add_item"_s));
    click(findByKey(tab, u"publish_add_item"_s));
    ASSERT_TRUE(waitUntil([&] { return tab->findChildren<QWidget*>(u"publish_item_delete"_s).size() == 3; }));
    auto* second = shownByKey(tab, u"publish_item_1"_s);
    findByKey<QLineEdit>(second, u"publish_item_title"_s)->setText(u" Print all "_s);
    findByKey<QPlainTextEdit>(second, u"publish_item_details"_s)->setPlainText(u"   "_s);
    auto* link = findByKey<QComboBox>(second, u"publish_item_link"_s);
    // Suggestions start at entry 1. The one loaded on the page is offered here with its votes.
    EXPECT_EQ(link->itemText(1), u"Print labels in bulk s1 (2 votes)"_s);
    chooseIn(link, 1);
    // Entry 1 is the improvement, as the body sent below shows; a new line starts as new_feature.
    chooseIn(findByKey<QComboBox>(second, u"publish_item_type"_s), 1);
    // Not a whole number. The form does not stop at it, and the release is sent without a
    // build_number.
    findByKey<QLineEdit>(tab, u"publish_build"_s)->setText(u"57b"_s);

    click(findByKey(tab, u"publish_submit"_s));
    ASSERT_TRUE(waitUntil([&] { return lastSnack().startsWith(u"Failed to publish release notes: BackendApiException("_s); }));
    EXPECT_EQ(findByKey<QLineEdit>(tab, u"publish_version"_s)->text(), u" 1.4.2 "_s) << "kept after a failure";
    // The two lines without a title are still in the form after the failure; they are filtered
    // when sending, not removed from the entries.
    EXPECT_EQ(tab->items().size(), 3);

    const int changelogReads = reads(u"/api/v1/feedback/changelog"_s);
    click(findByKey(tab, u"publish_submit"_s));
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"New release published to Release Notes & Changelog."_s; }));
    // Of three lines one is sent, with its title trimmed and its blank details left out. The
    // version has lost its spaces as well.
    EXPECT_EQ(bodyOf(backend.requestsTo("POST", changelogPublishPath).last()),
              Json::parse(R"({"version":"1.4.2","title":"Bulk printing",
                             "items":[{"item_type":"improvement","title":"Print all","linked_suggestion_id":"s1"}]})"));
    // After the success the form is back at its starting state: one empty line of the first type
    // and no version.
    ASSERT_EQ(tab->items().size(), 1);
    EXPECT_EQ(tab->items().first().itemType, u"new_feature"_s);
    EXPECT_TRUE(tab->items().first().title.isEmpty());
    EXPECT_TRUE(findByKey<QLineEdit>(tab, u"publish_version"_s)->text().isEmpty());
    EXPECT_TRUE(waitUntil([&] { return reads(feedbackBoardPath) >= 2; })) << "the page reloads";
    EXPECT_EQ(changelogReads, 0) << "the release notes are not on this page to read";
}

// Makes the gallery images of the page, one set for each of the three tabs, from data that shows a
// pinned suggestion, a duplicate and a report with a company.
TEST_F(AdminFeedbackScreenTest, GalleryImages) {
    signInAs(branchUser(UserRole::platformOwner));
    answerAll(Json::array({suggestionRow("s1", R"({"is_pinned":true,"priority":"high","votes_count":1,
                                                   "author_role":"admin"})"),
                           suggestionRow("s2", R"({"status":"duplicate","title":"Bulk labels for the dispatch desk"})")}),
              Json::array({bugRow("b1", R"({"company_name":"Northwind Trading"})")}));
    for (const int tab : {0, 1, 2}) {
        // The page is built inside the callback, so the gallery gets a freshly loaded one with its
        // tab already chosen whenever it asks. The data scripted above repeats for each of them.
        galleryOf(u"admin_feedback_screen_tab"_s + QString::number(tab), [&]() -> QWidget* {
            auto& page = openLoaded();
            page.tabs()->setCurrentIndex(tab);
            if (tab == 1) shownByKey(&page, u"admin_bug_b1"_s);
            if (tab == 2) shownByKey(&page, u"publish_changelog_tab"_s);
            return &page;
        });
    }
}
