/*
 * Derives every colour role of a theme from one seed colour. The seed gives only its hue: each
 * palette pairs a hue with a fixed chroma, and each role is a palette read at one tone for light
 * and another for dark. ColorScheme::fromSeed looks in a small process-wide list guarded by a
 * mutex and runs schemeFromSeed only on a miss, so repeated requests cost a scan and a copy.
 */
#include "core/theme/color_scheme.h"

#include "core/theme/hct.h"
#include "core/theme/tonal_palette.h"

#include <QtCore/QMutex>

#include <cmath>
#include <vector>

namespace tarvo {

namespace {

// Tones are CIE L* values, 0 for black and 100 for white, one for each brightness.
struct TonePair {
    double light;
    double dark;
};

// One palette's four accent roles at their tones.
struct AccentRoles {
    quint32 colour, onColour, container, onContainer;
};

// The order of the four pairs must match the fields of AccentRoles, which are filled by position.
// Each text tone stays at least 60 from its fill: 40 against 100 and 90 against 10 in light, 80
// against 20 and 30 against 90 in dark.
AccentRoles accentRoles(const TonalPalette& palette, bool dark) {
    auto at = [&](TonePair tones) { return palette.tone(dark ? tones.dark : tones.light); };
    return {at({40, 80}), at({100, 20}), at({90, 30}), at({10, 90})};
}

ColorScheme schemeFromSeed(quint32 seed, ThemeBrightness brightness) {
    const Hct source = Hct::fromArgb(seed);
    const TonalPalette primaryPalette(source.hue, 36.0);
    const TonalPalette secondaryPalette(source.hue, 16.0);
    // The remainder keeps the turned hue below 360: a source hue of 330 becomes 390 and then 30.
    const TonalPalette tertiaryPalette(std::fmod(source.hue + 60.0, 360.0), 24.0);
    const TonalPalette neutral(source.hue, 6.0);
    const TonalPalette neutralVariant(source.hue, 8.0);
    // Hue and chroma are fixed here, so errors look the same whatever the seed.
    const TonalPalette errorPalette(25.0, 84.0);
    const bool dark = brightness == ThemeBrightness::dark;
    auto n = [&](TonePair tones) { return neutral.tone(dark ? tones.dark : tones.light); };
    auto nv = [&](TonePair tones) { return neutralVariant.tone(dark ? tones.dark : tones.light); };

    ColorScheme scheme;
    scheme.brightness = brightness;
    const AccentRoles primary = accentRoles(primaryPalette, dark);
    scheme.primary = primary.colour;
    scheme.onPrimary = primary.onColour;
    scheme.primaryContainer = primary.container;
    scheme.onPrimaryContainer = primary.onContainer;
    const AccentRoles secondary = accentRoles(secondaryPalette, dark);
    scheme.secondary = secondary.colour;
    scheme.onSecondary = secondary.onColour;
    scheme.secondaryContainer = secondary.container;
    scheme.onSecondaryContainer = secondary.onContainer;
    const AccentRoles tertiary = accentRoles(tertiaryPalette, dark);
    scheme.tertiary = tertiary.colour;
    scheme.onTertiary = tertiary.onColour;
    scheme.tertiaryContainer = tertiary.container;
    scheme.onTertiaryContainer = tertiary.onContainer;
    const AccentRoles error = accentRoles(errorPalette, dark);
    scheme.error = error.colour;
    scheme.onError = error.onColour;
    scheme.errorContainer = error.container;
    scheme.onErrorContainer = error.onContainer;
    scheme.surface = n({98, 6});
    scheme.onSurface = n({10, 90});
    scheme.onSurfaceVariant = nv({30, 80});
    // From lowest to highest the containers move away from the lowest tone in both themes: 100
    // down to 90 in light, 4 up to 22 in dark.
    scheme.surfaceContainerLowest = n({100, 4});
    scheme.surfaceContainerLow = n({96, 10});
    scheme.surfaceContainer = n({94, 12});
    scheme.surfaceContainerHigh = n({92, 17});
    scheme.surfaceContainerHighest = n({90, 22});
    scheme.outline = nv({50, 60});
    scheme.outlineVariant = nv({80, 30});
    scheme.inverseSurface = n({20, 90});
    scheme.onInverseSurface = n({95, 20});
    // This is the primary tone of the opposite brightness, because it is shown on inverseSurface:
    // 80 on 20 in light, 40 on 90 in dark.
    scheme.inversePrimary = primaryPalette.tone(dark ? 40 : 80);
    scheme.shadow = neutral.tone(0);
    scheme.scrim = neutral.tone(0);
    scheme.surfaceTint = scheme.primary;
    return scheme;
}

}  // namespace

ColorScheme ColorScheme::fromSeed(quint32 seed, ThemeBrightness brightness) {
    // Solving a tone takes tens of microseconds and a theme asks for the same seeds again and again,
    // the start-up among them; a program sees a handful of brands, so a short list is enough.
    struct Entry {
        quint32 seed;
        ThemeBrightness brightness;
        ColorScheme scheme;
    };
    // Light and dark are separate entries, so 16 holds eight seeds in both.
    static constexpr std::size_t capacity = 16;
    static QMutex mutex;
    static std::vector<Entry> known;
    {
        const QMutexLocker lock(&mutex);
        for (const Entry& entry : known)
            if (entry.seed == seed && entry.brightness == brightness) return entry.scheme;
    }
    // The scheme is solved without the lock, so a slow solve does not hold up other threads. Two
    // threads that miss the same pair may both add it; the results are equal and the lookup
    // returns the first.
    const ColorScheme scheme = schemeFromSeed(seed, brightness);
    const QMutexLocker lock(&mutex);
    // Entries leave in the order they were added, however often they are used: the seventeenth
    // drops the first.
    if (known.size() == capacity) known.erase(known.begin());
    known.push_back({seed, brightness, scheme});
    return scheme;
}

}  // namespace tarvo
