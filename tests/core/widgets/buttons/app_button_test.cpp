/*
 * Checks the button widgets mostly as a layout places them: when a button can be pressed, what
 * size and colours its variant gives, how wide it grows, how its label wraps, is cut or shrinks,
 * and what name it offers screen readers. Most cases create a button, hand it to a row in a shown
 * window and only then read its geometry, because the row decides the final size. Colours and
 * accessible names need no layout, so those cases keep their buttons on the stack and never show
 * them.
 */
#include "core/localization/bound_text.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/text/text_lines.h"

#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <memory>

using namespace tarvo;

namespace {

// The button in a row of a shown window, as a screen holds it.
struct ShownButton {
    // The row reparents the button to this window, which then deletes it. The button must come
    // from `new`, and the pointer is good only while this struct lives.
    QWidget window;
    AppButton* button;

    explicit ShownButton(AppButton* b, int width = 600) : button(b) {
        auto* row = new QHBoxLayout(&window);
        // Without margins the row offers the whole window width, so an expanded button in the
        // default window measures exactly 600.
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(b);
        window.resize(width, 120);
        window.show();
    }
};

// Loading wins over the callback, and the spinner takes the icon's place rather than standing
// beside it, so in each case exactly one of the two shows.
TEST(AppButton, EnabledOnlyWithACallbackAndWhileNotLoading) {
    const struct {
        bool callback;
        bool loading;
        bool enabled;
        bool spinner;
        bool icon;
    } cases[] = {
        {true, false, true, false, true},
        {true, true, false, true, false},
        {false, false, false, false, true},
        {false, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "callback " << c.callback << " loading " << c.loading);
        int presses = 0;
        // The cast gives both arms of the conditional a common type; nullptr then becomes an empty
        // function, which is the case without a callback.
        auto* b = new AppButton(u"حفظ"_s, c.callback ? std::function<void()>([&] { ++presses; }) : nullptr,
                                AppButtonVariant::primary);
        b->setIcon(glyphIcon(AppGlyph::plus));
        b->setLoading(c.loading);
        ShownButton shown(b);
        EXPECT_EQ(b->isEnabled(), c.enabled);
        EXPECT_EQ(b->showsSpinner(), c.spinner);
        EXPECT_EQ(b->showsIcon(), c.icon);
        // Two clicks show that an enabled button stays live after its first press, while a
        // disabled one lets neither through.
        click(b);
        click(b);
        EXPECT_EQ(presses, c.enabled ? 2 : 0);
    }
}

// Compact lowers the height from 44 to 40 and the text to 13 and narrows the padding, but leaves
// weight and minimum width alone: primary goes from text 15 and padding 18 to 13 and 12.
TEST(AppButton, VariantsAndCompactFormSetTheLook) {
    const struct {
        AppButtonVariant variant;
        bool compact;
        int height;
        qreal textSize;
        int weight;
        int minWidth;
        int sidePadding;
    } cases[] = {
        {AppButtonVariant::primary, false, 44, 15, 800, 64, 18},
        {AppButtonVariant::primary, true, 40, 13, 800, 64, 12},
        {AppButtonVariant::danger, false, 44, 15, 800, 64, 18},
        {AppButtonVariant::secondary, false, 44, 14, 700, 64, 16},
        {AppButtonVariant::secondary, true, 40, 13, 700, 64, 12},
        {AppButtonVariant::tertiary, false, 44, 14, 600, 40, 12},
        {AppButtonVariant::tertiary, true, 40, 13, 600, 40, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.variant) << (c.compact ? " compact" : ""));
        auto* b = new AppButton(u"OK"_s, [] {}, c.variant);
        b->setCompact(c.compact);
        ShownButton shown(b);
        EXPECT_EQ(b->height(), c.height);
        EXPECT_EQ(b->look().label.fontSize, c.textSize);
        EXPECT_EQ(b->look().label.fontWeight, c.weight);
        // Only a floor, since the label with its padding may need more than the minimum.
        EXPECT_GE(b->width(), c.minWidth);
        EXPECT_EQ(b->look().sidePadding, c.sidePadding);
    }
}

TEST(AppButton, DangerIsRedWithWhiteText) {
    AppButton b(u"حذف"_s, [] {}, AppButtonVariant::danger);
    // Colours are ARGB: FF is full opacity, then red EF, green 44 and blue 44.
    EXPECT_EQ(b.look().background, 0xFFEF4444u);
    EXPECT_EQ(b.contentColor(), 0xFFFFFFFFu);
}

