/*
 * Maps a theme's colours onto the roles of a QPalette. The normal colours are set for every colour
 * group first, then the disabled group gets its faded text and button colours, so the order of the
 * two parts matters.
 */
#include "core/theme/theme_palette.h"

#include "core/theme/app_theme_data.h"

#include <QtGui/QColor>
#include <QtGui/QPalette>

namespace tarvo {

namespace {

// The opacity replaces the colour's own alpha instead of scaling it.
QColor faded(quint32 colour, double opacity) {
    QColor result = QColor::fromRgba(colour);
    result.setAlphaF(float(opacity));
    return result;
}

}  // namespace

QPalette themePalette(const AppThemeData& theme) {
    const ColorScheme& scheme = theme.scheme;
    // fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb would drop.
    auto colour = [](quint32 argb) { return QColor::fromRgba(argb); };
    QPalette palette;
    // Without a group argument, setColor writes the active, inactive and disabled groups alike.
    palette.setColor(QPalette::Window, colour(theme.scaffoldBackground));
    palette.setColor(QPalette::WindowText, colour(theme.primaryText));
    palette.setColor(QPalette::Base, colour(scheme.surface));
    palette.setColor(QPalette::AlternateBase, colour(scheme.surfaceContainerHighest));
    palette.setColor(QPalette::Text, colour(theme.primaryText));
    palette.setColor(QPalette::PlaceholderText, colour(theme.muted));
    palette.setColor(QPalette::Button, colour(theme.raisedSurface));
    palette.setColor(QPalette::ButtonText, colour(theme.primaryText));
    palette.setColor(QPalette::BrightText, colour(scheme.error));
    palette.setColor(QPalette::Highlight, colour(scheme.primary));
    palette.setColor(QPalette::HighlightedText, colour(scheme.onPrimary));
    palette.setColor(QPalette::Link, colour(scheme.primary));
    palette.setColor(QPalette::LinkVisited, colour(scheme.primary));
    palette.setColor(QPalette::ToolTipBase, colour(theme.raisedSurface));
    palette.setColor(QPalette::ToolTipText, colour(theme.primaryText));
    // Styles draw bevels and frames from the roles Light to Dark, so these get the theme's surface
    // and line colours.
    palette.setColor(QPalette::Light, colour(theme.raisedSurface));
    palette.setColor(QPalette::Midlight, colour(theme.divider));
    palette.setColor(QPalette::Mid, colour(theme.controlBorder));
    palette.setColor(QPalette::Dark, colour(theme.controlBorder));
    palette.setColor(QPalette::Shadow, colour(scheme.shadow));
    const QColor disabledText = faded(scheme.onSurface, 0.32);
    // This has to follow the calls above, which would otherwise overwrite the disabled group with
    // the full-strength text colour.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Button, faded(scheme.onSurface, 0.06));
    return palette;
}

}  // namespace tarvo
