/*
 * Checks the follow-up screen, where an account picks one of its branches, sees its counters and
 * opens a filtered list of its shipments. The summary is read on each visit and each refresh,
 * while the list is read only once it is shown and then again when the branch, status or search
 * changes. Most tests therefore judge the screen by the exact queries and the number of requests
 * the backend recorded. The pause before a search is sent is driven by hand through searchWait,
 * and open brings the screen to the point where the summary is loaded and the list still hidden.
 */
#include "core/models/shipment_status_label.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/followup/followup_screen.h"
#include "features/branches/presentation/providers/employee_followup_actions.h"
#include "features/branches/presentation/providers/employee_followup_providers.h"
#include "framework/async/launch.h"
#include "support/manual_wait.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

// Counters are copied onto the row as they are, and one left out is missing from the answer, not
// sent as zero.
Json summaryRow(qint64 hubId, const char* name, Json counters = Json::object()) {
    Json row{{"hub_id", hubId}, {"hub_name", name}};
    for (const auto& [key, value] : counters.items()) row[key] = value;
    return row;
}

// Nasr comes first and is therefore the branch chosen on opening. It has no issues counter and
// Dokki lacks several, so the zero shown for a missing counter is tested too.
Json twoBranches() {
    return Json::array({summaryRow(4, "Nasr",
                                   {{"sent_pending", 3},
                                    {"received_in_open", 2},
                                    {"missing_open", 1},
                                    {"damaged_open", 0},
                                    {"custody_active", 9}}),
                        summaryRow(5, "Dokki", {{"sent_pending", 7}, {"issues", 2}})});
}

// The two endpoints wrap their rows differently: the summary under data, the shipments under rows.
QByteArray summaryAnswer(const Json& rows) { return QByteArray::fromStdString(Json{{"data", rows}}.dump()); }
QByteArray shipmentsAnswer(const Json& rows) { return QByteArray::fromStdString(Json{{"rows", rows}}.dump()); }

class FollowupScreenTest : public BranchScreenTest {
protected:
    // Stands in for the pause between typing and reading. It ends when a test calls elapse(), so
    // no test depends on real time.
    ManualWait searchWait;

    void SetUp() override {
        BranchScreenTest::SetUp();
        // Blank pages stand behind both routes, so opening a shipment can be judged by the
        // router's location and page stack without building the details screen.
        router = std::make_shared<AppRouter>(RouterConfig{.routes = blankRoutes({"/follow-up", "/shipments/:id"})});
        backend.on("GET", "/api/v1/followup/shipments").reply(200, shipmentsAnswer(Json::array()));
    }
    FollowupScreen& open(const Json& summary = twoBranches(), UserProfile profile = branchUser(UserRole::operation)) {
        // clear() lets each open in a test bring its own summary; the list's reply from SetUp is
        // left in place.
        backend.on("GET", "/api/v1/followup/summary").clear().reply(200, summaryAnswer(summary));
        signInAs(profile);
        // The follow-up page must be on the router's stack before a card is clicked, or the
        // details would have nothing to open on top of.
        router->go(u"/follow-up"_s);
        auto& screen = show(new FollowupScreen(searchWait.make()), {1100, 900});
        EXPECT_TRUE(waitUntil([&] { return !root().read(followupSummaryProvider).isLoading(); }));
        // The summary has loaded; this runs the events still waiting, so that the widgets show it
        // before the test looks.
        QCoreApplication::processEvents();
        return screen;
    }
    // Gives the queries as sent, undecoded and in order of sending, so the tests also fix the
    // order of the parameters.
    QStringList listQueries() const {
        QStringList queries;
        for (const RecordedRequest& request : backend.requestsTo("GET", u"/api/v1/followup/shipments"_s))
            queries << QString::fromLatin1(request.rawQueryString);
        return queries;
    }
    // Waits for the list reads to reach `count` and gives the last one's query.
    QString awaitListRead(qsizetype count) const {
        // The wait accepts more reads than expected and the check below does not, so an extra read
        // fails with the whole list of queries printed instead of passing unseen.
        EXPECT_TRUE(waitUntil([&] { return listQueries().size() >= count; }));
        const QStringList queries = listQueries();
        EXPECT_EQ(queries.size(), count) << queries.join(u" | "_s).toStdString();
        // last() must not be called on an empty list, which is what a wait without a single read
        // leaves.
        return queries.isEmpty() ? QString() : queries.last();
    }
    QString text(const QString& key) const { return findByKey<ThemedText>(page_.get(), key)->text(); }
    QString metric(const char* key) const {
        // The value's key is the same in each counter card, so the card is found first and the
        // value looked up inside it.
        auto* card = findByKey<QWidget>(page_.get(), u"followup-metric-"_s + QString::fromLatin1(key));
        return findByKey<ThemedText>(card, u"app_stat_card_value"_s)->text();
    }
    AppButton* chip(qint64 hubId) const {
        return findByKey<AppButton>(page_.get(), u"followup-branch-"_s + QString::number(hubId));
    }
    QWidget* filters() const { return findByKey<QWidget>(page_.get(), u"followup-filters"_s); }
    // The refresh key, as the page's shortcut receives it.
    void pressRefresh() const {
        for (QShortcut* shortcut : page_->findChildren<QShortcut*>())
            if (shortcut->key() == QKeySequence(QKeySequence::Refresh)) emit shortcut->activated();
    }
};

}  // namespace