TEST(AppButton, OnlyAsWideAsNeededUnlessExpanded) {
    auto* natural = new AppButton(u"تصدير"_s, [] {}, AppButtonVariant::secondary);
    ShownButton first(natural);
    // The row has 600 pixels to give, yet the button takes just its size hint.
    EXPECT_EQ(natural->width(), natural->sizeHint().width());
    EXPECT_LT(natural->width(), 300);

    auto* wide = new AppButton(u"تصدير"_s, [] {}, AppButtonVariant::secondary);
    wide->setExpand(true);
    ShownButton second(wide);
    EXPECT_EQ(wide->width(), 600);
}

TEST(AppButton, ButtonsAreNamedForScreenReadersByTheLabelOrTooltipTheyAreGivenAndABoundTextFollowsTheLanguage) {
    AppButton labelled(u"حفظ"_s, [] {}, AppButtonVariant::primary);
    AppIconButton iconOnly(AppGlyph::close, u"إغلاق"_s, [] {});
    AppButton bound({}, [] {}, AppButtonVariant::secondary);
    // The button starts with an empty label; the binding supplies both texts and has to set the
    // accessible name too.
    bindText(&bound, u"تصدير"_s, u"Export"_s);
    const struct {
        const QWidget* button;
        QString arabic;
        QString english;
    } cases[] = {
        {&labelled, u"حفظ"_s, u"حفظ"_s},
        {&iconOnly, u"إغلاق"_s, u"إغلاق"_s},
        {&bound, u"تصدير"_s, u"Export"_s},
    };
    // Read before the switch, so this pass relies on Arabic being the language in force when the
    // test starts.
    for (const auto& c : cases) EXPECT_EQ(c.button->accessibleName(), c.arabic);
    ScopedLanguage english(u"en"_s);
    // The same widgets are read again without being rebuilt, so the bound name must change in
    // place while the fixed ones stay.
    for (const auto& c : cases) EXPECT_EQ(c.button->accessibleName(), c.english);
}

TEST(AppButton, LongLabelWrapsOntoTwoLinesAndIsCut) {
    auto* b = new AppButton(u"إرسال "_s.repeated(30), [] {}, AppButtonVariant::primary);
    ShownButton shown(b, 200);
    const QStringList lines = b->labelLines();
    ASSERT_EQ(lines.size(), 2);
    // U+2026 is the ellipsis that marks the cut; two lines alone would not prove that text was
    // left out.
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026)));
    // The height depends on the width offered: at 200 the label needs more lines than at 2000.
    EXPECT_GT(b->heightForWidth(200), b->heightForWidth(2000));
}

// Shrunk to fit, a label stays whole on one line at any width, in smaller type only where it lacks room.
TEST(PaintedButton, ALabelShrunkToFitStaysWholeOnOneLine) {
    const struct {
        const char* name;
        int width;
        bool shrunk;
    } cases[] = {{"room to spare", 400, false}, {"too narrow for a word", 60, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* button = new PaintedButton;
        button->setLook([] {
            ButtonLook look;
            look.sidePadding = 8;
            look.label.fontSize = 14;
            look.shrinkToFit = true;
            return look;
        });
        button->setText(u"Not delivered"_s);
        button->setOnPressed([] {});
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(button);
        // Ignored lets the row squeeze the button below its size hint; otherwise the label's
        // natural width would keep the window from narrowing to 60.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        window.resize(c.width, 120);
        window.show();
        // Lets pending layout and resize events run, so that the label is measured at the final
        // width.
        QCoreApplication::processEvents();
        EXPECT_EQ(button->labelLines(), QStringList{u"Not delivered"_s});
        const QFont shown = button->labelFont();
        // The button's own font is the unshrunk size to compare with: equal at 400, larger than
        // the label's at 60.
        EXPECT_EQ(shown.pointSizeF() < button->font().pointSizeF(), c.shrunk);
        // 16 is the side padding of 8 taken on both sides.
        EXPECT_LE(naturalWidth(button->text(), shown), button->width() - 16);
        EXPECT_LE(button->heightForWidth(button->width()), button->height());
    }
}

}  // namespace
