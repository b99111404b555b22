#pragma once

#include <QtCore/QtGlobal>

namespace tarvo {

// The fixed colours the design names, the same in every theme and brand: status hues with their light
// tints, the slate greys, the dark-theme surfaces of the shared blocks, and the colours of the artwork
// drawn in code. Widgets, screens and documents take every fixed colour from here (and every themed one
// from the theme), never as a literal.
struct AppPalette {
    static constexpr quint32 white = 0xFFFFFFFF;
    static constexpr quint32 black = 0xFF000000;  // printed text, bars and frames
    static constexpr quint32 scrim = 0x8A000000;  // the dimmed cover behind a dialog

    static constexpr quint32 blue600 = 0xFF2563EB;  // loading spinner, notes, default figure accents
    static constexpr quint32 red500 = 0xFFEF4444;   // danger and errors
    static constexpr quint32 red50 = 0xFFFEF2F2;
    static constexpr quint32 red200 = 0xFFFECACA;
    static constexpr quint32 amber500 = 0xFFF59E0B;  // warnings, thermal paper
    static constexpr quint32 amber50 = 0xFFFFFBEB;
    static constexpr quint32 amber200 = 0xFFFDE68A;
    static constexpr quint32 emerald500 = 0xFF10B981;  // success
    static constexpr quint32 emerald50 = 0xFFECFDF5;
    static constexpr quint32 emerald200 = 0xFFA7F3D0;
    static constexpr quint32 sky500 = 0xFF0EA5E9;  // information, timelines
    static constexpr quint32 sky50 = 0xFFF0F9FF;
    static constexpr quint32 sky200 = 0xFFBAE6FD;
    static constexpr quint32 orange500 = 0xFFF97316;  // the page eyebrow, partial states
    static constexpr quint32 violet500 = 0xFF8B5CF6;
    static constexpr quint32 cyan100 = 0xFFCFFAFE;
    static constexpr quint32 cyan500 = 0xFF06B6D4;  // partly delivered attempts
    static constexpr quint32 cyan600 = 0xFF0891B2;     // amounts on light surfaces, exchanges
    static constexpr quint32 sky700 = 0xFF0369A1;      // sky text on its light tint
    static constexpr quint32 emerald700 = 0xFF047857;  // green text on its light tint
    static constexpr quint32 emerald300 = 0xFF6EE7B7;  // green text on a dark surface
    static constexpr quint32 red700 = 0xFFB91C1C;      // red text on a light surface
    static constexpr quint32 red300 = 0xFFFCA5A5;      // red text on a dark surface
    static constexpr quint32 rose600 = 0xFFE11D48;  // returned shipments in the status ring
    static constexpr quint32 zinc300 = 0xFFD4D4D8;  // shipments in the warehouse in the status ring

    static constexpr quint32 slate50 = 0xFFF8FAFC;
    static constexpr quint32 slate100 = 0xFFF1F5F9;
    static constexpr quint32 slate200 = 0xFFE2E8F0;
    static constexpr quint32 slate400 = 0xFF94A3B8;
    static constexpr quint32 slate500 = 0xFF64748B;  // settlement not yet due
    static constexpr quint32 slate600 = 0xFF475569;
    static constexpr quint32 slate800 = 0xFF1E293B;

    // The neutral greys of printed documents, lightest first: panels, shading, frames, rules, labels.
    static constexpr quint32 grey100 = 0xFFF5F5F5;
    static constexpr quint32 grey200 = 0xFFEEEEEE;
    static constexpr quint32 grey300 = 0xFFE0E0E0;
    static constexpr quint32 grey400 = 0xFFBDBDBD;
    static constexpr quint32 grey500 = 0xFF9E9E9E;
    static constexpr quint32 grey600 = 0xFF757575;
    static constexpr quint32 grey700 = 0xFF616161;
    static constexpr quint32 grey800 = 0xFF424242;

    // Surfaces of the shared blocks in the dark theme, darkest first.
    static constexpr quint32 night900 = 0xFF151B26;
    static constexpr quint32 night850 = 0xFF1D2433;
    static constexpr quint32 night800 = 0xFF1E2635;
    static constexpr quint32 night700 = 0xFF2A3140;

    // The navigation column of the application shell, which stays dark in both themes.
    static constexpr quint32 sidebarNavy = 0xFF0B1220;
    static constexpr quint32 sidebarHeaderNavy = 0xFF070B14;
    static constexpr quint32 sidebarTileNavy = 0xFF12161F;
    static constexpr quint32 sidebarText = 0xFFB6C2D4;
    static constexpr quint32 sidebarCodeText = 0xFF8FA1BD;
    static constexpr quint32 blue500 = 0xFF3B82F6;
    static constexpr quint32 red400 = 0xFFF87171;  // signing out on the dark column

    // The product's brand mark, and the orange of the product name in the landing headline.
    static constexpr quint32 markBlueDeep = 0xFF0F5E9C;
    static constexpr quint32 landingAccentOrange = 0xFFFF5C00;

    // The merchant's money card, dark in both themes, and the orange of what the merchant owes on it.
    static constexpr quint32 moneyCardBlue = 0xFF1E3A8A;
    static constexpr quint32 orange300 = 0xFFFDBA74;

    // The public tracking page: the WhatsApp button, the map's backdrop while tiles load, and the
    // history's loading bars in the dark theme.
    static constexpr quint32 whatsAppGreen = 0xFF25D366;
    static constexpr quint32 mapLoadingGrey = 0xFFE0E0E0;
    static constexpr quint32 night750 = 0xFF1A2130;

    // The map provider's word mark and credit, as its terms give them.
    static constexpr quint32 googleBlue = 0xFF4285F4;
    static constexpr quint32 googleRed = 0xFFEA4335;
    static constexpr quint32 googleYellow = 0xFFFBBC05;
    static constexpr quint32 googleGreen = 0xFF34A853;
    static constexpr quint32 mapCreditGrey = 0xFF3C4043;

    // The accents of the branch workspace's counters, badges and staffing dialogs.
    static constexpr quint32 sky600 = 0xFF0284C7;     // couriers
    static constexpr quint32 violet600 = 0xFF7C3AED;  // operation staff
    static constexpr quint32 amber600 = 0xFFD97706;   // runsheets
    static constexpr quint32 amber700 = 0xFFB45309;   // temporary helpers
    static constexpr quint32 teal600 = 0xFF0D9488;    // transfers, temporary help, company-wide scope
    static constexpr quint32 indigo500 = 0xFF6366F1;  // secondary memberships
    static constexpr quint32 blueGrey500 = 0xFF607D8B;  // branch-bound scope
    static constexpr quint32 deepOrange600 = 0xFFF4511E;  // permanent moves
    static constexpr quint32 brown500 = 0xFF795548;       // outgoing transfers received
};

}  // namespace tarvo
