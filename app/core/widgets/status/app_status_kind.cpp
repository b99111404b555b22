#include "core/widgets/status/app_status_kind.h"

#include "core/theme/app_colors.h"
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

constexpr KindColours slate{0, 0xFFF1F5F9, 0xFFE2E8F0};
constexpr KindColours green{0xFF10B981, 0xFFECFDF5, 0xFFA7F3D0};
constexpr KindColours amber{0xFFF59E0B, 0xFFFFFBEB, 0xFFFDE68A};
constexpr KindColours red{0xFFEF4444, 0xFFFEF2F2, 0xFFFECACA};
constexpr KindColours sky{0xFF0EA5E9, 0xFFF0F9FF, 0xFFBAE6FD};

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
    case AppStatusKind::accent: return {0xFF8B5CF6, 0xFFCFFAFE, 0xFFCFFAFE};
    case AppStatusKind::partial: return {0xFFF97316, amber.lightBg, amber.lightBorder};
    }
    return slate;
}

}  // namespace

quint32 AppStatusKindX::fg(AppStatusKind kind) { return fg(kind, themeInForce()); }
quint32 AppStatusKindX::fg(AppStatusKind kind, const AppThemeData& theme) {
    const quint32 own = coloursOf(kind).fg;
    return own ? own : AppColors::textSubOn(theme);
}

quint32 AppStatusKindX::bg(AppStatusKind kind) { return bg(kind, themeInForce()); }
quint32 AppStatusKindX::bg(AppStatusKind kind, const AppThemeData& theme) {
    return theme.isDark() ? color_space::withOpacity(fg(kind, theme), 0.18) : coloursOf(kind).lightBg;
}

quint32 AppStatusKindX::border(AppStatusKind kind) { return border(kind, themeInForce()); }
quint32 AppStatusKindX::border(AppStatusKind kind, const AppThemeData& theme) {
    return theme.isDark() ? color_space::withOpacity(fg(kind, theme), 0.32) : coloursOf(kind).lightBorder;
}

}  // namespace tarvo
