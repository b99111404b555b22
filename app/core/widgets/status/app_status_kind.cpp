/*
 * Resolves a status kind to ARGB colours for a given theme. A light theme takes the fill and the
 * border from a fixed table, while a dark theme derives both from the foreground by lowering its
 * opacity, so changing a foreground also changes the dark fill and border. The overloads without a
 * theme pass on the theme in force.
 */
#include "core/widgets/status/app_status_kind.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"

namespace tarvo {

namespace {

struct KindColours {
    quint32 fg;  // 0 for neutral: the theme's secondary text colour
    quint32 lightBg;
    quint32 lightBorder;
};

constexpr KindColours slate{0, AppPalette::slate100, AppPalette::slate200};
constexpr KindColours green{AppPalette::emerald500, AppPalette::emerald50, AppPalette::emerald200};
constexpr KindColours amber{AppPalette::amber500, AppPalette::amber50, AppPalette::amber200};
constexpr KindColours red{AppPalette::red500, AppPalette::red50, AppPalette::red200};
constexpr KindColours sky{AppPalette::sky500, AppPalette::sky50, AppPalette::sky200};
constexpr KindColours violet{AppPalette::violet500, AppPalette::cyan100, AppPalette::cyan100};
constexpr KindColours orange{AppPalette::orange500, amber.lightBg, amber.lightBorder};

KindColours coloursOf(AppStatusKind kind) {
    switch (kind) {
    case AppStatusKind::neutral: return slate;
    case AppStatusKind::success:
    case AppStatusKind::delivered: return green;
    case AppStatusKind::warning:
    case AppStatusKind::pending: return amber;
    case AppStatusKind::danger:
    case AppStatusKind::returned: return red;
    case AppStatusKind::info:
    case AppStatusKind::inTransit: return sky;
    case AppStatusKind::accent: return violet;
    case AppStatusKind::partial: return orange;
    }
    // Reached only by a value outside the enumerators, such as a cast integer. With no default
    // label above, a compiler can warn when a new kind isn't handled.
    return slate;
}

}  // namespace

quint32 AppStatusKindX::fg(AppStatusKind kind) { return fg(kind, themeInForce()); }
quint32 AppStatusKindX::fg(AppStatusKind kind, const AppThemeData& theme) {
    const quint32 own = coloursOf(kind).fg;
    // Zero means that the kind has no colour of its own, so fully transparent black can't serve as
    // a real foreground in the table.
    return own ? own : AppColors::textSubOn(theme);
}

quint32 AppStatusKindX::bg(AppStatusKind kind) { return bg(kind, themeInForce()); }
quint32 AppStatusKindX::bg(AppStatusKind kind, const AppThemeData& theme) {
    // The tint starts from the resolved foreground, not from the table entry: neutral's entry is 0
    // and holds no usable colour.
    return theme.isDark() ? color_space::withOpacity(fg(kind, theme), 0.18) : coloursOf(kind).lightBg;
}

quint32 AppStatusKindX::border(AppStatusKind kind) { return border(kind, themeInForce()); }
quint32 AppStatusKindX::border(AppStatusKind kind, const AppThemeData& theme) {
    return theme.isDark() ? color_space::withOpacity(fg(kind, theme), 0.32) : coloursOf(kind).lightBorder;
}

}  // namespace tarvo
