/*
 * Builds complete theme values in two stages: a base theme for light or dark, then, when there is
 * a brand, a second pass that overwrites the accents. Each stage takes a scheme generated from a
 * seed colour and afterwards pins single roles on it, so generating must come before assigning.
 * The public functions only choose brightness and brand. The one thing kept between calls is a
 * small store of generated schemes on each thread.
 */
#include "core/theme/app_theme.h"

#include "core/models/brand_config.h"
#include "core/theme/app_colors.h"
#include "core/theme/color_space.h"
#include "core/theme/system_appearance.h"
#include "core/theme/tarvo_fonts.h"

#include <deque>

namespace tarvo {

namespace {

using color_space::withOpacity;

// Values that differ between light and dark before a brand is applied. They are filled by
// designated initialisers, which must follow the order of declaration, and a member left out there
// would silently become 0, a fully transparent colour.
struct BaseColours {
    quint32 surface, surfaceContainerHighest, outline, scaffold;
    quint32 primaryText, secondaryText, muted, controlBorder, raisedSurface;
    quint32 accentLabel;  // selected labels and progress: brighter on the dark background
    quint32 navigationIndicator, chipSelected;
    quint32 inputFill, inputBorder;
    // Fully transparent in the light table, so only the dark theme shows an outline on an
    // unselected switch.
    quint32 switchOutlineUnselected;
};

BaseColours baseColours(ThemeBrightness brightness) {
    if (brightness == ThemeBrightness::light)
        return {.surface = 0xFFFFFFFF,
                .surfaceContainerHighest = 0xFFF1F5F9,
                .outline = 0xFFE2E8F0,
                .scaffold = 0xFFF4F6FA,
                .primaryText = 0xFF0F172A,
                .secondaryText = 0xFF475569,
                .muted = 0xFF94A3B8,
                .controlBorder = 0xFFCBD5E1,
                .raisedSurface = 0xFFFFFFFF,
                .accentLabel = 0xFF2563EB,
                .navigationIndicator = 0xFFEFF6FF,
                .chipSelected = 0xFFEFF6FF,
                .inputFill = 0xFFFFFFFF,
                .inputBorder = 0xFFCBD5E1,
                .switchOutlineUnselected = 0x00000000};
    // Reached for any brightness other than light. The navigation and chip tones are translucent
    // seed blue here, so what they look like depends on the surface beneath, unlike the opaque
    // light ones.
    return {.surface = 0xFF151B26,
            .surfaceContainerHighest = 0xFF1D2433,
            .outline = 0xFF2A3140,
            .scaffold = 0xFF0D1119,
            .primaryText = 0xFFF8FAFC,
            .secondaryText = 0xFF94A3B8,
            .muted = 0xFF64748B,
            .controlBorder = 0xFF39435A,
            .raisedSurface = 0xFF1E2635,
            .accentLabel = 0xFF3B82F6,
            .navigationIndicator = withOpacity(0xFF2563EB, 0.22),
            .chipSelected = withOpacity(0xFF2563EB, 0.24),
            .inputFill = 0xFF1D2433,
            .inputBorder = 0xFF2A3140,
            .switchOutlineUnselected = 0xFF64748B};
}

// Starts from the shared font theme and overwrites size, weight, height and colour, so the family
// and whatever else is not set here still come from TarvoFonts. Only bodySmall takes the secondary
// colour.
TextTheme themeText(quint32 primaryText, quint32 secondaryText) {
    TextTheme text = TarvoFonts::textTheme();
    auto set = [](TextStyle& style, qreal size, int weight, qreal height, quint32 colour, bool zeroSpacing) {
        style.fontSize = size;
        style.fontWeight = weight;
        style.height = height;
        style.color = colour;
        // Without the flag the letter spacing of the font theme stays as it was; it is not reset
        // to zero.
        if (zeroSpacing) style.letterSpacing = 0.0;
    };
    const quint32 main = primaryText;
    set(text.displayLarge, 34, 800, 1.2, main, true);
    set(text.displayMedium, 29, 800, 1.2, main, true);
    set(text.displaySmall, 25, 800, 1.25, main, false);
    set(text.headlineLarge, 24, 800, 1.25, main, false);
    set(text.headlineMedium, 21, 800, 1.3, main, false);
    set(text.headlineSmall, 18, 800, 1.3, main, false);
    set(text.titleLarge, 18, 800, 1.3, main, false);
    set(text.titleMedium, 15, 700, 1.35, main, false);
    set(text.titleSmall, 13, 700, 1.35, main, false);
    set(text.bodyLarge, 15, 500, 1.5, main, false);
    set(text.bodyMedium, 14, 500, 1.5, main, false);
    set(text.bodySmall, 12.5, 500, 1.45, secondaryText, false);
    set(text.labelLarge, 14, 700, 1.35, main, true);
    set(text.labelMedium, 12.5, 700, 1.35, main, true);
    set(text.labelSmall, 11.5, 700, 1.35, main, true);
    return text;
}

// Worked out once per seed and brightness: the colour science behind a scheme cost the first frame a
// quarter of a millisecond at each of the several themes built before it. A few are kept (the fixed seed,
// the brands met), on each thread that builds themes.
ColorScheme rememberedScheme(quint32 seed, ThemeBrightness brightness) {
    struct Known {
        quint32 seed;
        ThemeBrightness brightness;
        ColorScheme scheme;
    };
    constexpr std::size_t kept = 8;
    // One store per thread means no lock is needed, at the price of working out the same scheme
    // again on another thread.
    thread_local std::deque<Known> known;
    for (const Known& entry : known)
        if (entry.seed == seed && entry.brightness == brightness) return entry.scheme;
    // Making room before the insertion keeps the store at eight entries or fewer. A hit does not
    // move an entry forward, so the one that goes is the one added longest ago, even if it was
    // used a moment earlier; it is simply generated again when next asked for.
    if (known.size() == kept) known.pop_back();
    known.push_front({seed, brightness, ColorScheme::fromSeed(seed, brightness)});
    // Returned by value, so callers can overwrite roles without changing the stored scheme.
    return known.front().scheme;
}

AppThemeData baseTheme(ThemeBrightness brightness) {
    const BaseColours base = baseColours(brightness);
    AppThemeData theme;
    ColorScheme& scheme = theme.scheme;
    // Roles not assigned below keep their generated values. That includes onSurface, so a style
    // coloured from the scheme can differ from textTheme, whose colours come from the table.
    scheme = rememberedScheme(AppTheme::seedColor, brightness);
    scheme.primary = AppTheme::seedColor;
    scheme.onPrimary = 0xFFFFFFFF;
    scheme.secondary = 0xFF06B6D4;
    scheme.onSecondary = 0xFFFFFFFF;
    scheme.error = 0xFFEF4444;
    scheme.surface = base.surface;
    scheme.surfaceContainerHighest = base.surfaceContainerHighest;
    scheme.outline = base.outline;
    scheme.outlineVariant = base.outline;
    theme.textTheme = themeText(base.primaryText, base.secondaryText);

    theme.scaffoldBackground = base.scaffold;
    theme.divider = base.outline;
    theme.primaryText = base.primaryText;
    theme.secondaryText = base.secondaryText;
    theme.muted = base.muted;
    theme.controlBorder = base.controlBorder;
    theme.raisedSurface = base.raisedSurface;
    // The fill is made translucent in both brightnesses, so the background behind an input shows
    // through it.
    theme.inputFill = withOpacity(base.inputFill, 0.55);
    theme.inputBorder = base.inputBorder;

    theme.filledButtonBackground = scheme.primary;
    theme.filledButtonForeground = scheme.onPrimary;
    theme.fabBackground = AppTheme::seedColor;
    theme.fabForeground = 0xFFFFFFFF;
    theme.checkboxFill = AppTheme::seedColor;
    theme.checkmark = scheme.onPrimary;
    theme.radioFill = AppTheme::seedColor;
    theme.switchTrackSelected = AppTheme::seedColor;
    theme.switchThumbSelected = 0xFFFFFFFF;
    theme.switchThumbUnselected = base.muted;
    theme.switchTrackUnselected = base.controlBorder;
    theme.switchTrackOutlineSelected = 0x00000000;
    theme.switchTrackOutlineUnselected = base.switchOutlineUnselected;
    theme.radioUnselected = base.controlBorder;
    // Both come from the generated scheme; pinning scheme.secondary above does not alter them.
    theme.segmentSelectedBackground = scheme.secondaryContainer;
    theme.segmentSelectedForeground = scheme.onSecondaryContainer;

    theme.textButtonForeground = scheme.primary;
    theme.outlinedButtonBorder = base.controlBorder;
    theme.focusedInputBorder = AppTheme::seedColor;
    theme.focusedInputBorderWidth = 2.0;
    theme.progressIndicator = base.accentLabel;
    theme.tabIndicator = AppTheme::seedColor;
    theme.tabSelectedLabel = base.accentLabel;
    theme.navigationSelectedIcon = base.accentLabel;
    theme.navigationSelectedLabel = base.accentLabel;
    theme.navigationIndicator = base.navigationIndicator;
    theme.navigationUnselectedIcon = base.muted;
    theme.chipSelectedBackground = base.chipSelected;
    return theme;
}

// Needs a finished base theme, because it reads the brightness, surfaces, lines and error colour
// from it. Fields not assigned here pass through unchanged.
AppThemeData withBrand(AppThemeData theme, const BrandConfig& brand) {
    const quint32 raw = brand.primary();
    const quint32 onRaw = AppColors::foregroundOn(raw);
    const quint32 secondary = brand.secondary();

    // Only the accents follow the brand; surfaces, text and lines stay those of the base theme.
    ColorScheme scheme = rememberedScheme(raw, theme.scheme.brightness);
    // Puts the exact brand colour in place of whatever primary the generation chose.
    scheme.primary = raw;
    scheme.onPrimary = onRaw;
    scheme.secondary = secondary;
    scheme.onSecondary = AppColors::foregroundOn(secondary);
    // Copies back what must not shift with the seed. onSurfaceVariant is not among the copies, so
    // the unselected thumbs, radios and icons below take it from the scheme generated for the
    // brand.
    scheme.error = theme.scheme.error;
    scheme.surface = theme.scheme.surface;
    scheme.onSurface = theme.scheme.onSurface;
    scheme.surfaceContainerHighest = theme.scheme.surfaceContainerHighest;
    scheme.outline = theme.scheme.outline;
    scheme.outlineVariant = theme.scheme.outlineVariant;

    // On the white light surface the default blue 0xFF2563EB has a contrast of about 5.2 and stays
    // as it is, while a pure yellow 0xFFFFFF00 has about 1.07, below 3, and is darkened.
    const quint32 readable = AppColors::readableOn(raw, scheme.surface);
    if (readable != raw) {
        scheme.primary = readable;
        // The foreground is chosen again because the adjusted primary may call for the other of
        // black and white.
        scheme.onPrimary = AppColors::foregroundOn(readable);
    }
    theme.scheme = scheme;

    // These pair the raw colour with onRaw rather than with scheme.onPrimary, which may by now
    // belong to the adjusted colour.
    theme.filledButtonBackground = raw;
    theme.filledButtonForeground = onRaw;
    theme.fabBackground = raw;
    theme.fabForeground = onRaw;
    theme.checkboxFill = raw;
    theme.checkmark = onRaw;
    theme.radioFill = raw;
    theme.switchTrackSelected = raw;
    theme.switchThumbSelected = onRaw;
    theme.switchThumbUnselected = scheme.onSurfaceVariant;
    // The dark values here and in the unselected outline below repeat controlBorder and
    // switchOutlineUnselected of the dark table, so a change there has to be made here too.
    theme.switchTrackUnselected = theme.isDark() ? 0xFF39435A : scheme.outline;
    // A track too faint against the surface gets a readable outline to mark its edge; otherwise
    // the outline is transparent.
    theme.switchTrackOutlineSelected = readable == raw ? 0x00000000 : readable;
    theme.switchTrackOutlineUnselected = theme.isDark() ? 0xFF64748B : scheme.outline;
    theme.radioUnselected = scheme.onSurfaceVariant;
    theme.segmentSelectedBackground = raw;
    theme.segmentSelectedForeground = onRaw;

    theme.textButtonForeground = readable;
    theme.outlinedButtonBorder = scheme.outline;
    theme.focusedInputBorder = readable;
    theme.focusedInputBorderWidth = 1.6;
    theme.progressIndicator = readable;
    theme.tabIndicator = readable;
    theme.tabSelectedLabel = readable;
    theme.navigationSelectedIcon = readable;
    // A light wash of the readable colour, so the selected icon, drawn in the same colour at full
    // strength, still stands out on it.
    theme.navigationIndicator = withOpacity(readable, 0.16);
    theme.navigationUnselectedIcon = scheme.onSurfaceVariant;
    theme.chipSelectedBackground = withOpacity(readable, 0.16);
    return theme;
}

AppThemeData themeForBrand(ThemeBrightness brightness, const std::optional<BrandConfig>& brand) {
    AppThemeData theme = baseTheme(brightness);
    // Only one branch runs, so nothing reads the theme after it has been moved from.
    return brand ? withBrand(std::move(theme), *brand) : theme;
}

}  // namespace

AppThemeData AppTheme::lightTheme() { return baseTheme(ThemeBrightness::light); }
AppThemeData AppTheme::darkTheme() { return baseTheme(ThemeBrightness::dark); }

AppThemeData AppTheme::lightThemeForBrand(const std::optional<BrandConfig>& brand) {
    return themeForBrand(ThemeBrightness::light, brand);
}

AppThemeData AppTheme::darkThemeForBrand(const std::optional<BrandConfig>& brand) {
    return themeForBrand(ThemeBrightness::dark, brand);
}

AppThemeData AppTheme::themeForMode(const std::optional<BrandConfig>& brand, ThemeMode mode) {
    // The operating system is asked only in system mode, and any mode that is neither dark nor
    // system gives light. The result is a plain value, so a later change of the system setting
    // shows only after another call.
    const bool dark = mode == ThemeMode::dark || (mode == ThemeMode::system && systemPrefersDark());
    return dark ? darkThemeForBrand(brand) : lightThemeForBrand(brand);
}

}  // namespace tarvo
