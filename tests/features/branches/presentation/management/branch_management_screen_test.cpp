/*
 * Tests the branch administration page as a whole: who may see it, what its three tabs show, and
 * which lists are read when. The fixture scripts one reply for each list, signs a user in, builds
 * the page and, if asked, clicks through to a tab. The tests then compare the visible texts and
 * chips with the rows sent. Tests that need a failure or other rows clear a route and script it
 * again before opening the page anew. The request record is not reset by that, so expected counts
 * include the reads of pages opened earlier in the same test.
 */
#include "core/theme/app_palette.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/workspace_tabs/app_workspace_tabs.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/management/branch_management_screen.h"
#include "features/branches/presentation/management/management_hub_card.h"
#include "features/branches/presentation/providers/hub_providers.h"

using namespace tarvo;

namespace {

// Ends are set relative to the clock so that a row stays running or over whenever the tests run.
// With -60 the help ended one minute ago, which the page must mark as ended.
QString helpEndFromNow(qint64 seconds) { return QDateTime::currentDateTimeUtc().addSecs(seconds).toString(Qt::ISODate); }

// Branch 7 with a matched manager, 8 with a mismatch, 9 without a parity row.
Json managedHubs() {
    // Branch 7 names p9 as its manager both here and in the parity rows. A later check uses this
    // to tell which of the two sources the card prints.
    Json hubs = Json::array({hubRow(7), hubRow(8), hubRow(9)});
    hubs[0]["name"] = "Nasr";
    hubs[0]["manager_id"] = "p9";
    hubs[1]["name"] = "Dokki";
    hubs[2]["name"] = "Maadi";
    hubs[2]["city"] = "Giza";
    return hubs;
}

Json managedParityRows() {
    return Json::array({{{"hub_id", 7}, {"manager_id", "p9"}, {"manager_role", "hub_manager"}, {"parity_status", "MATCHED"}},
                        {{"hub_id", 8}, {"parity_status", "NO_MANAGER_MEMBERSHIP"}}});
}

Json managedHelpRows() {
    // Of these three memberships the middle one is a manager's and must not reach the help tab,
    // which leaves the entries for branches 8 and 9. The long account id is there for the check on
    // shortening.
    return Json::array({
        branchMembershipRow(8, "abcdefgh-1234", {{"assignment_function", "helper"}}),
        branchMembershipRow(7, "p-manager", {{"assignment_function", "manager"}}),
        branchMembershipRow(9, "p2", {{"assignment_function", "helper"}, {"ended_at", helpEndFromNow(-60)}}),
    });
}

Json managedLegacyRows() {
    // The core action comes second on purpose, so the telemetry tab has to reorder the rows to put
    // it first. The first row lacks the distinct counts, which the card must then show as 0.
    return Json::array({{{"legacy_action", "old_sync"}, {"table_name", "sync"}, {"total_occurrences", 2}},
                        {{"legacy_action", "legacy_manager_write"},
                         {"table_name", "hubs"},
                         {"total_occurrences", 12},
                         {"distinct_records", 4},
                         {"distinct_actors", 2}}});
}

class BranchManagementScreenTest : public BranchScreenTest {
protected:
    void SetUp() override {
        BranchScreenTest::SetUp();
        backend.on("GET", "/api/v1/hubs").reply(200, listAnswer(managedHubs()));
        backend.on("GET", "/api/v1/hubs/parity").reply(200, listAnswer(managedParityRows()));
        backend.on("GET", "/api/v1/branch-memberships").reply(200, listAnswer(managedHelpRows()));
        backend.on("GET", "/api/v1/admin/branch-telemetry").reply(200, listAnswer(managedLegacyRows()));
    }
    BranchManagementScreen& open(std::optional<UserProfile> profile, int tab = 0) {
        // The user is signed in before the page is built, because the role decides whether the
        // page is locked and what it reads. Tab 0 is already selected on opening and needs no
        // click.
        signInAs(std::move(profile));
        auto& screen = show(new BranchManagementScreen, {1200, 900});
        if (tab > 0) click(&screen, u"app_workspace_tab_%1"_s.arg(tab));
        QCoreApplication::processEvents();
        return screen;
    }
    QList<ManagementHubCard*> cards() const {
        QList<ManagementHubCard*> shown;
        // Hidden cards are skipped, so a count of 3 means three cards on screen and not merely
        // three objects in the tree.
        for (ManagementHubCard* card : page_->findChildren<ManagementHubCard*>())
            if (card->isVisible()) shown << card;
        return shown;
    }
    bool waitForCards(qsizetype count) {
        return waitUntil([&] { return cards().size() == count; });
    }
    // Collects the visible texts under one key in the order of the widget tree. Tests compare
    // whole lists, so a wrong order fails as well as a wrong text.
    QStringList texts(const QString& key) const {
        QStringList shown;
        for (ThemedText* text : page_->findChildren<ThemedText*>(key))
            if (text->isVisible()) shown << text->text();
        return shown;
    }
    int requestsTo(const char* method, const char* path) const {
        return int(backend.requestsTo(method, QString::fromLatin1(path)).size());
    }
};

AppStatusChip::Colours chipColoursOf(quint32 tone) {
    // A throwaway chip works out the colours for a tone, so the tests compare against the chip's
    // own rule and need no colour values that would have to follow each change of style.
    AppStatusChip chip;
    chip.setColor(tone);
    return chip.colours();
}

}  // namespace

