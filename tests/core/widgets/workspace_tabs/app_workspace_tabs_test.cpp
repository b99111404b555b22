/*
 * Checks a tab strip that builds the content of a tab only when that tab is selected and drops it
 * when another takes its place. A counting helper supplies the builders and the change handler, so
 * the tests can tell how often content was built and which selections were reported. Later tests
 * cover the layout in both directions, accessible names and cut labels.
 */
#include "core/widgets/workspace_tabs/app_workspace_tabs.h"

#include "core/widgets/workspace_tabs/app_workspace_tab_button.h"
#include "support/view_helpers.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Three tabs whose builders count how often each was asked for its content.
struct CountingTabs {
    int built[3] = {0, 0, 0};
    QList<int> changes;

    QList<AppWorkspaceTab> tabList() {
        QList<AppWorkspaceTab> result;
        // The builders hold a pointer to this object, as does the handler from onChanged, so it
        // must outlive the tabs; the tests declare it first.
        for (int i = 0; i < 3; ++i)
            result.append({u"Tab %1"_s.arg(i), [this, i](QWidget* parent) {
                               ++built[i];
                               return new QLabel(u"content %1"_s.arg(i), parent);
                           }});
        return result;
    }
    std::function<void(int)> onChanged() {
        return [this](int index) { changes.append(index); };
    }
};

// For tabs made by CountingTabs only: the content has to be a QLabel, as the result of the cast is
// used without a check.
QString shownContent(const AppWorkspaceTabs& tabs) { return qobject_cast<QLabel*>(tabs.content())->text(); }

TEST(AppWorkspaceTabs, StartsOnTheInitialIndexKeptInsideTheList) {
    struct Case {
        int initial, expected;
    };
    // An index outside the list moves to the nearest end: 7 becomes 2 and -1 becomes 0.
    const Case cases[] = {{7, 2}, {-1, 0}, {0, 0}, {1, 1}, {2, 2}};
    for (const Case& c : cases) {
        CountingTabs counting;
        AppWorkspaceTabs tabs(counting.tabList(), c.initial, counting.onChanged());
        EXPECT_EQ(tabs.selectedIndex(), c.expected) << c.initial;
        EXPECT_EQ(shownContent(tabs), u"content %1"_s.arg(c.expected)) << c.initial;
        for (int i = 0; i < 3; ++i) {
            // Only the tab shown at the start has been built, and just once.
            EXPECT_EQ(counting.built[i], i == c.expected ? 1 : 0) << c.initial << " tab " << i;
            EXPECT_EQ(tabs.tabButton(i)->isSelected(), i == c.expected) << c.initial << " tab " << i;
        }
        // The starting selection is not a change, so the handler hears nothing of it.
        EXPECT_TRUE(counting.changes.isEmpty());
    }
}

TEST(AppWorkspaceTabs, PressingAnotherTabSelectsItAndReportsItOnce) {
    CountingTabs counting;
    AppWorkspaceTabs tabs(counting.tabList(), 0, counting.onChanged());
    tabs.resize(500, 300);
    tabs.show();
    // A QPointer turns null when its widget is deleted, which is how the test sees the old content
    // go.
    QPointer<QWidget> first = tabs.content();

    // Pressing the selected tab must neither report nor rebuild; the same widget stays in place.
    click(tabs.tabButton(0));
    EXPECT_TRUE(counting.changes.isEmpty());
    EXPECT_EQ(counting.built[0], 1);
    EXPECT_EQ(tabs.content(), first.data());

    click(&tabs, "app_workspace_tab_2");
    EXPECT_EQ(counting.changes, QList<int>{2});
    EXPECT_EQ(tabs.selectedIndex(), 2);
    EXPECT_EQ(shownContent(tabs), "content 2");
    // The old content is already deleted when the click returns, not left for a later turn of the
    // event loop.
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(tabs.tabButton(2)->isSelected());
    EXPECT_FALSE(tabs.tabButton(0)->isSelected());

    click(tabs.tabButton(2));
    EXPECT_EQ(counting.changes, QList<int>{2});
    click(tabs.tabButton(0));
    EXPECT_EQ(counting.changes, (QList<int>{2, 0}));
    // Its first content was deleted, so coming back to tab 0 builds it a second time.
    EXPECT_EQ(counting.built[0], 2);
}

TEST(AppWorkspaceTabs, ClicksWithoutAHandlerStillMoveTheSelection) {
    CountingTabs counting;
    // No handler is passed, so a press has nobody to report to and must still select.
    AppWorkspaceTabs tabs(counting.tabList(), 0);
    tabs.resize(500, 300);
    tabs.show();
    click(tabs.tabButton(1));
    EXPECT_EQ(tabs.selectedIndex(), 1);
}

TEST(AppWorkspaceTabs, TheStripSitsTwelveAboveTheContentAndTabsPackTowardTheStart) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        CountingTabs counting;
        AppWorkspaceTabs tabs(counting.tabList(), 0);
        tabs.setLayoutDirection(direction);
        tabs.resize(600, 300);
        tabs.show();
        QWidget* strip = findByKey(&tabs, "app_workspace_tab_strip");
        QWidget* content = findByKey(&tabs, "app_workspace_tab_content");
        // The strip spans the full width even though the tabs fill only its start.
        EXPECT_EQ(strip->width(), 600);
        EXPECT_EQ(content->y() - (strip->geometry().bottom() + 1), 12);
        const int firstX = tabs.tabButton(0)->mapTo(&tabs, QPoint()).x();
        const int secondX = tabs.tabButton(1)->mapTo(&tabs, QPoint()).x();
        if (direction == Qt::LeftToRight) {
            EXPECT_LT(firstX, 30);
            EXPECT_GT(secondX, firstX);
        } else {
            // The mirror of the check above: within 30 of the right edge of a strip 600 wide.
            EXPECT_GT(firstX + tabs.tabButton(0)->width(), 570);
            EXPECT_LT(secondX, firstX);
        }
    }
}

TEST(AppWorkspaceTabs, EachTabIsNamedForScreenReadersByItsWholeLabel) {
    const QString longLabel = u"Returns waiting for the courier "_s.repeated(5);
    // Neither tab has a builder, so the selected one must cope with having no content to make.
    QList<AppWorkspaceTab> tabList{{u"الشحنات"_s, {}}, {longLabel, {}}};
    AppWorkspaceTabs tabs(tabList, 0);
    tabs.resize(400, 200);
    tabs.show();
    EXPECT_EQ(tabs.tabButton(0)->accessibleName(), u"الشحنات"_s);
    // The name is the full label, even where the button has no room to show it.
    EXPECT_EQ(tabs.tabButton(1)->accessibleName(), longLabel);
}

TEST(AppWorkspaceTabs, ALongLabelIsCutWithAnEllipsis) {
    QList<AppWorkspaceTab> tabList{{u"Returns waiting for the courier "_s.repeated(5), [](QWidget* p) {
                                          return new QWidget(p);
                                      }}};
    AppWorkspaceTabs tabs(tabList, 0);
    tabs.resize(400, 200);
    tabs.show();
    // shownLabel() is what fits on the button, here only part of the repeated sentence.
    const QString shown = tabs.tabButton(0)->shownLabel();
    EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
    EXPECT_EQ(tabs.tabButton(0)->cursor().shape(), Qt::PointingHandCursor);
}

}  // namespace
}  // namespace tarvo
