/*
 * Checks themes from the brand settings down to the widgets. A BrandConfig, or none, becomes an
 * AppThemeData; themePalette and themeStyleSheet turn that into a QPalette and a style sheet, and
 * applyThemeToApplication installs the look. Expected colours are written out for the fixed roles
 * and computed with ColorScheme::fromSeed for the derived ones. Two colours run through the brand
 * tests: the raw brand colour, used for solid fills, and its readable variant, used for text and
 * lines. The last theme test changes state of the whole application and puts the look back.
 */
#include "core/models/brand_config.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_theme.h"
#include "core/theme/tarvo_private_font_loader.h"
#include "core/theme/theme_in_force.h"
#include "core/theme/theme_palette.h"
#include "core/theme/theme_style_sheet.h"
#include "framework/async/wait_for_task.h"

#include "core/theme/argb_text.h"
#include "support/warning_capture.h"

#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableWidget>
#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Without a second argument secondaryColor stays unset, which is the state the fallback to the
// primary colour depends on. The colour texts are passed on unchecked, so tests can hand in
// malformed ones.
BrandConfig brand(const QString& primary, std::optional<QString> secondary = std::nullopt) {
    BrandConfig config;
    config.id = u"c1"_s;
    config.primaryColor = primary;
    config.secondaryColor = std::move(secondary);
    return config;
}

// A missing brand goes through the same brand functions, so the tests also cover their path back
// to the base theme.
AppThemeData themeFor(ThemeBrightness brightness, const std::optional<BrandConfig>& config) {
    return brightness == ThemeBrightness::light ? AppTheme::lightThemeForBrand(config)
                                                : AppTheme::darkThemeForBrand(config);
}

TEST(AppTheme, BaseThemesHoldTheFixedRolesOverTheDerivedScheme) {
    struct Case {
        ThemeBrightness brightness;
        quint32 surface, containerHighest, outline, scaffold, accentLabel;
    };
    // The accent used for labels is the primary colour itself in the light theme but a lighter
    // blue in the dark one, hence a column of its own.
    const Case cases[] = {
        {ThemeBrightness::light, 0xFFFFFFFF, 0xFFF1F5F9, 0xFFE2E8F0, 0xFFF4F6FA, 0xFF2563EB},
        {ThemeBrightness::dark, 0xFF151B26, 0xFF1D2433, 0xFF2A3140, 0xFF0D1119, 0xFF3B82F6},
    };
    for (const Case& c : cases) {
        const AppThemeData theme = themeFor(c.brightness, std::nullopt);
        const ColorScheme& s = theme.scheme;
        SCOPED_TRACE(s.isDark() ? "dark" : "light");
        // Asking for a brand theme without a brand must give exactly the base theme, compared as a
        // whole.
        EXPECT_EQ(theme, c.brightness == ThemeBrightness::light ? AppTheme::lightTheme() : AppTheme::darkTheme());
        EXPECT_EQ(argbText(s.primary), argbText(0xFF2563EB));
        EXPECT_EQ(argbText(s.onPrimary), argbText(0xFFFFFFFF));
        EXPECT_EQ(argbText(s.secondary), argbText(0xFF06B6D4));
        EXPECT_EQ(argbText(s.error), argbText(0xFFEF4444));
        EXPECT_EQ(argbText(s.surface), argbText(c.surface));
        EXPECT_EQ(argbText(s.surfaceContainerHighest), argbText(c.containerHighest));
        EXPECT_EQ(argbText(s.outline), argbText(c.outline));
        EXPECT_EQ(argbText(s.outlineVariant), argbText(c.outline));
        EXPECT_EQ(argbText(theme.scaffoldBackground), argbText(c.scaffold));
        // Roles not fixed come from the seed.
        const ColorScheme seeded = ColorScheme::fromSeed(AppTheme::seedColor, c.brightness);
        // These three roles stand for the derived part of the scheme: they must equal what the
        // seed gives for the same brightness, with no fixed value laid over them.
        EXPECT_EQ(argbText(s.onSurface), argbText(seeded.onSurface));
        EXPECT_EQ(argbText(s.primaryContainer), argbText(seeded.primaryContainer));
        EXPECT_EQ(argbText(s.tertiary), argbText(seeded.tertiary));
        // Accents of the base themes.
        EXPECT_EQ(argbText(theme.fabBackground), argbText(0xFF2563EB));
        EXPECT_EQ(argbText(theme.tabIndicator), argbText(0xFF2563EB));
        EXPECT_EQ(argbText(theme.focusedInputBorder), argbText(0xFF2563EB));
        EXPECT_EQ(theme.focusedInputBorderWidth, 2.0);
        // In the dark theme these three take the lighter blue 3B82F6, while the button, the tab
        // indicator and the focus border above stay at 2563EB.
        EXPECT_EQ(argbText(theme.tabSelectedLabel), argbText(c.accentLabel));
        EXPECT_EQ(argbText(theme.navigationSelectedLabel), argbText(c.accentLabel));
        EXPECT_EQ(argbText(theme.progressIndicator), argbText(c.accentLabel));
    }
}