TEST_F(FollowupScreenTest, AnAccountWithoutBranchesSeesTheEmptyViewAndNoListIsRead) {
    const struct {
        const char* name;
        UserRole role;
    } cases[] = {{"operation", UserRole::operation}, {"hub manager", UserRole::hubManager}, {"admin", UserRole::admin}};
    ScopedLanguage english(u"en"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(Json::array(), branchUser(c.role));
        QWidget* empty = shownByKey(page_.get(), u"async_empty"_s);
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(emptyTitle(empty), u"No Assigned Branches for Follow-up"_s);
        EXPECT_EQ(emptyMessage(empty),
                  u"No branches have been assigned to this account for follow-up. Contact company "
                  u"management to assign branches."_s);
        EXPECT_TRUE(page_->findChildren<QWidget*>(u"followup-metrics"_s).isEmpty());
    }
    // One summary per visit and not a single list read: an account with branches reads its list only on demand.
    open();
    click(findByKey<QWidget>(page_.get(), u"followup-list-toggle"_s));
    // The count runs from the start of the test, so exactly one read here also proves that the
    // three visits without branches read no list.
    EXPECT_EQ(awaitListRead(1), u"hub_id=4&limit=200"_s);
    // Three visits in the loop and the one after it make four.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/followup/summary"_s).size(), 4);
}

