/*
 * Renders text blocks to images and measures the ink, to check that a text is read in its own
 * direction while it is placed by the page's direction. A table of factories builds the kinds of
 * block, and the first test runs each of them through the same four pairs of page and text. The
 * second test covers centred text, whose place must not depend on the page.
 */
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "support/text_ink.h"

#include <gtest/gtest.h>

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <functional>
#include <memory>

using namespace tarvo;

namespace {

// One kind of text block under test. make returns a new widget without a parent, which the caller
// must own. textPart is replaced for the notice, which is also built with a glyph whose ink would
// otherwise be measured with the text.
struct Block {
    const char* name;
    std::function<QWidget*(const QString& text)> make;
    // The part of the block that draws the text.
    std::function<QWidget*(QWidget* block)> textPart = [](QWidget* block) { return block; };
};

const Block blocks[] = {
    {"one-line themed text",
     [](const QString& text) {
         auto* block = new ThemedText(u"t"_s, [] { return AppType::body(); });
         block->setText(text);
         return block;
     }},
    {"wrapping themed text",
     [](const QString& text) {
         auto* block = new ThemedText(u"t"_s, [] { return AppType::body(); }, 3);
         block->setText(text);
         return block;
     }},
    {"clamped text",
     [](const QString& text) {
         auto* block = new ClampedText(2);
         // Qt mirrors the leading side with the layout direction, so it is the right edge on a
         // right-to-left page.
         block->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
         block->setText(text);
         return block;
     }},
    {"tinted notice",
     [](const QString& text) {
         auto* block = new TintedNotice(u"n"_s, u"n_text"_s, AppGlyph::info, [] { return TintedNotice::Look{}; });
         block->setText(text);
         return block;
     },
     [](QWidget* block) -> QWidget* { return block->findChild<QLabel*>(u"n_text"_s); }},
};

// A sentence in the other language keeps its full stop at its own end, yet like any text (an amount
// too) it stands on the page's side, so a column of mixed texts keeps one edge.
TEST(SharedTextBlocks, TextKeepsItsOwnDirectionInEitherPage) {
    // The blocks draw in the application's font, which the theme sets, as the program does at start.
    applyThemeToApplication(AppTheme::lightTheme());
    // stop is the side of the text its full stop is on, and atLeft tells which half of the block
    // the ink is centred in.
    struct Case {
        Qt::LayoutDirection page;
        const char* text;
        StopSide stop;
        bool atLeft;
    };
    // The amount has no letters to give it a direction: "1250." keeps its stop on the right in
    // both pages, yet moves from the right half to the left half with the page.
    const Case cases[] = {
        {Qt::RightToLeft, "Shipment delivered.", StopSide::right, false},
        {Qt::LeftToRight, "تم التسليم.", StopSide::left, true},
        {Qt::RightToLeft, "1250.", StopSide::right, false},
        {Qt::LeftToRight, "1250.", StopSide::right, true},
    };
    for (const Block& block : blocks)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << block.name << ", " << (c.page == Qt::RightToLeft ? "rtl " : "ltr ")
                                            << c.text);
            std::unique_ptr<QWidget> widget(block.make(QString::fromUtf8(c.text)));
            widget->setLayoutDirection(c.page);
            // Far wider than the short texts, so that the centre of the ink falls clearly in one
            // half.
            widget->resize(360, 48);
            widget->show();
            QWidget* text = block.textPart(widget.get());
            ASSERT_NE(text, nullptr);
            const QImage shot = text->grab().toImage();
            EXPECT_EQ(fullStopSide(shot), c.stop);
            EXPECT_EQ(inkBounds(shot).center().x() < text->width() / 2, c.atLeft);
        }
}

}  // namespace

TEST(SharedTextBlocks, ACentredThemedTextStandsInTheMiddleInEitherPage) {
    for (const Qt::LayoutDirection page : {Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(page == Qt::RightToLeft ? "right-to-left page" : "left-to-right page");
        ThemedText text(u"centred"_s, [] { return AppType::pageTitle(); }, 2);
        text.setLayoutDirection(page);
        text.setHorizontalAlignment(Qt::AlignHCenter);
        text.setText(u"سياسة الخصوصية"_s);
        text.resize(600, 80);
        const QRect ink = inkBounds(text.grab().toImage());
        // A text that painted nothing has no centre to compare.
        ASSERT_FALSE(ink.isEmpty());
        // The tolerance allows for uneven glyph edges: at a width of 600 the centre may lie from
        // 292 to 308.
        EXPECT_NEAR(ink.center().x(), text.width() / 2, 8);
    }
}
