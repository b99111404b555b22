/*
 * Runs the branch workspace shell and the unknown-tab screen against a fake backend and a real
 * router location. The fixture prepares parity and membership replies, and a test adds the hub
 * reply itself once the hub row has the state it needs. Opening the shell leads to a refusal view,
 * an error view with a retry, or the workspace content, depending on the signed-in role, the id
 * and the hub row. Tests wait for the expected view by key, then click through it and compare the
 * router's location.
 */
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/placeholders/placeholder_artwork.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/workspace_tabs/app_workspace_tab_button.h"
#include "core/widgets/workspace_tabs/app_workspace_tabs.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/branches/presentation/warehouse/branch_warehouse_tab.h"
#include "features/branches/presentation/shipments/branch_shipments_tab.h"
#include "features/branches/presentation/transfers/branch_transfers_tab.h"
#include "features/branches/presentation/workspace/branch_tab_not_found_screen.h"
#include "features/branches/presentation/workspace/branch_workspace_shell.h"
#include "features/branches/presentation/workspace/branch_workspace_texts.h"

using namespace tarvo;

namespace {

class BranchWorkspaceShellTest : public BranchScreenTest {
protected:
    // serveHub() builds its reply from the value at that moment, so edits have to come before that
    // call.
    Json hub = hubRow(12);

    // The hub list is deliberately not answered here, since tests differ in the row they need. The
    // MATCHED parity row for hub 12 is what gives the header its "Assigned & policy-aligned"
    // wording.
    void SetUp() override {
        BranchScreenTest::SetUp();
        hub["code"] = "NC-12";
        hub["address"] = "Abbas St";
        hub["manager_id"] = "m1";
        backend.on("GET", "/api/v1/hubs/parity")
            .reply(200, listAnswer(Json::array({{{"hub_id", 12}, {"parity_status", "MATCHED"}}})));
        backend.on("GET", "/api/v1/branch-memberships").reply(200, listAnswer(Json::array()));
    }
    void serveHub() { backend.on("GET", "/api/v1/hubs").reply(200, listAnswer(Json::array({hub}))); }
    BranchWorkspaceShell& open(std::optional<qint64> id, BranchWorkspaceTab tab) {
        return show(new BranchWorkspaceShell(id, tab));
    }
    // A timeout is recorded as a non-fatal failure and the last lookup is still returned. That is
    // null if the key never appeared, so callers check for null before using the result, but it
    // can also be a widget that exists and never became visible.
    QWidget* waitForKey(const QString& key) {
        QWidget* found = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (found = page_->findChild<QWidget*>(key)) != nullptr && found->isVisible(); }))
            << key.toStdString();
        return found;
    }
};

}  // namespace

TEST_F(BranchWorkspaceShellTest, EachRefusalHasItsViewTheDecisionsArabicMessageAndTheWayBack) {
    // Fixes the language for the titles only; the messages come with the decision and stay Arabic
    // even under English.
    ScopedLanguage english(u"en"_s);
    const struct {
        const char* name;
        UserRole role;
        std::optional<qint64> id;
            const char* key;
        const char* title;
        const char* message;
    } cases[] = {
        {"no id", UserRole::admin, std::nullopt, "branch-refusal-not-found", "Branch Not Found",
         "معرف الفرع غير صحيح أو غير موجود"},
        {"another role", UserRole::merchant, 12, "branch-refusal-denied", "Access Denied",
         "ليس لديك صلاحية لإدارة الفروع أو الوصول لمساحة عمل الفرع"},
        {"an inactive branch", UserRole::admin, 12, "branch-refusal-inactive", "Branch Inactive",
         "هذا الفرع غير مفعل حاليا في النظام"},
    };
    hub["is_active"] = false;
    serveHub();  // only the last case reaches the hub
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves /branches, where the previous case ended. Without this the location check at the
        // end of the loop would hold even if the button did nothing.
        router->go(u"/"_s);
        signInAs(branchUser(c.role));
        open(c.id, BranchWorkspaceTab::overview);
        QWidget* view = waitForKey(QString::fromLatin1(c.key));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(emptyTitle(view), QString::fromUtf8(c.title));
        EXPECT_EQ(emptyMessage(view), QString::fromUtf8(c.message));
        EXPECT_TRUE(findByKey<PlaceholderArtwork>(view, u"app_empty_artwork"_s)->showsIllustration())
            << "its illustration ships with the application";
        click(view, u"app_empty_action"_s);
        EXPECT_EQ(router->currentLocation(), u"/branches"_s);
    }
}

