#include "framework/view/layout_scale.h"

#include "framework/view/layout_builder.h"

#include <gtest/gtest.h>

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QWidget>
#include <memory>

using namespace tarvo;

namespace {

class LayoutScale : public ::testing::Test {
protected:
    ~LayoutScale() override { setLayoutScale(1.0); }
};

// A fixed-size block, so only the layout's own measures move the others.
QWidget* scaleBlock() {
    auto* block = new QWidget;
    block->setFixedSize(40, 20);
    return block;
}

// A page of three blocks: a padded column with a gap, over a spaced row and a grid, laid out and shown.
struct ScalePage {
    QWidget host;
    QWidget *top = scaleBlock(), *left = scaleBlock(), *right = scaleBlock(), *cellA = scaleBlock(),
            *cellB = scaleBlock();

    ScalePage() {
        Column{top, Space{10}, Row{left, right, Stretch{}}.spacing(8),
               Grid{{cellA}, {cellB}}.spacing(4, 12), Stretch{}}
            .padding(16)
            .attachTo(&host);
        host.resize(400, 400);
        host.show();
        settle();
    }
    void settle() {
        host.layout()->activate();
        for (QLayout* nested : host.findChildren<QLayout*>()) nested->activate();
    }
    // Where each block sits: the measures a user sees.
    std::vector<QPoint> places() const {
        return {top->pos(), left->pos(), right->pos(), cellA->mapTo(&host, QPoint()), cellB->mapTo(&host, QPoint())};
    }
};

TEST_F(LayoutScale, PaddingSpacingAndGapsFollowTheScaleLiveAndAsBuilt) {
    ScalePage page;
    // The Grid centres its fixed blocks across the page, so only their heights move.
    const std::vector<QPoint> unscaled{{16, 16}, {16, 46}, {64, 46}, {180, 66}, {180, 98}};
    EXPECT_EQ(page.places(), unscaled);

    setLayoutScale(1.25);
    page.settle();
    // 16 → 20 padding, 10 → 13 gap (rounded), 8 → 10 across, 12 → 15 between grid lines.
    const std::vector<QPoint> scaled{{20, 20}, {20, 53}, {70, 53}, {180, 73}, {180, 108}};
    EXPECT_EQ(page.places(), scaled);

    ScalePage builtScaled;
    EXPECT_EQ(builtScaled.places(), scaled);

    setLayoutScale(1.0);
    page.settle();
    EXPECT_EQ(page.places(), unscaled);
}

TEST_F(LayoutScale, AMeasureSetByHandAfterTheBuildStaysAsSet) {
    ScalePage page;
    page.host.layout()->setContentsMargins(3, 3, 3, 3);
    setLayoutScale(0.8);
    page.settle();
    EXPECT_EQ(page.host.layout()->contentsMargins(), QMargins(3, 3, 3, 3));
    EXPECT_EQ(page.right->x() - page.left->x(), 40 + 6);  // the row's own spacing still follows: 8 → 6
}

TEST_F(LayoutScale, ARowTurnedIntoAColumnKeepsItsGapsAlongItsNewDirection) {
    QWidget host;
    QWidget *a = scaleBlock(), *b = scaleBlock();
    auto* box = static_cast<QBoxLayout*>(Row{a, Space{20}, b, Stretch{}}.attachTo(&host));
    box->setDirection(QBoxLayout::TopToBottom);
    setLayoutScale(1.5);
    host.resize(300, 300);
    host.show();
    box->activate();
    EXPECT_EQ(b->pos(), QPoint(0, 20 + 30));
}

}  // namespace
