/*
 * Checks the design tokens widgets draw with: colour and surface roles, card decoration, text
 * styles, fonts and width classes. Tables hold pointers to the token functions and call them with
 * an explicit theme, while a separate test calls tokens without one, so that they read the theme
 * in force. That theme is shared state, which the fixture puts back to light after each test. The
 * font checks ask Qt which font it would really draw, and the width checks need only a number or a
 * widget.
 */
#include "core/theme/app_card_chrome.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_surfaces.h"
#include "core/theme/app_theme.h"
#include "core/theme/app_type.h"
#include "core/theme/app_width_class.h"
#include "core/theme/tarvo_fonts.h"
#include "core/theme/theme_in_force.h"

#include "core/theme/argb_text.h"

#include <QtGui/QFont>
#include <QtGui/QFontInfo>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Restores the light base theme after a test changes the theme in force.
class DesignTokens : public ::testing::Test {
protected:
    // This runs even when a check has failed, so a test that stops early in the dark theme does
    // not pass it on to the next one.
    void TearDown() override { setThemeInForce(AppTheme::lightTheme()); }
};

TEST_F(DesignTokens, RolesResolveFromTheLightAndDarkThemes) {
    const AppThemeData light = AppTheme::lightTheme();
    const AppThemeData dark = AppTheme::darkTheme();
    struct Case {
        const char* name;
        // The pointer type picks the form of the token function that takes a theme, so one row can
        // be called for light and for dark.
        quint32 (*role)(const AppThemeData&);
        quint32 light, dark;
    };
    // The two text roles come from the scheme of the app seed, so they change with the seed:
    // 0xFF1A1B21 and 0xFFE3E2E9 are its onSurface values. The card surface is set apart from the
    // scheme, white here where the scheme's light surface is 0xFFFAF8FF.
    const Case cases[] = {
        {"bg", &AppColors::bg, 0xFFF4F6FA, 0xFF0D1119},
        {"cardSurface", &AppColors::cardSurface, 0xFFFFFFFF, 0xFF151B26},
        {"borderColor", &AppColors::borderColor, 0xFFE2E8F0, 0xFF2A3140},
        {"textOn: derived on-surface", &AppColors::textOn, 0xFF1A1B21, 0xFFE3E2E9},
        {"textSubOn: derived on-surface-variant", &AppColors::textSubOn, 0xFF45464F, 0xFFC5C6D0},
        {"recessed", &AppSurfaces::recessed, 0xFFF1F5F9, 0xFF1A2130},
        {"elevated", &AppSurfaces::elevated, 0xFFFFFFFF, 0xFF1E2635},
        {"disabled", &AppSurfaces::disabled, 0xFFE9EDF3, 0xFF171D29},
        {"surface border", &AppSurfaces::border, 0xFFE2E8F0, 0xFF2A3140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(argbText(c.role(light)), argbText(c.light));
        EXPECT_EQ(argbText(c.role(dark)), argbText(c.dark));
    }
}

TEST_F(DesignTokens, CallsWithoutAThemeReadTheThemeInForce) {
    // This must come before the switch to dark. It also expects light to be in force when no theme
    // has been set yet, as happens when this test runs first.
    EXPECT_EQ(argbText(AppColors::bg()), argbText(0xFFF4F6FA));
    setThemeInForce(AppTheme::darkTheme());
    EXPECT_EQ(argbText(AppColors::bg()), argbText(0xFF0D1119));
    EXPECT_EQ(argbText(AppSurfaces::recessed()), argbText(0xFF1A2130));
    EXPECT_TRUE(AppCardChrome::shadow().isEmpty());
    // The style's colour is optional, so this fails both for another colour and for one left
    // unset.
    EXPECT_EQ(AppType::body().color, AppColors::textOn(AppTheme::darkTheme()));
}

TEST_F(DesignTokens, CardChromeHasTheSurfaceBorderRadiusAndLightShadows) {
    const AppThemeData light = AppTheme::lightTheme();
    const BoxDecoration card = AppCardChrome::decoration(light);
    EXPECT_EQ(argbText(card.color), argbText(0xFFFFFFFF));
    EXPECT_EQ(argbText(card.borderColor), argbText(0xFFE2E8F0));
    EXPECT_EQ(card.borderWidth, 1.0);
    EXPECT_EQ(card.radius, 14.0);
    // The order of the shadows counts in the comparison. Their colours are mostly transparent:
    // alpha 0x14 is 20 of 255, about 8 percent, and 0x08 about 3 percent.
    const QList<BoxShadow> shadows{{0x140F172A, QPointF(0, 8), 22, 0}, {0x080F172A, QPointF(0, 2), 4, 0}};
    EXPECT_EQ(card.shadows, shadows);

    // The colour passed in takes the place of the default border colour 0xFFE2E8F0.
    EXPECT_EQ(argbText(AppCardChrome::decoration(light, 0xFFEF4444).borderColor), argbText(0xFFEF4444));
    const BoxDecoration darkCard = AppCardChrome::decoration(AppTheme::darkTheme());
    EXPECT_TRUE(darkCard.shadows.isEmpty());
    EXPECT_EQ(argbText(darkCard.color), argbText(0xFF151B26));
}

TEST_F(DesignTokens, TypeStylesCarryTheirSizeWeightHeightAndTextColour) {
    const AppThemeData light = AppTheme::lightTheme();
    // Read from the scheme and not written as hex, so the table keeps holding when the seed
    // changes and still tells main text from secondary text.
    const quint32 main = light.scheme.onSurface;
    const quint32 sub = light.scheme.onSurfaceVariant;
    struct Case {
        const char* name;
        TextStyle (*style)(const AppThemeData&);
        qreal size;
        int weight;
        qreal height;
        quint32 colour;
    };
    const Case cases[] = {
        {"pageTitle", &AppType::pageTitle, 24, 800, 1.25, main}, {"sectionTitle", &AppType::sectionTitle, 18, 800, 1.3, main},
        {"cardTitle", &AppType::cardTitle, 15, 800, 1.3, main},  {"body", &AppType::body, 14, 500, 1.45, main},
        {"secondary", &AppType::secondary, 13, 500, 1.45, sub},  {"caption", &AppType::caption, 12, 500, 1.4, sub},
        {"label", &AppType::label, 12, 700, 1.35, sub},          {"table", &AppType::table, 13, 500, 1.35, main},
        {"metric", &AppType::metric, 27, 800, 1.1, main},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextStyle style = c.style(light);
        EXPECT_EQ(style.fontFamily, u"Qatar2022Arabic"_s);
        // Sizes and heights are compared exactly, so they must arrive as written, without
        // arithmetic that rounds. An unset field fails as well.
        EXPECT_EQ(style.fontSize, c.size);
        EXPECT_EQ(style.fontWeight, c.weight);
        EXPECT_EQ(style.height, c.height);
        EXPECT_EQ(style.color, c.colour);
        EXPECT_FALSE(style.letterSpacing.has_value());
    }
}

TEST_F(DesignTokens, InterfaceFontSetsOnlyWhatIsGivenAndDrawsTheBundledFamily) {
    const TextStyle plain = TarvoFonts::ui();
    EXPECT_EQ(plain.fontFamily, u"Qatar2022Arabic"_s);
    EXPECT_FALSE(plain.color.has_value());  // inherits the surrounding text's colour
    EXPECT_FALSE(plain.fontSize.has_value());
    EXPECT_FALSE(plain.fontWeight.has_value());

    // Size 20 and italic stand out from an ordinary default font, so finding them again in the
    // result shows that unset fields are taken from the surrounding font.
    QFont surrounding;
    surrounding.setPointSizeF(20);
    surrounding.setItalic(true);
    const QFont inherited = plain.toFont(surrounding);
    EXPECT_EQ(inherited.pointSizeF(), 20);
    EXPECT_TRUE(inherited.italic());

    const QFont styled = TarvoFonts::ui({.fontSize = 12.5, .fontWeight = 700, .letterSpacing = 0}).toFont(surrounding);
    // Qt takes points, 72 to the inch against 96 logical pixels, so 12.5 pixels become 9.375
    // points. Rounding to whole points or pixels would fail here.
    EXPECT_DOUBLE_EQ(styled.pointSizeF(), 12.5 * 0.75);  // logical pixels, fractions kept
    EXPECT_EQ(styled.weight(), QFont::Bold);
    const QString drawn = TarvoFonts::installedFamily(u"Qatar2022Arabic"_s);
    EXPECT_EQ(drawn, u"Cairo"_s);
    // QFont only holds the request, while QFontInfo reports the font that was matched, so this
    // catches a family that silently fell back to another.
    EXPECT_EQ(QFontInfo(styled).family(), drawn);
    EXPECT_EQ(TarvoFonts::installedFamily(u"Amiri"_s), u"Amiri"_s);
}

// A weight without its own face would be drawn from the regular or the bold one.
TEST_F(DesignTokens, EveryWeightOfTheTypeScaleDrawsItsOwnFace) {
    struct Case {
        int weight;
        const char* face;
    };
    const Case cases[] = {{400, "Regular"}, {500, "Medium"},    {600, "SemiBold"},
                          {700, "Bold"},    {800, "ExtraBold"}, {900, "Black"}};
    for (const Case& c : cases) {
        // The family stays the same whichever face is picked, so the style name is what shows that
        // a weight found its own face.
        const QFontInfo drawn(TarvoFonts::ui({.fontSize = 14, .fontWeight = c.weight}).toFont());
        EXPECT_EQ(drawn.family(), u"Cairo"_s) << c.weight;
        EXPECT_EQ(drawn.styleName(), QString::fromLatin1(c.face)) << c.weight;
    }
}

TEST_F(DesignTokens, WidthClassesStartAtTheirLowerBound) {
    struct Case {
        qreal width;
        AppWidthClass widthClass;
        bool compact, atLeastTablet, wide;
    };
    // Each bound is tried from both sides, such as 1023 and 1024. The width 1679.5 must stay
    // large: rounded to 1680 it would become xlarge.
    const Case cases[] = {
        {0, AppWidthClass::compact, true, false, false},      {1023, AppWidthClass::compact, true, false, false},
        {1024, AppWidthClass::medium, false, true, false},    {1279, AppWidthClass::medium, false, true, false},
        {1280, AppWidthClass::expanded, false, true, false},  {1439, AppWidthClass::expanded, false, true, false},
        {1440, AppWidthClass::large, false, true, true},      {1679.5, AppWidthClass::large, false, true, true},
        {1680, AppWidthClass::xlarge, false, true, true},     {3840, AppWidthClass::xlarge, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const AppBreakpointsX breakpoints(c.width);
        EXPECT_EQ(breakpoints.widthClass(), c.widthClass);
        EXPECT_EQ(breakpoints.isCompact(), c.compact);
        EXPECT_EQ(breakpoints.isAtLeastTablet(), c.atLeastTablet);
        EXPECT_EQ(breakpoints.isWide(), c.wide);
    }
}

TEST_F(DesignTokens, WidthClassOfAWidgetIsThatOfItsWindow) {
    QWidget window;
    window.resize(1440, 800);
    // Declared after the window, so it is destroyed first and leaves its parent's list of
    // children. In the other order the window would delete an object that lives on the stack.
    QWidget child(&window);
    child.resize(300, 200);
    const AppBreakpointsX breakpoints(child);
    // By its own width of 300 the child would be compact, so 1440 can only come from the window.
    EXPECT_EQ(breakpoints.screenWidth(), 1440);
    EXPECT_TRUE(breakpoints.isWide());
}

}  // namespace
}  // namespace tarvo
