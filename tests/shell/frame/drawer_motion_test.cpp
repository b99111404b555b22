/*
 * Checks that a drawer group changes height over time when the application's general UI effect is
 * on, and at once when it is off. Each half of the test sets the effect first, then builds a new
 * group, clicks its header twice and reads the visibility and maximum height of the entries
 * widget.
 */
#include "shell/frame/drawer_nav_group.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

using namespace tarvo;

namespace {

// A group of two entries, none of them the page on screen, so it starts collapsed.
struct MotionGroup {
    explicit MotionGroup(const QString& title)
        : group(title,
                {{u"local_shipping"_s, u"Manage Shipments"_s, u"/shipments"_s},
                 {u"search"_s, u"Shipment Inquiry"_s, u"/admin/inquiry"_s}},
                u"/dashboard"_s, {}) {
        group.resize(260, 300);
        group.show();
        entries = findByKey<QWidget>(&group, u"drawer-group-entries"_s);
    }
    int fullHeight() const { return entries->sizeHint().height(); }

    DrawerNavGroup group;
    QWidget* entries = nullptr;
};

class DrawerMotion : public ::testing::Test {
protected:
    // The effect is a setting of the whole application, so the value read into effects_ before the
    // test body ran is put back for the tests that follow.
    ~DrawerMotion() override { QApplication::setEffectEnabled(Qt::UI_General, effects_); }

private:
    bool effects_ = QApplication::isEffectEnabled(Qt::UI_General);
};

TEST_F(DrawerMotion, AGroupGrowsAndShrinksOverTimeWithMotionAndAtOnceWithLessMotion) {
    QApplication::setEffectEnabled(Qt::UI_General, false);
    MotionGroup still(u"Shipments (still)"_s);
    ASSERT_FALSE(still.entries->isVisible());
    click(still.group.header());
    EXPECT_TRUE(still.entries->isVisible());
    EXPECT_GE(still.entries->maximumHeight(), still.fullHeight());
    click(still.group.header());
    EXPECT_FALSE(still.entries->isVisible());

    QApplication::setEffectEnabled(Qt::UI_General, true);
    MotionGroup moving(u"Shipments (moving)"_s);
    click(moving.group.header());
    EXPECT_TRUE(moving.group.isExpanded());
    // Nothing waits between the click and this read, so a maximum height still below the full one
    // shows that the growth is spread over time.
    EXPECT_LT(moving.entries->maximumHeight(), moving.fullHeight());  // still growing
    ASSERT_TRUE(waitUntil([&] { return moving.entries->maximumHeight() >= moving.fullHeight(); }));
    EXPECT_TRUE(moving.entries->isVisible());

    click(moving.group.header());
    EXPECT_FALSE(moving.group.isExpanded());
    EXPECT_TRUE(moving.entries->isVisible());  // still shrinking
    EXPECT_TRUE(waitUntil([&] { return !moving.entries->isVisible(); }));
}

}  // namespace
