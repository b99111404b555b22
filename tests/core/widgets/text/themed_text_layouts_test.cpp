#include "core/theme/app_type.h"
#include "core/widgets/text/themed_text.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetricsF>
#include <functional>
#include <memory>

using namespace tarvo;

namespace {

const QString wrappingSentence =
    u"The courier photographs the sacks when he takes them and when he hands them over at the branch"_s;

TextStyle bodyAtSize(qreal size) {
    TextStyle style = AppType::body();
    style.fontSize = size;
    return style;
}

// What any text's lines must be, whatever was laid out before it: within its own width in its own font,
// no more than its own line count, and its own words in order, the last line cut with an ellipsis when
// more would follow.
void expectOwnLines(const ThemedText& text, int width) {
    const QStringList lines = text.linesAt(width);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_LE(lines.size(), text.maxLines());
    const QFontMetricsF metrics(text.styleFont());
    for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), width + 1) << line.toStdString();
    QString shown = lines.join(u' ');
    const bool cut = shown.endsWith(u"…"_s);
    if (cut) shown.chop(1);
    EXPECT_TRUE(text.text().simplified().startsWith(shown.trimmed())) << shown.toStdString();
    EXPECT_EQ(cut, shown.trimmed().size() < text.text().simplified().size());
    EXPECT_GE(text.sizeHint().width(), std::min<qreal>(metrics.horizontalAdvance(text.text().simplified()), 560));
}

}  // namespace

// Texts laid out alike share their lines, so a list's rows showing the same company shape it once; a text
// differing in anything that changes its lines still gets lines of its own.
TEST(ThemedTextLayouts, EachTextHasItsOwnLinesWhateverWasLaidOutBefore) {
    qreal resized = 14;
    const struct {
        const char* what;
        std::function<ThemedText*()> make;
        int width;
    } cases[] = {
        {"the first text", [] { return new ThemedText(u"a"_s, [] { return bodyAtSize(14); }, 3); }, 220},
        {"the same text again", [] { return new ThemedText(u"b"_s, [] { return bodyAtSize(14); }, 3); }, 220},
        {"one line", [] { return new ThemedText(u"c"_s, [] { return bodyAtSize(14); }, 1); }, 220},
        {"a narrower width", [] { return new ThemedText(u"d"_s, [] { return bodyAtSize(14); }, 3); }, 120},
        {"a larger font", [] { return new ThemedText(u"e"_s, [] { return bodyAtSize(22); }, 3); }, 220},
        {"a style that grows once laid out",
         [&resized] { return new ThemedText(u"f"_s, [&resized] { return bodyAtSize(resized); }, 3); }, 220},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<ThemedText> text(c.make());
        text->setText(wrappingSentence);
        expectOwnLines(*text, c.width);
        resized = 24;
        expectOwnLines(*text, c.width);
        text->setText(u"Delta Cargo"_s);
        EXPECT_EQ(text->linesAt(c.width), QStringList{u"Delta Cargo"_s});
        resized = 14;
    }
    // One line drawn smaller to fit keeps the whole text where the same one line cut with an ellipsis does not.
    ThemedText cut(u"g"_s, [] { return bodyAtSize(14); });
    ThemedText shrunk(u"h"_s, [] { return bodyAtSize(14); });
    shrunk.setOverflow(ThemedText::Overflow::shrink);
    for (ThemedText* text : {&cut, &shrunk}) text->setText(wrappingSentence);
    EXPECT_TRUE(cut.linesAt(100).value(0).endsWith(u"…"_s));
    EXPECT_EQ(shrunk.linesAt(100), QStringList{wrappingSentence});
}