TEST_F(BranchManagementScreenTest, OtherRolesSeeOnlyTheLockAndOnlyAdministratorsGetTheManagerButton) {
    struct Case {
        UserRole role;
        bool locked;
        bool assigns;
    };
    const Case cases[] = {{UserRole::customerService, true, false}, {UserRole::hubManager, true, false},
                          {UserRole::admin, false, true},           {UserRole::operation, false, false},
                          {UserRole::platformOwner, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(userRoleText(c.role).toStdString());
        ScopedLanguage english(u"en"_s);
        // The record of requests grows from one case to the next. The lock check therefore
        // compares with the count taken just before opening and not with zero.
        const qsizetype before = backend.requests().size();
        BranchManagementScreen& screen = open(branchUser(c.role));
        if (c.locked) {
            QWidget* lock = shownByKey(&screen, u"branch-management-locked"_s);
            ASSERT_NE(lock, nullptr);
            EXPECT_EQ(emptyTitle(lock), u"This screen is available to administration and operations only."_s);
            EXPECT_TRUE(screen.findChildren<QWidget*>(u"branch-management-tabs"_s).isEmpty());
            QCoreApplication::processEvents();
            EXPECT_EQ(backend.requests().size(), before) << "nothing is read behind the lock";
            continue;
        }
        ASSERT_TRUE(waitForCards(3));
        // This search also finds hidden widgets, so 0 proves that the button was not built at all
        // for operations and the platform owner.
        EXPECT_EQ(screen.findChildren<QWidget*>(u"management-hub-assign"_s).size(), c.assigns ? 3 : 0);
        click(&screen, u"app_workspace_tab_1"_s);
        EXPECT_NE(shownByKey(&screen, u"management-help-grant"_s), nullptr) << "every administering role grants help";
    }
}

TEST_F(BranchManagementScreenTest, WhileTheProfileIsUnknownThePageShowsWithoutTheManagerButton) {
    // No profile is not treated as a forbidden role: the lock stays away and the cards load, while
    // the assign button waits for a known administrator.
    BranchManagementScreen& screen = open(std::nullopt);
    ASSERT_TRUE(waitForCards(3));
    EXPECT_TRUE(screen.findChildren<QWidget*>(u"branch-management-locked"_s).isEmpty());
    EXPECT_TRUE(screen.findChildren<QWidget*>(u"management-hub-assign"_s).isEmpty());
}

TEST_F(BranchManagementScreenTest, HubCardsShowTheParityAsReceivedAndAFailedParityListDrawsEveryChipAsNone) {
    open(branchUser(UserRole::admin));
    // The hubs and their parity arrive separately, so cards can be on screen before the manager
    // line is filled. Waiting for p9 in the first line makes sure that the parity has been
    // applied.
    ASSERT_TRUE(waitUntil([&] { return texts(u"management-hub-manager"_s).value(0).contains(u"p9"_s); }));
    EXPECT_EQ(texts(u"management-hub-title"_s), (QStringList{u"Nasr (Cairo)"_s, u"Dokki (Cairo)"_s, u"Maadi (Giza)"_s}));
    EXPECT_EQ(texts(u"management-hub-manager"_s),
              (QStringList{u"Current manager: p9 (hub_manager)"_s, u"Current manager: No manager"_s,
                           u"Current manager: No manager"_s}));
    struct Chip {
        QString label;
        quint32 tone;
    };
    // A branch without a parity row gets a dash in the same amber as a mismatch. The label is what
    // tells the two apart, so both label and colour are checked.
    const Chip expected[] = {{u"MATCHED"_s, AppPalette::emerald500},
                             {u"NO_MANAGER_MEMBERSHIP"_s, AppPalette::amber500},
                             {u"—"_s, AppPalette::amber500}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* chip = findByKey<AppStatusChip>(cards().at(i), u"management-hub-parity"_s);
        EXPECT_EQ(chip->label(), expected[i].label);
        EXPECT_EQ(chip->colours(), chipColoursOf(expected[i].tone));
    }

    backend.on("GET", "/api/v1/hubs/parity").clear().reply(500, R"({"message":"down"})");
    open(branchUser(UserRole::admin));
    // The count is 2 because the first page of this test has already read the parity once. Without
    // this wait, the dashes could simply be the state before any answer.
    ASSERT_TRUE(waitUntil([&] { return requestsTo("GET", "/api/v1/hubs/parity") == 2; }));
    ASSERT_TRUE(waitForCards(3));
    QCoreApplication::processEvents();
    for (ManagementHubCard* card : cards()) {
        auto* chip = findByKey<AppStatusChip>(card, u"management-hub-parity"_s);
        EXPECT_EQ(chip->label(), u"—"_s);
        EXPECT_EQ(chip->colours(), chipColoursOf(AppPalette::amber500));
    }
    // Branch 7 still carries manager_id p9 in its hub row, yet the card says there is no manager.
    // The line is thus fed by the parity list and not by the hub list.
    EXPECT_EQ(texts(u"management-hub-manager"_s).value(0), u"Current manager: No manager"_s);
}

TEST_F(BranchManagementScreenTest, AFailedHubListShowsTheFriendlyMessageAndItsRetryReadsOnlyTheHubs) {
    // After the clear, the first read gets the 500 and the retry gets an empty list, so the same
    // area goes from the error to its empty state.
    backend.on("GET", "/api/v1/hubs").clear().reply(500, R"({"message":"down"})").reply(200, listAnswer(Json::array()));
    BranchManagementScreen& screen = open(branchUser(UserRole::operation));
    QWidget* area = findByKey<QWidget>(&screen, u"management-hubs-area"_s);
    ASSERT_NE(shownByKey(area, u"app_error_retry"_s), nullptr);
    EXPECT_EQ(errorTitle(area), u"The branches did not load"_s);
    EXPECT_EQ(errorMessage(area), friendlyErrorMessage(root().read(hubsProvider).error()));
    // The parity read must be on record before the retry is pressed. If it came later, the closing
    // count of 1 could not show that the retry left it alone.
    ASSERT_TRUE(waitUntil([&] { return requestsTo("GET", "/api/v1/hubs/parity") == 1; }));
    click(area, u"app_error_retry"_s);
    ASSERT_NE(shownByKey(area, u"app_empty_title"_s), nullptr);
    EXPECT_EQ(emptyTitle(area), u"No branches yet."_s);
    EXPECT_EQ(requestsTo("GET", "/api/v1/hubs"), 2);
    EXPECT_EQ(requestsTo("GET", "/api/v1/hubs/parity"), 1) << "the retry reloads the hubs list only";
}

TEST_F(BranchManagementScreenTest, TheHelpTabListsOnlyHelpMembershipsMarkedRunningOrOver) {
    BranchManagementScreen& screen = open(branchUser(UserRole::operation), 1);
    ASSERT_TRUE(waitUntil([&] { return texts(u"management-help-title"_s).size() == 2; }));
    EXPECT_EQ(texts(u"management-help-title"_s), (QStringList{u"Helping branch 8"_s, u"Helping branch 9"_s}));
    const QStringList lines = texts(u"management-help-line"_s);
    // Two entries give 2 × 3 lines: 0 to 2 belong to branch 8, which has no end, and 3 to 5 to
    // branch 9, which is over. The account line keeps the first eight characters of the id.
    ASSERT_EQ(lines.size(), 6) << "three lines an entry";
    EXPECT_EQ(lines[0], u"Account: abcdefgh…"_s);
    EXPECT_TRUE(lines[1].startsWith(u"From "_s));
    EXPECT_FALSE(lines[1].contains(u" إلى "_s)) << "no end, no end day";
    EXPECT_EQ(lines[2], u"Active now · home branch unchanged"_s);
    EXPECT_TRUE(lines[4].contains(u" to "_s));
    EXPECT_EQ(lines[5], u"Ended · home branch unchanged"_s);
    EXPECT_TRUE(screen.findChildren<QWidget*>(u"management-hub-card"_s).isEmpty()) << "only the selected tab is built";

    struct Case {
        const char* name;
        int status;
        Json rows;
        const char* key;
        QString title;
    };
    const Case cases[] = {
        {"no help", 200, Json::array({branchMembershipRow(7, "p1")}), "app_empty_title", u"No temporary help."_s},
        {"a failed read", 500, Json::array(), "app_error_title", u"The data did not load"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.on("GET", "/api/v1/branch-memberships").clear().reply(c.status, listAnswer(c.rows));
        BranchManagementScreen& again = open(branchUser(UserRole::operation), 1);
        QWidget* area = findByKey<QWidget>(&again, u"management-help-area"_s);
        ASSERT_NE(shownByKey(area, QString::fromLatin1(c.key)), nullptr);
        EXPECT_EQ(findByKey<ClampedText>(area, QString::fromLatin1(c.key))->text(), c.title);
    }
}

TEST_F(BranchManagementScreenTest, TheTelemetryTabPutsTheCoreActionsFirstAndTheOthersUnderTheirHeading) {
    struct Case {
        const char* name;
        Json rows;
        QStringList actions;
        bool othersHeading;
    };
    const Case cases[] = {
        {"core and other actions", managedLegacyRows(), {u"legacy_manager_write"_s, u"old_sync"_s}, true},
        {"only core actions", Json::array({managedLegacyRows()[1]}), {u"legacy_manager_write"_s}, false},
        {"only other actions", Json::array({managedLegacyRows()[0]}), {u"old_sync"_s}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.on("GET", "/api/v1/admin/branch-telemetry").clear().reply(200, listAnswer(c.rows));
        BranchManagementScreen& screen = open(branchUser(UserRole::admin), 2);
        ASSERT_NE(shownByKey(&screen, u"management-telemetry-intro"_s), nullptr);
        EXPECT_EQ(texts(u"management-telemetry-action"_s), c.actions);
        EXPECT_EQ(!screen.findChildren<QWidget*>(u"management-telemetry-others"_s).isEmpty(), c.othersHeading);
    }
    // The page of the last case is still open, so these checks read its single card: old_sync with
    // a total of 2 and no distinct counts in its row.
    EXPECT_EQ(texts(u"management-telemetry-counts"_s), QStringList{u"Table: sync · records: 0 · actors: 0"_s});
    EXPECT_EQ(findByKey<AppStatusChip>(page_.get(), u"management-telemetry-total"_s)->label(), u"2"_s);

    backend.on("GET", "/api/v1/admin/branch-telemetry").clear().reply(200, listAnswer(Json::array()));
    BranchManagementScreen& empty = open(branchUser(UserRole::admin), 2);
    QWidget* area = findByKey<QWidget>(&empty, u"management-telemetry-area"_s);
    ASSERT_NE(shownByKey(area, u"app_empty_title"_s), nullptr);
    EXPECT_EQ(emptyTitle(area), u"Nothing is recorded the old way any more. All good."_s);
}

TEST_F(BranchManagementScreenTest, EachTabReadsItsOwnListAgainWhenShownAgainWhileTheHubsStay) {
    BranchManagementScreen& screen = open(branchUser(UserRole::admin));
    ASSERT_TRUE(waitForCards(3));
    ASSERT_TRUE(waitUntil([&] { return requestsTo("GET", "/api/v1/hubs/parity") == 1; }));
    EXPECT_EQ(requestsTo("GET", "/api/v1/branch-memberships"), 0) << "a tab not shown reads nothing";
    EXPECT_EQ(requestsTo("GET", "/api/v1/admin/branch-telemetry"), 0);
    struct Step {
        int tab;
        const char* key;
        int parity;
        int memberships;
        int telemetry;
    };
    // The counts are running totals after each click. Going from tab 1 to 2 and back raises the
    // memberships from 1 to 2, and the final return to tab 0 raises the parity to 2 while the
    // others stay as they were.
    const Step steps[] = {{1, "management-help-entry", 1, 1, 0},
                          {2, "management-telemetry-card", 1, 1, 1},
                          {1, "management-help-entry", 1, 2, 1},
                          {0, "management-hub-card", 2, 2, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tab);
        click(&screen, u"app_workspace_tab_%1"_s.arg(step.tab));
        ASSERT_NE(shownByKey(&screen, QString::fromLatin1(step.key)), nullptr);
        EXPECT_TRUE(waitUntil([&] {
            return requestsTo("GET", "/api/v1/hubs/parity") == step.parity &&
                   requestsTo("GET", "/api/v1/branch-memberships") == step.memberships &&
                   requestsTo("GET", "/api/v1/admin/branch-telemetry") == step.telemetry;
        }));
        EXPECT_EQ(findByKey<AppWorkspaceTabs>(&screen, u"branch-management-tabs"_s)->selectedIndex(), step.tab);
    }
    EXPECT_EQ(requestsTo("GET", "/api/v1/hubs"), 1) << "the hubs list lives on";
}

TEST_F(BranchManagementScreenTest, GalleryShowsEachTab) {
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        // Both arrays are indexed by the tab number, so their order must follow the order of the
        // tabs.
        const QString names[] = {u"branch_management_hubs"_s, u"branch_management_help"_s, u"branch_management_telemetry"_s};
        const QString ready[] = {u"management-hub-card"_s, u"management-help-entry"_s, u"management-telemetry-card"_s};
        galleryOf(names[tab], [&]() -> QWidget* {
            BranchManagementScreen& screen = open(branchUser(UserRole::admin), tab);
            // The builder waits for a widget that exists once the tab's data is in; handing the
            // page over earlier could show it still loading.
            EXPECT_NE(shownByKey(&screen, ready[tab]), nullptr);
            QCoreApplication::processEvents();
            return &screen;
        });
    }
}
