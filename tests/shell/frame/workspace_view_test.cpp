#include "core/providers/workspace_providers.h"
#include "core/services/preference_store.h"
#include "core/widgets/workspace_tabs/app_workspace_tab_button.h"
#include "core/widgets/workspace_tabs/workspace_tab_strip.h"
#include "framework/state/provider_container.h"
#include "framework/state/root_container.h"
#include "shell/frame/workspace_view.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <memory>

using namespace tarvo;

namespace {

// Frames open and close as the router would: one workspace view per location, the previous one gone
// when the next is shown. Navigations the views ask for are recorded.
class WorkspaceViewTest : public ::testing::Test {
protected:
    WorkspaceViewTest() { scope.container().read(workspaceTabsEnabledProvider.notifier()).setEnabled(true); }
    ~WorkspaceViewTest() override {
        view.reset();
        scope.container().read(workspaceProvider.notifier()).clearAll();
        settle();
    }

    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Opens `location` with a freshly built page, as the router does on every navigation; the page is
    // gone afterwards when the location's tab kept its own.
    QPointer<QLabel> open(const QString& location) {
        QPointer<QLabel> page = new QLabel(location);
        view.reset();
        view = std::make_unique<WorkspaceView>(page, location, u"Title "_s + location,
                                               [this](const QString& to) { navigations << to; });
        view->resize(900, 600);
        view->show();
        settle();
        return page;
    }
    const WorkspaceState& state() { return scope.container().read(workspaceProvider); }
    QStringList tabIds() {
        QStringList ids;
        for (const WorkspaceTab& tab : state().tabs) ids << tab.id;
        return ids;
    }
    WorkspaceTabStrip* strip() { return qobject_cast<WorkspaceTabStrip*>(view->strip()); }

    QTemporaryDir dir;
    PreferenceStore store{dir.filePath(u"prefs.sqlite"_s)};
    ProviderScope scope{{workspaceTabsEnabledProvider.overrideWith(
        [this] { return std::make_unique<WorkspaceTabsPreferenceNotifier>(store); })}};
    std::unique_ptr<WorkspaceView> view;
    QStringList navigations;
};

TEST_F(WorkspaceViewTest, OpenPagesBecomeTabsThatKeepTheirPagesAcrossNavigations) {
    QPointer<QLabel> first = open(u"/shipments?page=2"_s);
    EXPECT_EQ(tabIds(), QStringList{u"/shipments?page=2"_s});
    EXPECT_EQ(view->strip(), nullptr);  // one tab: no strip

    first->setText(u"scrolled and filtered"_s);
    QPointer<QLabel> second = open(u"/admin/users"_s);
    ASSERT_TRUE(first);  // kept off-stage
    EXPECT_EQ(tabIds(), (QStringList{u"/shipments?page=2"_s, u"/admin/users"_s}));
    EXPECT_EQ(state().activeTabId, u"/admin/users"_s);
    ASSERT_NE(strip(), nullptr);
    EXPECT_EQ(strip()->count(), 2);
    EXPECT_TRUE(strip()->chip(u"/admin/users"_s)->isSelected());
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(first->isVisible());

    QPointer<QLabel> fresh = open(u"/shipments?page=2"_s);
    EXPECT_TRUE(fresh.isNull());  // the tab's own page came back instead
    EXPECT_EQ(view->page(), first.data());
    EXPECT_EQ(first->text(), u"scrolled and filtered"_s);
    EXPECT_EQ(tabIds(), (QStringList{u"/shipments?page=2"_s, u"/admin/users"_s}));
    EXPECT_EQ(state().activeTabId, u"/shipments?page=2"_s);

    open(u"/shipments?page=3"_s);  // another query is another tab
    EXPECT_EQ(tabIds().size(), 3);
}

TEST_F(WorkspaceViewTest, ChipsNavigateAndCloseAsTheTabRulesSay) {
    open(u"/a"_s);
    QPointer<QLabel> b = open(u"/b"_s);
    open(u"/c"_s);

    click(strip()->chip(u"/c"_s));  // the active tab's title does nothing
    click(strip()->chip(u"/a"_s));
    EXPECT_EQ(navigations, QStringList{u"/a"_s});

    click(strip()->closeButton(u"/b"_s));  // an inactive tab: no navigation, the active one stays
    settle();
    EXPECT_EQ(navigations, QStringList{u"/a"_s});
    EXPECT_EQ(tabIds(), (QStringList{u"/a"_s, u"/c"_s}));
    EXPECT_EQ(state().activeTabId, u"/c"_s);
    EXPECT_TRUE(b.isNull());  // a closed tab's page goes

    click(strip()->closeButton(u"/c"_s));  // the active one: first to the last other tab
    settle();
    EXPECT_EQ(navigations, (QStringList{u"/a"_s, u"/a"_s}));
    EXPECT_EQ(tabIds(), QStringList{u"/a"_s});
}

TEST_F(WorkspaceViewTest, ANinthPageDropsTheFirstOtherTab) {
    QPointer<QLabel> oldest = open(u"/p0"_s);
    for (int i = 1; i <= 8; ++i) open(u"/p%1"_s.arg(i));
    EXPECT_EQ(tabIds().size(), 8);
    EXPECT_EQ(tabIds().first(), u"/p1"_s);
    EXPECT_EQ(strip()->count(), 8);
    EXPECT_TRUE(oldest.isNull());
}

TEST_F(WorkspaceViewTest, WithTabsOffThePageStandsAloneAndTheTabsWait) {
    open(u"/a"_s);
    open(u"/b"_s);
    scope.container().read(workspaceTabsEnabledProvider.notifier()).setEnabled(false);
    settle();
    EXPECT_EQ(view->strip(), nullptr);
    QPointer<QLabel> fresh = open(u"/a"_s);
    EXPECT_EQ(view->page(), fresh.data());  // no kept page while off
    EXPECT_EQ(tabIds(), (QStringList{u"/a"_s, u"/b"_s}));
    scope.container().read(workspaceTabsEnabledProvider.notifier()).setEnabled(true);
    settle();
    ASSERT_NE(strip(), nullptr);
    EXPECT_EQ(strip()->count(), 2);
}

}  // namespace