TEST_F(FollowupScreenTest, TheFirstBranchShowsItsCountersAndEachChoiceReadsItsOwnList) {
    ScopedLanguage english(u"en"_s);
    FollowupScreen& screen = open();
    EXPECT_EQ(text(u"followup-branches-title"_s), u"Assigned Branches"_s);
    // No chip was clicked: the first branch in the summary is chosen by itself.
    EXPECT_TRUE(chip(4)->isChecked());
    EXPECT_FALSE(chip(5)->isChecked());
    const struct {
        const char* key;
        const char* value;
    } nasr[] = {{"sent_pending", "3"}, {"received_in_open", "2"}, {"missing_open", "1"},
                {"damaged_open", "0"}, {"custody_active", "9"},   {"issues", "0"}};
    for (const auto& m : nasr) {
        SCOPED_TRACE(m.key);
        EXPECT_EQ(metric(m.key), QString::fromLatin1(m.value));
    }
    EXPECT_EQ(text(u"followup-list-title"_s), u"Nasr Shipments"_s);
    EXPECT_EQ(findByKey<AppButton>(&screen, u"followup-list-toggle"_s)->text(), u"Show All"_s);
    EXPECT_FALSE(filters()->isVisible());

    // The steps run in order and each starts from the state the one before it left, so moving one
    // changes the queries expected after it.
    const struct {
        const char* step;
        std::function<void()> act;
        const char* query;  // the new read's query, or none when the step reads nothing
        qint64 checkedChip;
    } steps[] = {
        {"show the list", [&] { click(&screen, u"followup-list-toggle"_s); }, "hub_id=4&limit=200", 4},
        {"one status", [&] { screen.statusFilter()->setCurrentIndex(14); }, "hub_id=4&limit=200&statuses=lost", 4},
        {"another branch keeps the status", [&] { click(chip(5)); }, "hub_id=5&limit=200&statuses=lost", 5},
        {"all statuses send none", [&] { screen.statusFilter()->setCurrentIndex(0); }, "hub_id=5&limit=200", 5},
        {"hide the list", [&] { click(&screen, u"followup-list-toggle"_s); }, nullptr, 5},
        {"show it again", [&] { click(&screen, u"followup-list-toggle"_s); }, "hub_id=5&limit=200", 5},
    };
    qsizetype reads = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        QCoreApplication::processEvents();
        // The expected number rises only on steps that read, so it ends at 5 for the six steps. A
        // read on hiding would make the next step's count one too high.
        if (s.query) EXPECT_EQ(awaitListRead(++reads), QString::fromLatin1(s.query));
        EXPECT_TRUE(chip(s.checkedChip)->isChecked());
    }
    EXPECT_EQ(listQueries().size(), reads) << "hiding the list read nothing";
    EXPECT_EQ(text(u"followup-list-title"_s), u"Dokki Shipments"_s);
    EXPECT_EQ(metric("sent_pending"), u"7"_s);
    EXPECT_EQ(metric("issues"), u"2"_s);
    EXPECT_EQ(findByKey<AppButton>(&screen, u"followup-list-toggle"_s)->text(), u"Hide List"_s);
    EXPECT_TRUE(filters()->isVisible());
}

TEST_F(FollowupScreenTest, TheStatusChoiceOffersAllThenTheFifteenStatusesInTheirLanguage) {
    ScopedLanguage english(u"en"_s);
    FollowupScreen& screen = open();
    QComboBox* statuses = screen.statusFilter();
    ASSERT_EQ(statuses->count(), 16);
    EXPECT_EQ(statuses->itemText(0), u"All Statuses"_s);
    // The entry's data holds the status as the server spells it, which is what the query sends,
    // while its text follows the language.
    EXPECT_EQ(statuses->itemData(1).toString(), u"created"_s);
    EXPECT_EQ(statuses->itemData(15).toString(), u"damaged"_s);
    EXPECT_LE(statuses->maximumWidth(), 240);
    const QString english15 = statuses->itemText(14);
    // The language changes while the screen is open, so the entries and the title must be written
    // anew without a new screen.
    ScopedLanguage arabic(u"ar"_s);
    EXPECT_EQ(statuses->itemText(0), u"كل الحالات"_s);
    // Only a change of wording is asked for here, not a certain label.
    EXPECT_NE(statuses->itemText(14), english15);
    // The words around it change, but the branch name comes from the server and stays as it is.
    EXPECT_EQ(text(u"followup-list-title"_s), u"شحنات Nasr"_s);
}