TEST(AppTheme, TextThemeUsesTheInterfaceFamilyAndTheTextColours) {
    const AppThemeData light = AppTheme::lightTheme();
    const AppThemeData dark = AppTheme::darkTheme();
    EXPECT_EQ(light.textTheme.bodyMedium.fontFamily, u"Qatar2022Arabic"_s);
    EXPECT_EQ(light.textTheme.bodySmall.fontSize, 12.5);
    EXPECT_EQ(light.textTheme.displayLarge.letterSpacing, 0.0);
    EXPECT_EQ(light.textTheme.titleMedium.fontWeight, 700);
    // Body text and small text have colours of their own, and both swap from dark to light shades
    // with the brightness.
    EXPECT_EQ(light.textTheme.bodyLarge.color, 0xFF0F172Au);
    EXPECT_EQ(light.textTheme.bodySmall.color, 0xFF475569u);
    EXPECT_EQ(dark.textTheme.bodyLarge.color, 0xFFF8FAFCu);
    EXPECT_EQ(dark.textTheme.bodySmall.color, 0xFF94A3B8u);
}

// Solid controls keep the raw brand colour; text and thin lines take its readable variant.
TEST(AppTheme, BrandColoursFillSolidControlsAndReadableVariantsDrawTextAndLines) {
    struct Case {
        const char* name;
        ThemeBrightness brightness;
        QString primary;
        quint32 raw, onRaw, readable;
    };
    // Navy has a contrast of only 2.55 with the dark surface, below the 3 needed to be kept, so it
    // is lightened to 578EBA; on white it stays. The hash sign is optional and letter case does
    // not matter, but only six digits count. An empty or malformed primary gives the default brand
    // colour 0F5E9C, not the blue of the base theme.
    const Case cases[] = {
        {"navy on light: readable as is", ThemeBrightness::light, "#0F5E9C", 0xFF0F5E9C, 0xFFFFFFFF, 0xFF0F5E9C},
        {"navy on dark: lightened", ThemeBrightness::dark, "#0F5E9C", 0xFF0F5E9C, 0xFFFFFFFF, 0xFF578EBA},
        {"yellow on light: darkened", ThemeBrightness::light, "FACC15", 0xFFFACC15, 0xFF000000, 0xFF8A700C},
        {"yellow on dark: readable as is", ThemeBrightness::dark, "facc15", 0xFFFACC15, 0xFF000000, 0xFFFACC15},
        {"no primary still brands: the default brand colour", ThemeBrightness::light, "", 0xFF0F5E9C, 0xFFFFFFFF,
         0xFF0F5E9C},
        {"unreadable primary counts as none", ThemeBrightness::light, "#FFF", 0xFF0F5E9C, 0xFFFFFFFF, 0xFF0F5E9C},
        {"eight digits count as none", ThemeBrightness::dark, "0F5E9CFF", 0xFF0F5E9C, 0xFFFFFFFF, 0xFF578EBA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AppThemeData theme = themeFor(c.brightness, brand(c.primary));
        // The unbranded theme of the same brightness is the reference for all that a brand must
        // leave alone.
        const AppThemeData base = themeFor(c.brightness, std::nullopt);
        // Fills take the raw colour even where it is hard to see on the surface, as navy is in the
        // dark theme; what is drawn on them is chosen against that raw colour in the next loop.
        for (const quint32 solid : {theme.filledButtonBackground, theme.fabBackground, theme.checkboxFill, theme.radioFill,
                                    theme.switchTrackSelected, theme.segmentSelectedBackground})
            EXPECT_EQ(argbText(solid), argbText(c.raw));
        for (const quint32 onSolid : {theme.filledButtonForeground, theme.fabForeground, theme.checkmark,
                                      theme.switchThumbSelected, theme.segmentSelectedForeground})
            EXPECT_EQ(argbText(onSolid), argbText(c.onRaw));
        for (const quint32 line : {theme.scheme.primary, theme.textButtonForeground, theme.focusedInputBorder,
                                   theme.progressIndicator, theme.tabIndicator, theme.tabSelectedLabel,
                                   theme.navigationSelectedIcon})
            EXPECT_EQ(argbText(line), argbText(c.readable));
        // The primary role of the scheme is the readable variant, so its foreground is chosen
        // against that and can differ from the one on buttons. For navy in the dark theme it is
        // black on 578EBA, while the button text is white on 0F5E9C.
        EXPECT_EQ(argbText(theme.scheme.onPrimary), argbText(AppColors::foregroundOn(c.readable)));
        // The mask drops the alpha of the readable colour and 29 in hex takes its place, which is
        // 41 of 255 or about 16 percent. Navy in the dark theme gives 29578EBA.
        EXPECT_EQ(argbText(theme.navigationIndicator), argbText(0x29000000 | (c.readable & 0xFFFFFF)));
        EXPECT_EQ(argbText(theme.chipSelectedBackground), argbText(0x29000000 | (c.readable & 0xFFFFFF)));
        // Thinner than the 2.0 of the base themes.
        EXPECT_EQ(theme.focusedInputBorderWidth, 1.6);
        EXPECT_EQ(argbText(theme.outlinedButtonBorder), argbText(base.scheme.outline));
        // The navigation label, surfaces, text and lines stay those of the base theme.
        EXPECT_EQ(argbText(theme.navigationSelectedLabel), argbText(base.navigationSelectedLabel));
        EXPECT_EQ(argbText(theme.scheme.surface), argbText(base.scheme.surface));
        EXPECT_EQ(argbText(theme.scheme.onSurface), argbText(base.scheme.onSurface));
        EXPECT_EQ(argbText(theme.scheme.outline), argbText(base.scheme.outline));
        EXPECT_EQ(argbText(theme.scheme.surfaceContainerHighest), argbText(base.scheme.surfaceContainerHighest));
        EXPECT_EQ(argbText(theme.scheme.error), argbText(base.scheme.error));
        EXPECT_EQ(theme.textTheme, base.textTheme);
        EXPECT_EQ(argbText(theme.divider), argbText(base.divider));
        // Other accents follow the brand's seed.
        const ColorScheme seeded = ColorScheme::fromSeed(c.raw, c.brightness);
        // The seed is the raw brand colour, not the readable variant: a yellow darkened for the
        // light theme still derives its containers from FACC15.
        EXPECT_EQ(argbText(theme.scheme.primaryContainer), argbText(seeded.primaryContainer));
        EXPECT_EQ(argbText(theme.scheme.onSurfaceVariant), argbText(seeded.onSurfaceVariant));
    }
}

TEST(AppTheme, UnselectedTogglesAndNavigationIconsFollowTheBrandRules) {
    struct Case {
        const char* name;
        ThemeBrightness brightness;
        std::optional<BrandConfig> brand;
        quint32 thumbOff, trackOff, outlineOn, outlineOff, radioOff, navigationOff;
    };
    // An outline of 00000000 is fully transparent, so no outline shows. In the branded rows the
    // thumb, the radio button and the navigation icon share one colour per brightness, while in
    // the base rows the radio button differs from the other two.
    const Case cases[] = {
        {"light base", ThemeBrightness::light, std::nullopt, 0xFF94A3B8, 0xFFCBD5E1, 0x00000000, 0x00000000,
         0xFFCBD5E1, 0xFF94A3B8},
        {"dark base", ThemeBrightness::dark, std::nullopt, 0xFF64748B, 0xFF39435A, 0x00000000, 0xFF64748B,
         0xFF39435A, 0xFF64748B},
        // Readable as is on white: the selected track needs no outline.
        {"light navy", ThemeBrightness::light, brand("#0F5E9C"), 0xFF43474E, 0xFFE2E8F0, 0x00000000, 0xFFE2E8F0,
         0xFF43474E, 0xFF43474E},
        // Too dark for the dark surface: the selected track is outlined in the readable variant.
        {"dark navy", ThemeBrightness::dark, brand("#0F5E9C"), 0xFFC3C6CF, 0xFF39435A, 0xFF578EBA, 0xFF64748B,
         0xFFC3C6CF, 0xFFC3C6CF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AppThemeData theme = themeFor(c.brightness, c.brand);
        EXPECT_EQ(argbText(theme.switchThumbUnselected), argbText(c.thumbOff));
        EXPECT_EQ(argbText(theme.switchTrackUnselected), argbText(c.trackOff));
        // A brand in the dark theme outlines the selected track only when its raw colour had to be
        // changed to be readable, as navy was; the track itself keeps the raw colour.
        EXPECT_EQ(argbText(theme.switchTrackOutlineSelected), argbText(c.outlineOn));
        EXPECT_EQ(argbText(theme.switchTrackOutlineUnselected), argbText(c.outlineOff));
        EXPECT_EQ(argbText(theme.radioUnselected), argbText(c.radioOff));
        EXPECT_EQ(argbText(theme.navigationUnselectedIcon), argbText(c.navigationOff));
    }
}

TEST(AppTheme, BrandSecondaryFallsBackToThePrimary) {
    const AppThemeData own = AppTheme::lightThemeForBrand(brand("#0F5E9C", "#FACC15"));
    EXPECT_EQ(argbText(own.scheme.secondary), argbText(0xFFFACC15));
    // The foreground follows the secondary colour and not the primary: black on yellow, although
    // navy takes white.
    EXPECT_EQ(argbText(own.scheme.onSecondary), argbText(0xFF000000));
    const AppThemeData none = AppTheme::lightThemeForBrand(brand("#0F5E9C"));
    EXPECT_EQ(argbText(none.scheme.secondary), argbText(0xFF0F5E9C));
    EXPECT_EQ(argbText(none.scheme.onSecondary), argbText(0xFFFFFFFF));
}

TEST(AppTheme, PaletteCarriesTheThemeAndTheReadableAccent) {
    struct Case {
        ThemeBrightness brightness;
        quint32 window, base, text, highlight;
    };
    // The window takes the scaffold colour and input backgrounds the surface colour, the same
    // values the base theme test expects. The highlight is the readable variant, so it differs
    // between the two rows for the same navy brand.
    const Case cases[] = {
        {ThemeBrightness::light, 0xFFF4F6FA, 0xFFFFFFFF, 0xFF0F172A, 0xFF0F5E9C},
        {ThemeBrightness::dark, 0xFF0D1119, 0xFF151B26, 0xFFF8FAFC, 0xFF578EBA},
    };
    for (const Case& c : cases) {
        const QPalette palette = themePalette(themeFor(c.brightness, brand("#0F5E9C")));
        EXPECT_EQ(argbText(palette.color(QPalette::Window).rgba()), argbText(c.window));
        EXPECT_EQ(argbText(palette.color(QPalette::Base).rgba()), argbText(c.base));
        EXPECT_EQ(argbText(palette.color(QPalette::Text).rgba()), argbText(c.text));
        EXPECT_EQ(argbText(palette.color(QPalette::WindowText).rgba()), argbText(c.text));
        EXPECT_EQ(argbText(palette.color(QPalette::Highlight).rgba()), argbText(c.highlight));
        EXPECT_EQ(argbText(palette.color(QPalette::Link).rgba()), argbText(c.highlight));
        // Selected text is chosen against the highlight it lies on. That gives white on 0F5E9C in
        // the light theme and black on 578EBA in the dark one.
        EXPECT_EQ(argbText(palette.color(QPalette::HighlightedText).rgba()),
                  argbText(AppColors::foregroundOn(c.highlight)));
    }
}

TEST(AppTheme, StyleSheetFillsButtonsWithTheBrandAndDrawsLinesInTheReadableVariant) {
    const QString dark = themeStyleSheet(AppTheme::darkThemeForBrand(brand("#0F5E9C")));
    // The checks look for exact pieces of text, so spacing, the order of properties, upper-case
    // digits and the absence of an alpha part are all fixed by them. Changing the format of the
    // sheet means changing these strings too.
    EXPECT_TRUE(dark.contains("QPushButton { background-color: #0F5E9C; color: #FFFFFF;")) << dark.toStdString();
    EXPECT_TRUE(dark.contains("QPushButton[variant=\"text\"] { background-color: transparent; color: #578EBA;"));
    EXPECT_TRUE(dark.contains(":focus { border: 1.6px solid #578EBA; }"));
    EXPECT_TRUE(dark.contains("QTabBar::tab:selected { color: #578EBA; border-bottom: 2px solid #578EBA;"));
    EXPECT_TRUE(dark.contains("QProgressBar::chunk { background-color: #578EBA;"));
    EXPECT_TRUE(dark.contains("QCheckBox::indicator:checked { background-color: #0F5E9C;"));
    // A style sheet names an image file and cannot recolour it, so the tick comes in two files and
    // the one that suits the fill must be chosen: white on navy, black on yellow.
    EXPECT_TRUE(dark.contains("image: url(:/assets/icons/check_tick_white.png);"));
    EXPECT_TRUE(dark.contains("border: 1.4px solid #2A3140;"));  // outlined buttons take the outline role

    const QString yellow = themeStyleSheet(AppTheme::lightThemeForBrand(brand("FACC15")));
    EXPECT_TRUE(yellow.contains("QPushButton { background-color: #FACC15; color: #000000;"));
    EXPECT_TRUE(yellow.contains("image: url(:/assets/icons/check_tick_black.png);"));  // a dark tick on yellow
    EXPECT_TRUE(yellow.contains("QPushButton[variant=\"text\"] { background-color: transparent; color: #8A700C;"));

    const QString base = themeStyleSheet(AppTheme::lightTheme());
    EXPECT_TRUE(base.contains("QPushButton { background-color: #2563EB;"));
    // Together with the 1.6px rule of the brand above, this shows that the width is read from the
    // theme and that a whole number is written without decimals.
    EXPECT_TRUE(base.contains(":focus { border: 2px solid #2563EB; }"));
    EXPECT_TRUE(base.contains("border: 1.4px solid #CBD5E1;"));  // the control border
}

TEST(AppTheme, StyleSheetParsesAndStylesTheWidgetsItNames) {
    for (const AppThemeData& theme : {AppTheme::lightTheme(), AppTheme::darkThemeForBrand(brand("#0F5E9C"))}) {
        // Must exist before the sheet is set, because Qt reports a sheet it cannot parse only as a
        // warning, which would otherwise pass unnoticed.
        const test::WarningCapture capture;
        QWidget window;
        window.setStyleSheet(themeStyleSheet(theme));
        // The window is the parent of every widget made here and deletes them when it goes out of
        // scope at the end of each round.
        auto* filled = new QPushButton(u"save"_s, &window);
        auto* text = new QPushButton(u"cancel"_s, &window);
        // Dynamic properties are matched when a widget is polished. Set afterwards, this one would
        // leave the button with the filled look until it is polished again.
        text->setProperty("variant", u"text"_s);
        auto* field = new QLineEdit(&window);
        field->setProperty("error", true);
        // These four need no variable: they are there so that the rules for their types are
        // applied to real widgets and any warning is caught.
        new QCheckBox(&window);
        new QProgressBar(&window);
        new QTabBar(&window);
        new QTableWidget(2, 2, &window);
        // The window is never shown, and showing is what normally polishes widgets, so it is done
        // by hand here and for the children below. The search is recursive and also reaches the
        // inner widgets of the table, such as its headers.
        window.ensurePolished();
        for (QWidget* child : window.findChildren<QWidget*>()) child->ensurePolished();
        EXPECT_TRUE(capture.warnings().isEmpty()) << capture.warnings().join('\n').toStdString();
        // After polishing, the palette of a styled widget carries the text colour from the sheet,
        // so this proves that the plain rule and the variant rule each reached the right button.
        EXPECT_EQ(filled->palette().color(QPalette::ButtonText).rgba(), theme.filledButtonForeground);
        EXPECT_EQ(text->palette().color(QPalette::ButtonText).rgba(), theme.textButtonForeground);
    }
}

TEST(AppTheme, ApplyingAThemeSetsTheThemeInForceAndTheApplicationLook) {
    const AppThemeData theme = AppTheme::darkThemeForBrand(brand("#0F5E9C"));
    // The look belongs to the one application object that all tests in the process share, so it
    // has to be saved before the theme is applied.
    const QString previousSheet = qApp->styleSheet();
    const QPalette previousPalette = QApplication::palette();
    const QFont previousFont = QApplication::font();
    applyThemeToApplication(theme);
    // These are EXPECT checks on purpose of order: a failure does not leave the test, and the
    // restoring lines below still run.
    EXPECT_EQ(themeInForce(), theme);
    EXPECT_EQ(qApp->styleSheet(), themeStyleSheet(theme));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).rgba(), 0xFF0D1119u);
    // The family set on the application is not the one the text theme names, so it is checked by
    // itself.
    EXPECT_EQ(QApplication::font().family(), u"Cairo"_s);
    // The theme in force is set to the light theme and the look to the saved values, so later
    // tests do not start from the dark navy brand.
    setThemeInForce(AppTheme::lightTheme());
    qApp->setStyleSheet(previousSheet);
    QApplication::setPalette(previousPalette);
    QApplication::setFont(previousFont);
}

TEST(AppTheme, PrivateFontLoaderHasNothingToLoad) {
    // Loading is asynchronous, so the test waits for the task and checks its result: false is the
    // normal outcome here, not an error.
    EXPECT_FALSE(waitForTask(TarvoPrivateFontLoader::loadIfConfigured()));
}

}  // namespace
}  // namespace tarvo