TEST_F(BranchWorkspaceShellTest, AnAuthorizedBranchShowsItsHeaderAndOnlyTheRoutesTabAndAnotherTabIsANavigation) {
    ScopedLanguage english(u"en"_s);
    serveHub();
    signInAs(branchUser(UserRole::admin));
    // Opened on a tab other than the first, so the checks below show that the requested tab is
    // honoured and not a default.
    BranchWorkspaceShell& shell = open(12, BranchWorkspaceTab::warehouse);
    ASSERT_NE(waitForKey(u"branch-workspace-content"_s), nullptr);
    auto* header = findByKey<AppPageHeader>(&shell, u"branch-workspace-header"_s);
    EXPECT_EQ(findByKey<ThemedText>(header, u"app_page_header_title"_s)->text(), u"Hub 12"_s);
    EXPECT_EQ(findByKey<ThemedText>(header, u"app_page_header_subtitle"_s)->text(),
              u"Cairo · Abbas St  |  Official Manager: Assigned & policy-aligned"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(header, u"branch-workspace-active"_s)->label(), u"Active"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(header, u"branch-workspace-code"_s)->label(), u"NC-12"_s);

    auto* tabs = findByKey<AppWorkspaceTabs>(&shell, u"app_workspace_tabs"_s);
    // Tab positions count from zero: warehouse is 3 and couriers, clicked further down, is 4.
    EXPECT_EQ(tabs->selectedIndex(), 3);
    EXPECT_EQ(tabs->tabButton(8)->text(), u"Assignments"_s);
    // Checks the type of the content, then that a single instance exists under the shell, so a
    // second hidden copy would be noticed.
    EXPECT_NE(qobject_cast<BranchWarehouseTab*>(tabs->content()), nullptr);
    EXPECT_EQ(shell.findChildren<BranchWarehouseTab*>().size(), 1);
    EXPECT_TRUE(shell.findChildren<BranchShipmentsTab*>().isEmpty()) << "no other tab is built";
    EXPECT_TRUE(shell.findChildren<BranchTransfersTab*>().isEmpty()) << "no other tab is built";

    // Selecting a tab is observed as a route change to that tab's address, so the location is what
    // gets compared and not the shell's content.
    click(tabs->tabButton(4));
    EXPECT_EQ(router->currentLocation(), u"/branches/12/couriers"_s);
    click(&shell, u"branch-workspace-back"_s);
    EXPECT_EQ(router->currentLocation(), u"/branches"_s);
}

TEST_F(BranchWorkspaceShellTest, AFailedDecisionOffersARetryAndARereadDecisionKeepsTheTab) {
    int reads = 0;
    serveHub();
    // Overrides the profile directly instead of using signInAs, because the first read has to
    // throw. The second and later reads return an admin.
    enterScope({userProfileProvider.overrideWith([&reads](Ref&) -> QCoro::Task<std::optional<UserProfile>> {
        if (++reads == 1) throw std::runtime_error("profile down");
        co_return branchUser(UserRole::admin);
    })});
    BranchWorkspaceShell& shell = open(12, BranchWorkspaceTab::runsheets);
    QWidget* error = waitForKey(u"async_error"_s);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(errorTitle(error), u"Error checking branch permissions"_s);
    // The retry repeats the decision but not the profile read, whose failure is still held, so the
    // error stays on screen. The total of two reads checked below confirms that this click caused
    // none.
    click(error, u"app_error_retry"_s);
    EXPECT_TRUE(error->isVisible()) << "the decision is read again over a profile that still failed";
    root().invalidate(userProfileProvider);  // the profile read again
    ASSERT_NE(waitForKey(u"branch-workspace-content"_s), nullptr);
    EXPECT_EQ(reads, 2);
    // Kept as a pointer so the end of the test can tell the same widget from an identical rebuilt
    // one.
    QWidget* content = findByKey<QWidget>(&shell, u"branch-workspace-content"_s);

    // Taken as a baseline because opening the shell has already read the hubs; the wait below
    // looks for exactly one request more.
    const qsizetype hubReads = backend.requestsTo("GET", u"/api/v1/hubs"_s).size();
    root().invalidate(branchAccessDecisionProvider(12));
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/hubs"_s).size() == hubReads + 1; }));
    // The request being sent does not mean the decision has settled. Waiting for loading to end
    // and then draining the event queue gives a rebuild the chance to happen; comparing earlier
    // could pass before the view had reacted.
    ASSERT_TRUE(waitUntil([&] { return !root().read(branchAccessDecisionProvider(12)).isLoading(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(findByKey<QWidget>(&shell, u"branch-workspace-content"_s), content) << "the same decision keeps the view";
}

// With an id the screen offers the branch's overview. Without one there is no branch to lead to,
// so that button is absent and the directory is the way out.
TEST_F(BranchWorkspaceShellTest, AnUnknownTabSaysSoAndLeadsToTheOverviewOnlyWithABranchId) {
    ScopedLanguage english(u"en"_s);
    signInAs(branchUser(UserRole::admin));
    auto& withId = show(new BranchTabNotFoundScreen(12, u"Overview"_s));
    EXPECT_EQ(findByKey<ThemedText>(&withId, u"branch-tab-not-found-line"_s)->text(),
              u"The requested tab \"Overview\" does not exist or is not yet enabled."_s);
    click(&withId, u"branch-tab-not-found-overview"_s);
    EXPECT_EQ(router->currentLocation(), u"/branches/12/overview"_s);

    auto& withoutId = show(new BranchTabNotFoundScreen(std::nullopt, u"xyz"_s));
    EXPECT_TRUE(withoutId.findChildren<QWidget*>(u"branch-tab-not-found-overview"_s).isEmpty());
    click(&withoutId, u"branch-tab-not-found-directory"_s);
    EXPECT_EQ(router->currentLocation(), u"/branches"_s);
    // Covers both screens shown above, since the request log is never cleared in between.
    EXPECT_TRUE(backend.requests().isEmpty()) << "it reads nothing";
}