TEST_F(FollowupScreenTest, QuickTypingSendsOneReadAfterThePauseAndOtherChoicesTakeTheTextAtOnce) {
    FollowupScreen& screen = open();
    click(&screen, u"followup-list-toggle"_s);
    EXPECT_EQ(awaitListRead(1), u"hub_id=4&limit=200"_s);

    // Typing adds to the field here, so it holds a, then ab, then abc.
    for (const char* typed : {"a", "b", "c"}) typeText(screen.searchField(), QString::fromLatin1(typed));
    EXPECT_TRUE(searchWait.running());
    EXPECT_EQ(searchWait.restarts(), 3) << "each keystroke starts the pause afresh";
    searchWait.elapse();
    // The second read carries abc and the total is exactly 2, so neither a nor ab was sent.
    EXPECT_EQ(awaitListRead(2), u"hub_id=4&limit=200&q=abc"_s) << "the keystrokes before sent nothing";

    typeText(screen.searchField(), u"   "_s, Typing::replace);
    searchWait.elapse();
    // Going from abc to blanks changes the search, so a read is due, but without the q parameter.
    EXPECT_EQ(awaitListRead(3), u"hub_id=4&limit=200"_s) << "a search of spaces sends no q";

    typeText(screen.searchField(), u" Mona "_s, Typing::replace);
    // The pause for Mona is still running when the status changes. The read goes out at once with
    // both, the name trimmed of its spaces.
    screen.statusFilter()->setCurrentIndex(10);
    EXPECT_EQ(awaitListRead(4), u"hub_id=4&limit=200&statuses=delivered&q=Mona"_s);
    searchWait.elapse();
    // A needless read after the pause would go out while these events run, and the exact count of
    // 5 after the next click would then show it.
    QCoreApplication::processEvents();
    click(chip(5));
    EXPECT_EQ(awaitListRead(5), u"hub_id=5&limit=200&statuses=delivered&q=Mona"_s)
        << "the pause that ended on the same key read nothing more";
}

