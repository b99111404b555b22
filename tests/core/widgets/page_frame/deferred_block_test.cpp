/*
 * Checks a block that keeps an estimated height until its content is shown, then takes the height
 * that content needs. The one test walks place(), measure() and reveal() in that order, checking
 * the text's visibility at each step and the block's height around them.
 */
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/deferred_block.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

using namespace tarvo;

namespace {

TEST(DeferredBlock, HoldsItsEstimateUntilItsContentIsShownThenIsExactlyAsTallAsIt) {
    QWidget page;
    auto* block = new DeferredBlock(700);
    auto* text = new ThemedText(u"deferred-text"_s, [] { return AppType::body(); }, 40);
    text->setText(QString(u"A wrapping line of text that needs several lines at this width. "_s).repeated(8));
    Column{block, Stretch{}}.attachTo(&page);
    page.resize(320, 2000);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return block->width() == 320; }));
    EXPECT_EQ(block->height(), 700);
    // A placed content is neither shown nor measured by the page's layout.
    block->place(text);
    EXPECT_FALSE(text->isVisible());
    // Delivers any relayout that place() may have posted, so 700 is not read merely because a
    // layout is still pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(block->height(), 700);
    block->measure();
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(text->width(), 320) << "measured at the width the block was given";
    block->reveal();
    EXPECT_TRUE(text->isVisible());
    const int needed = text->heightForWidth(320);
    // Without a needed height different from the estimate, the wait below could pass with no
    // change of height.
    ASSERT_LT(needed, 700);
    ASSERT_TRUE(waitUntil([&] { return block->height() == needed; }));
    EXPECT_EQ(text->geometry(), QRect(0, 0, 320, needed));
}

}  // namespace
