/*
 * Checks that text is ordered by its own first strong character, while its side follows the page
 * in labels and cells and the content in line edits. The direction function and the item view cell
 * are compared by value. Labels are grabbed to an image and judged by where their ink and full
 * stop fall, and a field by the x of its caret. Widgets are 300 wide, so 150 is the line between
 * left and right.
 */
#include "framework/view/content_direction.h"
#include "framework/view/plain_label.h"
#include "support/text_ink.h"

#include <gtest/gtest.h>

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyleOptionViewItem>
#include <memory>

using namespace tarvo;

namespace {

const char* nameOf(Qt::LayoutDirection direction) { return direction == Qt::RightToLeft ? "rtl" : "ltr"; }

TEST(ContentDirection, TheFirstStrongCharacterDecidesTheOrderAndThePageTheSide) {
    constexpr auto ltr = Qt::LeftToRight;
    constexpr auto rtl = Qt::RightToLeft;
    struct Case {
        const char* text;
        ContentDirection inLtrPage;
        ContentDirection inRtlPage;
    };
    // Each expected pair gives the text's order, then the side it stands on. Spaces, digits and
    // hyphens are not strong, so "  12- رقم AWB" is decided by its Arabic word although Latin
    // follows. A text without a strong character, such as the phone number or the empty one, is
    // ordered left to right on both pages, and its side still changes with the page.
    const Case cases[] = {
        {"Hello.", {ltr, ltr}, {ltr, rtl}},
        {"مرحبا.", {rtl, ltr}, {rtl, rtl}},
        {"AWB رقم", {ltr, ltr}, {ltr, rtl}},
        {"  12- رقم AWB", {rtl, ltr}, {rtl, rtl}},
        {"ali@example.com", {ltr, ltr}, {ltr, rtl}},
        {"+20 100 123 4567", {ltr, ltr}, {ltr, rtl}},
        {"١٢٣٫٥", {ltr, ltr}, {ltr, rtl}},
        {"", {ltr, ltr}, {ltr, rtl}},
        {"\xF0\x90\xA4\x80", {rtl, ltr}, {rtl, rtl}},  // a right-to-left letter beyond 16 bits
    };
    for (const Case& c : cases) {
        // The last case becomes two 16-bit units here, so its direction can only be found by
        // looking at the whole code point, not at one QChar at a time.
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(contentDirection(text, ltr), c.inLtrPage) << c.text;
        EXPECT_EQ(contentDirection(text, rtl), c.inRtlPage) << c.text;
    }
}

// A label's text is ordered by its first strong character (its full stop at its end), and placed on the
// page's side whatever it starts with, wrapped or selectable too: a name in the other script stays in
// line with its neighbours. The text the caller set stays as it was.
TEST(ContentDirection, ALabelOrdersItsTextByItsContentAndPlacesItByThePage) {
    struct Case {
        Qt::LayoutDirection page;
        const char* text;
        StopSide stop;
        bool atLeft;
    };
    // Order and side are checked apart: "1250." on a right-to-left page has its stop at the right
    // end of the number, as in left-to-right text, yet its ink lies in the right half.
    const Case cases[] = {
        {Qt::RightToLeft, "Hello.", StopSide::right, false},
        {Qt::LeftToRight, "مرحبا.", StopSide::left, true},
        {Qt::RightToLeft, "مرحبا.", StopSide::left, false},
        {Qt::LeftToRight, "Hello.", StopSide::right, true},
        {Qt::RightToLeft, "1250.", StopSide::right, false},
        {Qt::RightToLeft, "Cairo Gadgets.", StopSide::right, false},
        {Qt::LeftToRight, "1250.", StopSide::right, true},
    };
    // Qt paints a selectable label through a text document instead of the style, and a wrapped one
    // is broken into lines, so the placement has to hold for each kind.
    enum class Kind { plain, wrapped, selectable };
    for (const Case& c : cases)
        for (Kind kind : {Kind::plain, Kind::wrapped, Kind::selectable}) {
            SCOPED_TRACE(testing::Message() << nameOf(c.page) << " " << c.text << " kind " << int(kind));
            const QString text = QString::fromUtf8(c.text);
            std::unique_ptr<QLabel> label(plainLabel(text, u"value"_s));
            label->setLayoutDirection(c.page);
            label->setWordWrap(kind == Kind::wrapped);
            if (kind == Kind::selectable) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            label->resize(300, 40);
            const QImage shot = label->grab().toImage();
            EXPECT_EQ(fullStopSide(shot), c.stop);
            const QRect ink = inkBounds(shot);
            EXPECT_EQ(ink.center().x() < 150, c.atLeft) << ink.left() << ".." << ink.right();
            EXPECT_EQ(label->text(), text);
        }
}

TEST(ContentDirection, ALabelFollowsLaterTextsAndTheCallersOwnAlignment) {
    std::unique_ptr<QLabel> label(plainLabel(u"مرحبا"_s, u"value"_s));
    label->setLayoutDirection(Qt::RightToLeft);
    label->resize(300, 40);
    // Grabs afresh on every call, so the centre reflects the text and alignment set just before
    // it.
    const auto inkCentre = [&] { return inkBounds(label->grab().toImage()).center().x(); };
    EXPECT_GT(inkCentre(), 150);
    // Digits hold no strong character; the number must still stay on the page's right side, before
    // and after a Latin text.
    label->setText(u"42"_s);
    EXPECT_GT(inkCentre(), 150);
    label->setText(u"Hello"_s);
    EXPECT_GT(inkCentre(), 150);
    label->setText(u"42"_s);
    label->setAlignment(Qt::AlignCenter);
    // An explicit alignment wins over the page's side. The tolerance of 3 leaves room for rounding
    // and for glyphs that do not fill their advance evenly.
    EXPECT_NEAR(inkCentre(), 150, 3);
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    label->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    EXPECT_LT(inkCentre(), 150);  // the end of a right-to-left page is its left
}

// The caret at the start of a field's text stands where that text starts: an empty field's where its
// placeholder stands, a typed text's on its own side.
TEST(ContentDirection, ALineEditStartsItsTextOnItsContentsSide) {
    struct Case {
        Qt::LayoutDirection page;
        const char* text;
        bool startsAtLeft;
    };
    // Unlike a label, a field moves with its content: "abc" starts at the left on a right-to-left
    // page. The empty text and "123" have no strong character and fall back to the page's side.
    const Case cases[] = {
        {Qt::RightToLeft, "", false},   {Qt::RightToLeft, "123", false}, {Qt::RightToLeft, "abc", true},
        {Qt::RightToLeft, "ابج", false}, {Qt::LeftToRight, "", true},     {Qt::LeftToRight, "123", true},
        {Qt::LeftToRight, "ابج", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << nameOf(c.page) << " '" << c.text << "'");
        QLineEdit edit;
        edit.setLayoutDirection(c.page);
        edit.setPlaceholderText(u"اكتب الكود"_s);
        // The text is set after this call, so the field has to react to a later change and not
        // just to what it held at the time.
        followContentDirection(&edit);
        edit.resize(300, 36);
        edit.setText(QString::fromUtf8(c.text));
        // setText leaves the caret at the end, so it is moved to the start, the point being
        // measured.
        edit.setCursorPosition(0);
        (void)edit.grab();  // the field places its text when it paints
        const int caret = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
        EXPECT_EQ(caret < 150, c.startsAtLeft) << caret;
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.text));
    }
}

