/*
 * Tests the staffing tab of one branch: which action buttons a user gets, how paging of the
 * primary staff behaves, and what a refused user sees. The fixture prepares the branch and its
 * routes, and opening signs a user in, obtains the access decision and shows the tab with it. The
 * manager, the primary staff and the helpers are read from the same memberships route. Its queued
 * answers must therefore follow the order manager, primary page, helpers, or a section would
 * receive another one's rows.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/assignments/branch_assignment_card.h"
#include "features/branches/presentation/assignments/branch_assignments_tab.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"

using namespace tarvo;

namespace {

// The row id gets the prefix "a-", and the card's key is built from that id: member c1 is found
// under branch-primary-card-a-c1. Extra membership fields, such as is_primary, come in through the
// last argument.
Json memberRow(const std::string& id, const char* role, const Json& membership = Json::object()) {
    Json row = branchMembershipRow(7, id.c_str(), membership);
    row["id"] = "a-" + id;
    row["profiles"] = {{"full_name", "Member " + id}, {"role", role}};
    return row;
}

// The total is separate from the rows, so a page can claim more staff than it carries, as the 20
// rows of 21 below do.
QByteArray page(const Json& rows, qint64 total) {
    return QByteArray::fromStdString(Json{{"data", rows}, {"total", total}}.dump());
}

class BranchAssignmentsTabTest : public BranchScreenTest {
protected:
    Json hub = hubRow(7);
    // The backend belongs to the base class and so exists before this initialiser runs. The
    // reference lets a test replace the queued answers and count the requests of this one route.
    FakeRoute& memberships = backend.on("GET", "/api/v1/branch-memberships");

    void SetUp() override {
        BranchScreenTest::SetUp();
        // The branch names a manager, while the tests answer the manager's membership read with an
        // empty list. That mismatch is what the NO_MEMBERSHIP warning reports.
        hub["manager_id"] = "mgr";
        backend.on("GET", "/api/v1/hubs/parity").reply(200, listAnswer(Json::array()));
        backend.on("GET", "/api/v1/profiles").reply(200, listAnswer(Json::array({{{"id", "mgr"}, {"full_name", "Boss"}}})));
    }
    BranchAssignmentsTab& open(UserProfile profile, std::optional<BranchAccessDecision> given = std::nullopt) {
        // The hub route is set again here, not in the set-up, so that it carries the hub as it
        // stands when the tab is opened.
        backend.on("GET", "/api/v1/hubs").clear().reply(200, listAnswer(Json::array({hub})));
        ProviderContainer& container = signInAs(profile);
        // Without a given decision, the one computed for the signed-in user is used. This needs
        // the sign-in above, since the provider is read from the container it returns.
        const BranchAccessDecision decision =
            given ? *given : waitForTask(container.read(branchAccessDecisionProvider(7).future()));
        auto& tab = show(new BranchAssignmentsTab(Hub::fromJson(hub), decision), {900, 1400});
        QCoreApplication::processEvents();
        return tab;
    }
    // Tells whether the widget exists on the page, not whether it is visible.
    bool shows(const QString& key) const { return !page_->findChildren<QWidget*>(key).isEmpty(); }
    int cards(const QString& section) const {
        return int(findByKey<QWidget>(page_.get(), section)->findChildren<BranchAssignmentCard*>().size());
    }
};

}  // namespace

TEST_F(BranchAssignmentsTabTest, TheButtonsFollowThePermissionsOfTheUserInTheBranchsCompany) {
    // One courier and one other member of staff, because the permission to move is checked
    // separately for the two roles.
    const Json primary = Json::array({memberRow("c1", "courier", {{"is_primary", true}}), memberRow("o1", "operation", {{"is_primary", true}})});
    const struct {
        const char* name;
        UserProfile profile;
        // The operation user may add help and move staff but not change the manager. The platform
        // owner belongs to co9, not to the branch's company, and still gets every action.
        bool help, manager, moveCourier, moveStaff;
    } cases[] = {
        {"admin", branchUser(UserRole::admin), true, true, true, true},
        {"company-wide operation", branchUser(UserRole::operation, u"co1"_s, u"company"_s), true, false, true, true},
        {"platform owner of another company", branchUser(UserRole::platformOwner, u"co9"_s), true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case has used up its answers, so the queue is laid out again before the tab
        // is opened for the next user.
        memberships.clear()
            .reply(200, listAnswer(Json::array()))
            .reply(200, page(primary, 2))
            .reply(200, page(Json::array(), 0));
        open(c.profile);
        ASSERT_TRUE(waitUntil([&] { return shows(u"branch-manager-title"_s) && cards(u"branch-assignments-primary"_s) == 2; }));
        EXPECT_EQ(shows(u"branch-assignments-add-help"_s), c.help);
        EXPECT_EQ(shows(u"branch-manager-change"_s), c.manager);
        // Looks inside the card of that one member, since the move button has the same key on each
        // card.
        const auto moves = [&](const char* id) {
            return !findByKey<QWidget>(page_.get(), u"branch-primary-card-a-"_s + QString::fromLatin1(id))
                        ->findChildren<QWidget*>(u"branch-assignment-move"_s)
                        .isEmpty();
        };
        EXPECT_EQ(moves("c1"), c.moveCourier);
        EXPECT_EQ(moves("o1"), c.moveStaff);
        EXPECT_EQ(findByKey<ThemedText>(page_.get(), u"branch-assignments-primary-count"_s)->text(), u"2"_s);
        EXPECT_EQ(findByKey<AppStatusChip>(page_.get(), u"branch-manager-parity"_s)->label(), u"تنبيه: NO_MEMBERSHIP"_s);
        if (c.manager) EXPECT_EQ(findByKey<AppButton>(page_.get(), u"branch-manager-change"_s)->text(), u"تغيير المدير"_s);
    }
}

TEST_F(BranchAssignmentsTabTest, AnEmptiedLaterPageKeepsItsPagerSoItCanBeLeft) {
    // 20 rows with a total of 21 make a second page of one person, so the pager appears. The
    // helpers have a total of 0 and get no pager.
    Json full = Json::array();
    for (int i = 0; i < 20; ++i) full.push_back(memberRow("p" + std::to_string(i), "operation", {{"is_primary", true}}));
    memberships.clear()
        .reply(200, listAnswer(Json::array()))   // manager
        .reply(200, page(full, 21))              // primary page 1
        .reply(200, page(Json::array(), 0))      // helpers
        .reply(200, page(Json::array(), 0));     // primary page 2, emptied meanwhile
    open(branchUser(UserRole::admin));
    ASSERT_TRUE(waitUntil([&] { return cards(u"branch-assignments-primary"_s) == 20; }));
    EXPECT_TRUE(findByKey<QWidget>(page_.get(), u"branch-assignments-helpers"_s)->findChildren<AppPager*>().isEmpty());
    click(shownByKey<AppPager>(page_.get(), u"branch-assignments-primary-pager"_s)->nextButton());
    ASSERT_TRUE(waitUntil([&] { return shows(u"branch-assignments-primary-empty"_s); }));
    // Four reads: manager, primary page 1, helpers, primary page 2. Paging one section does not
    // read the others again.
    EXPECT_EQ(memberships.hits(), 4);
    EXPECT_EQ(backend.requests().last().queryValue(u"page"_s), u"2"_s);
    // Page 2 came back with a total of 0, which on its own would mean no pager. It must stay, or
    // the user would be stuck on an empty page.
    auto* pager = shownByKey<AppPager>(page_.get(), u"branch-assignments-primary-pager"_s);
    ASSERT_TRUE(pager->previousButton()->isEnabled()) << "the way back to the first page";
    click(pager->previousButton());
    ASSERT_TRUE(waitUntil([&] { return cards(u"branch-assignments-primary"_s) == 20; }));
    EXPECT_EQ(memberships.hits(), 4) << "the first page as it was read";
}

TEST_F(BranchAssignmentsTabTest, ARefusedDecisionShowsTheRefusalAndTheRulesAndReadsNoRoster) {
    // The decision is handed in instead of being computed, so the refusal has to win even for an
    // admin, who gets the full set of buttons in the first test.
    BranchAccessDecision refused;
    refused.status = BranchAccessStatus::accessDenied;
    open(branchUser(UserRole::admin), refused);
    QWidget* refusal = findByKey<QWidget>(page_.get(), u"branch-assignments-refused"_s);
    EXPECT_EQ(errorTitle(refusal), u"غير مصرح لك بالوصول إلى مساحة عمل هذا الفرع"_s);
    // The retry button may be missing or merely hidden; both pass, as repeating the read would not
    // change a refusal.
    EXPECT_TRUE(refusal->findChildren<QWidget*>(u"app_error_retry"_s).isEmpty() ||
                !findByKey<QWidget>(refusal, u"app_error_retry"_s)->isVisible());
    EXPECT_TRUE(shows(u"branch-rule-5"_s));
    EXPECT_TRUE(shows(u"branch-assignments-refresh"_s));
    // A refused user must not cause a single staff read, so the check is on the requests and not
    // just on what is shown.
    EXPECT_EQ(memberships.hits(), 0);
}