TEST_F(FollowupScreenTest, EachShipmentCardShowsItsRowAndOpensItsDetailsOnTop) {
    // The first row has each field and an id with a slash in it. The second has only a numeric id
    // and a created_at that is a number, to show what a card makes of missing and unusable values.
    backend.on("GET", "/api/v1/followup/shipments")
        .clear()
        .reply(200, shipmentsAnswer(Json::array({Json{{"id", "a/b"},
                                                      {"tracking_number", "TRK-1"},
                                                      {"customer_name", "Mona"},
                                                      {"customer_phone", "0100"},
                                                      {"city", "Giza"},
                                                      {"in_transit_manifest_number", "MF-9"},
                                                      {"status", "in_warehouse"},
                                                      {"created_at", "2024-03-05T12:00:00"}},
                                                 Json{{"id", 7}, {"created_at", 5}}})));
    ScopedLanguage english(u"en"_s);
    FollowupScreen& screen = open();
    click(&screen, u"followup-list-toggle"_s);
    QWidget* first = shownByKey(page_.get(), u"followup-shipment-a/b"_s);
    QWidget* bare = shownByKey(page_.get(), u"followup-shipment-7"_s);
    ASSERT_TRUE(first && bare);
    const struct {
        QWidget* card;
        const char* key;
        const char* shown;
    } cases[] = {
        {first, "followup-shipment-tracking", "TRK-1"},
        {first, "followup-shipment-customer", "Mona — 0100 — Giza"},
        {first, "followup-shipment-transit", "In transit: MF-9"},
        {first, "followup-shipment-created", "2024/03/05"},
        {bare, "followup-shipment-tracking", ""},
        {bare, "followup-shipment-customer", " —  — "},
        {bare, "followup-shipment-created", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(findByKey<ThemedText>(c.card, QString::fromLatin1(c.key))->text(), QString::fromUtf8(c.shown));
    }
    // Without a manifest number the transit line is not made at all, whereas the other texts are
    // there but empty.
    EXPECT_TRUE(bare->findChildren<QWidget*>(u"followup-shipment-transit"_s).isEmpty());
    EXPECT_EQ(findByKey<AppStatusChip>(first, u"followup-shipment-status"_s)->label(),
              ShipmentStatusLabel::forAnyValue(u"in_warehouse"_s, true));

    click(first);
    // Unencoded, a/b would be two segments and would not fit the route /shipments/:id.
    EXPECT_EQ(router->currentLocation(), u"/shipments/a%2Fb"_s) << "the id is one path segment";
    EXPECT_EQ(router->pages().size(), 2) << "the details open on top, so going back returns here";
}

TEST_F(FollowupScreenTest, AFailedSummaryOffersARetryAndAFailedListKeepsTheChoicesUsable) {
    // The first summary read fails and the retry takes the second reply. open is not used here,
    // since it would clear both.
    backend.on("GET", "/api/v1/followup/summary")
        .reply(500, R"({"message":"down"})")
        .reply(200, summaryAnswer(twoBranches()));
    ScopedLanguage english(u"en"_s);
    signInAs(branchUser(UserRole::operation));
    show(new FollowupScreen(searchWait.make()));
    QWidget* error = shownByKey(page_.get(), u"async_error"_s);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(errorTitle(error), u"Unable to load data"_s);
    EXPECT_FALSE(errorMessage(error).isEmpty());
    click(error, u"app_error_retry"_s);
    ASSERT_NE(shownByKey(page_.get(), u"followup-branch-4"_s), nullptr);

    // The failing reply has to be in place before the click, because showing the list is what
    // sends the read.
    backend.on("GET", "/api/v1/followup/shipments").clear().reply(500, R"({"message":"down"})");
    click(page_.get(), u"followup-list-toggle"_s);
    QWidget* listError = shownByKey(page_.get(), u"followup-list-error"_s);
    ASSERT_NE(listError, nullptr);
    EXPECT_EQ(errorTitle(listError), u"Unable to load data"_s);
    EXPECT_FALSE(findByKey<QWidget>(listError, u"app_error_retry"_s)->isVisible()) << "the list offers no retry";
    // Choosing another branch is a way to have the list read again after a failure. The failed
    // read was the first, so this one is the second.
    click(chip(5));
    EXPECT_EQ(awaitListRead(2), u"hub_id=5&limit=200"_s);
}

TEST_F(FollowupScreenTest, ARefreshWithoutTheChosenBranchTakesTheFirstAndKeepsTheShownList) {
    ScopedLanguage english(u"en"_s);
    open();
    // The second branch is chosen so that keeping the choice can be told apart from falling back
    // to the first.
    click(chip(5));
    ASSERT_TRUE(chip(5)->isChecked());
    click(page_.get(), u"followup-list-toggle"_s);
    EXPECT_EQ(awaitListRead(1), u"hub_id=5&limit=200"_s);

    backend.on("GET", "/api/v1/followup/summary")
        .clear()
        .reply(200, summaryAnswer(Json::array({summaryRow(4, "Nasr"), summaryRow(5, "Dokki", {{"sent_pending", 8}})})));
    pressRefresh();
    // Both conditions are needed: before the refresh starts nothing is loading, and once the
    // request is recorded its answer may still be on the way.
    ASSERT_TRUE(waitUntil([&] {
        return backend.requestsTo("GET", u"/api/v1/followup/summary"_s).size() == 2 &&
               !root().read(followupSummaryProvider).isLoading();
    }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(chip(5)->isChecked()) << "the chosen branch is still there";
    EXPECT_EQ(metric("sent_pending"), u"8"_s);
    EXPECT_EQ(listQueries().size(), 1) << "a refresh reads the summary, not the list";

    // Branch 5 is gone and 6 now stands before 4, so the choice must fall on 6, the first in the
    // new answer, and not on the branch that was first before.
    backend.on("GET", "/api/v1/followup/summary")
        .clear()
        .reply(200, summaryAnswer(Json::array({summaryRow(6, "Maadi"), summaryRow(4, "Nasr")})));
    pressRefresh();
    ASSERT_TRUE(waitUntil([&] { return page_->findChild<AppButton*>(u"followup-branch-6"_s) != nullptr; }));
    EXPECT_TRUE(chip(6)->isChecked());
    EXPECT_EQ(text(u"followup-list-title"_s), u"Maadi Shipments"_s);
    // The list was open, so it stays open and is read for the new branch, though nobody clicked.
    EXPECT_EQ(awaitListRead(2), u"hub_id=6&limit=200"_s);
}

TEST_F(FollowupScreenTest, EachVisitReadsTheSummaryAndTheListAgain) {
    open();
    click(page_.get(), u"followup-list-toggle"_s);
    EXPECT_EQ(awaitListRead(1), u"hub_id=4&limit=200"_s);
    // Destroying the page ends the first visit, while the sign-in and its providers' scope stay,
    // so a summary kept from that visit would be noticed below.
    page_.reset();
    show(new FollowupScreen(searchWait.make()));
    // The second visit calls show and not open, which would sign in again and replace the
    // summary's reply.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/followup/summary"_s).size() == 2; }));
    ASSERT_NE(shownByKey(page_.get(), u"followup-branch-4"_s), nullptr);
    EXPECT_FALSE(filters()->isVisible()) << "a new visit starts with the list hidden";
    click(page_.get(), u"followup-list-toggle"_s);
    // The query equals that of the first visit and is still sent again, so the earlier list was
    // not reused.
    EXPECT_EQ(awaitListRead(2), u"hub_id=4&limit=200"_s);
}

TEST_F(FollowupScreenTest, AFailedFollowUpSaveShowsARedSnackbar) {
    backend.on("PUT", "/api/v1/followup/assignments/p1").reply(403, R"({"message":"no"})");
    ScopedLanguage english(u"en"_s);
    open();
    // The action is called through its provider, without the form that would normally start it.
    // The container is passed as a parameter, since a capture would not outlive the temporary
    // lambda while the coroutine waits.
    launch(
        [](ProviderContainer& root) -> QCoro::Task<> {
            co_await root.read(employeeFollowupActionsProvider.notifier()).setBranches({4}, u"p1"_s);
        }(root()),
        "Saving follow-up branches");
    ASSERT_TRUE(waitUntil([&] { return lastSnack().startsWith(u"Operation failed: "_s); }))
        << lastSnack().toStdString();
    // Something must follow the prefix, so a snack without any reason would fail; the reason's
    // wording is left open.
    EXPECT_GT(lastSnack().size(), QString(u"Operation failed: "_s).size());
}

TEST_F(FollowupScreenTest, GalleryImages) {
    // One row is Arabic with a manifest number, the other Latin without one, so the pictures show
    // both text directions and cards with and without the transit line.
    backend.on("GET", "/api/v1/followup/shipments")
        .clear()
        .reply(200, shipmentsAnswer(Json::array({Json{{"id", "s1"},
                                                      {"tracking_number", "TRV-100245"},
                                                      {"customer_name", "منى عادل"},
                                                      {"customer_phone", "01001234567"},
                                                      {"city", "الجيزة"},
                                                      {"in_transit_manifest_number", "MF-2024-9"},
                                                      {"status", "in_warehouse"},
                                                      {"created_at", "2024-03-05T12:00:00"}},
                                                 Json{{"id", "s2"},
                                                      {"tracking_number", "TRV-100246"},
                                                      {"customer_name", "Karim"},
                                                      {"customer_phone", "01112223334"},
                                                      {"city", "Cairo"},
                                                      {"status", "delivered"},
                                                      {"created_at", "2024-03-04T09:00:00"}}})));
    galleryOf(u"branch_followup"_s, [&]() -> QWidget* {
        FollowupScreen& screen = open();
        // The screen opens with its list hidden, so the list is shown first to get the cards into
        // the picture.
        click(&screen, u"followup-list-toggle"_s);
        // Looks for the last card before the page is handed over, so the picture is taken with the
        // rows in place.
        shownByKey(&screen, u"followup-shipment-s2"_s);
        return &screen;
    });
}