TEST(ContentDirection, ACellTakesItsTextsDirectionAndKeepsItsColumnsSide) {
    struct Case {
        Qt::LayoutDirection page;
        Qt::Alignment column;
        const char* text;
        Qt::LayoutDirection direction;
        Qt::Alignment placed;
    };
    // Leading and trailing are resolved against the page before the cell takes its text's
    // direction. AlignAbsolute then keeps the side: in the third case a plain AlignLeft would be
    // mirrored to the right once the cell is right to left. A centred column has no side and
    // passes through unchanged.
    const Case cases[] = {
        {Qt::RightToLeft, Qt::AlignLeading, "Hello.", Qt::LeftToRight, Qt::AlignRight | Qt::AlignAbsolute},
        {Qt::RightToLeft, Qt::AlignTrailing, "Hello.", Qt::LeftToRight, Qt::AlignLeft | Qt::AlignAbsolute},
        {Qt::LeftToRight, Qt::AlignLeading, "مرحبا", Qt::RightToLeft, Qt::AlignLeft | Qt::AlignAbsolute},
        {Qt::RightToLeft, Qt::AlignHCenter, "Hello.", Qt::LeftToRight, Qt::AlignHCenter},
        {Qt::RightToLeft, Qt::AlignLeading, "1250", Qt::LeftToRight, Qt::AlignRight | Qt::AlignAbsolute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << nameOf(c.page) << " " << c.text);
        QStyleOptionViewItem cell;
        cell.direction = c.page;
        cell.displayAlignment = c.column | Qt::AlignVCenter;
        cell.text = QString::fromUtf8(c.text);
        followContentDirection(cell);
        EXPECT_EQ(cell.direction, c.direction);
        // The vertical part of the column's alignment must survive the change of the horizontal
        // part.
        EXPECT_EQ(cell.displayAlignment, c.placed | Qt::AlignVCenter);
    }
}

}  // namespace
