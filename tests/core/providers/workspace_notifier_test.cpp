/*
 * Exercises the list of open workspace tabs and the choice of the active one through the real
 * notifier. The fixture's helpers fetch notifier and state from the container at each call, so a
 * check sees the result of the step before it. Opening makes a tab active, closing may pass that
 * role to a neighbour, and listeners count notifications where it matters whether the shell hears
 * of a change. Tab equality leaves the page widget out, which is why reopening a tab with another
 * page has a test of its own.
 */
#include "core/providers/workspace_providers.h"

#include "framework/state/provider_container.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

using namespace tarvo;

namespace {

class WorkspaceNotifierTest : public ::testing::Test {
protected:
    WorkspaceNotifier& workspace() { return container.read(workspaceProvider.notifier()); }
    const WorkspaceState& state() { return container.read(workspaceProvider); }
    QStringList ids() {
        QStringList list;
        for (const auto& tab : state().tabs) list.append(tab.id);
        return list;
    }
    // Tabs are opened in the given order and the last one ends up active; the title is the id in
    // upper case, so "/a" is titled "/A".
    void open(const QStringList& tabIds) {
        for (const auto& id : tabIds) workspace().openTab({id, id.toUpper()});
    }

    ProviderContainer container;
};

}  // namespace

TEST_F(WorkspaceNotifierTest, StartsEmptyAndKeepsTheEightNewestTabs) {
    EXPECT_TRUE(state().tabs.isEmpty());
    EXPECT_FALSE(state().activeTabId);
    // The ninth tab pushes out the oldest, "/1", and becomes the active one.
    open({"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9"});
    EXPECT_EQ(ids(), (QStringList{"/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9"}));
    EXPECT_EQ(state().activeTabId, "/9");
    EXPECT_EQ(state().tabs.last().icon, WorkspaceTab::genericIcon());
}

TEST_F(WorkspaceNotifierTest, ReopeningATabRefreshesItInPlaceAndNotifies) {
    QWidget before;
    QWidget after;
    workspace().openTab({"/a", "A", WorkspaceTab::genericIcon(), &before});
    // Puts two tabs behind "/a" and takes the active role from it, so the reopening below has to
    // keep its position and make it active again.
    open({"/b", "/c"});
    int notifications = 0;
    auto subscription = container.listen(workspaceProvider, [&](const WorkspaceState&, const WorkspaceState&) {
        ++notifications;
    });
    // Same id, title and icon: equal tabs, yet the new page must reach the shell.
    workspace().openTab({"/a", "A", WorkspaceTab::genericIcon(), &after});
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(ids(), (QStringList{"/a", "/b", "/c"}));
    EXPECT_EQ(state().tabs.first().content, &after);
    EXPECT_EQ(state().activeTabId, "/a");
    workspace().openTab({"/a", "Renamed"});
    EXPECT_EQ(state().tabs.first().title, "Renamed");
    EXPECT_EQ(ids().size(), 3);
}

TEST_F(WorkspaceNotifierTest, ClosingPicksTheNextActiveTab) {
    struct Case {
        const char* name;
        QStringList open;
        std::optional<QString> activeBefore;
        QString close;
        QStringList remaining;
        std::optional<QString> activeAfter;
    };
    // The tab that moves into the closed one's place becomes active: closing "/b" at index 1 of
    // three activates "/c". When the last tab closes there is none at that index, so the new last
    // one takes over. Closing an inactive or unknown tab leaves the active one alone.
    const Case cases[] = {
        {"the active middle tab of three", {"/a", "/b", "/c"}, "/b", "/b", {"/a", "/c"}, "/c"},
        {"the active last tab", {"/a", "/b", "/c"}, "/c", "/c", {"/a", "/b"}, "/b"},
        {"a tab that is not active", {"/a", "/b", "/c"}, "/a", "/b", {"/a", "/c"}, "/a"},
        {"the only tab", {"/a"}, "/a", "/a", {}, std::nullopt},
        {"a tab that is not open", {"/a", "/b"}, "/a", "/x", {"/a", "/b"}, "/a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one container, so tabs of the previous case have to go first.
        workspace().clearAll();
        open(c.open);
        if (c.activeBefore) workspace().switchTab(*c.activeBefore);
        workspace().closeTab(c.close);
        EXPECT_EQ(ids(), c.remaining);
        EXPECT_EQ(state().activeTabId, c.activeAfter);
    }
}

TEST_F(WorkspaceNotifierTest, SwitchingReachesOnlyOpenTabsAndClearingEmptiesAll) {
    open({"/a", "/b"});
    workspace().switchTab(u"/a"_s);
    EXPECT_EQ(state().activeTabId, "/a");
    int notifications = 0;
    auto subscription = container.listen(workspaceProvider, [&](const WorkspaceState&, const WorkspaceState&) {
        ++notifications;
    });
    // An id that is not open is ignored entirely: no notification, and the active tab stays.
    workspace().switchTab(u"/missing"_s);
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(state().activeTabId, "/a");
    workspace().clearAll();
    EXPECT_TRUE(state().tabs.isEmpty());
    EXPECT_FALSE(state().activeTabId);
}

TEST(WorkspaceTab, EqualityAndHashLeaveThePageOut) {
    QWidget one;
    QWidget two;
    const WorkspaceTab a{"/a", "A", WorkspaceTab::genericIcon(), &one};
    const WorkspaceTab b{"/a", "A", WorkspaceTab::genericIcon(), &two};
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // Each sample differs from the first tab in one field: id, title or icon. The first two omit
    // the icon and get the generic one, so the icon does not blur their comparison.
    for (const WorkspaceTab& other : {WorkspaceTab{"/b", "A"}, WorkspaceTab{"/a", "B"}, WorkspaceTab{"/a", "A", "star"}}) {
        EXPECT_NE(other, a);
        EXPECT_NE(qHash(other), qHash(a));
    }
}
