/*
 * Writes a theme as one style sheet for the application's widgets. Each section function turns
 * theme colours into rules through css, px, font and rule, and themeStyleSheet joins the sections.
 * Within a section the order of rules matters: when two selectors are equally specific, the later
 * one wins, so states follow the base rule and variants follow the general button. The interface
 * scale is read while the text is built, so a new scale shows only after the sheet is built and
 * applied again.
 */
#include "core/theme/theme_style_sheet.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/interface_scale.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace tarvo {

namespace {

// "#RRGGBB" for opaque colours, else rgba() with the alpha 0-255.
QString css(quint32 argb) {
    // The hex form needs six digits with leading zeros, so blue comes out as #0000FF. An alpha of
    // 82 instead gives rgba(0, 0, 255, 82).
    const quint32 alpha = argb >> 24;
    if (alpha == 0xFF) return u"#%1"_s.arg(argb & 0xFFFFFF, 6, 16, QChar('0')).toUpper();
    return u"rgba(%1, %2, %3, %4)"_s
        .arg((argb >> 16) & 0xFF)
        .arg((argb >> 8) & 0xFF)
        .arg(argb & 0xFF)
        .arg(alpha);
}

using color_space::withOpacity;

// An overlay composited over an opaque colour, since a style sheet state cannot stack two layers.
quint32 overlaid(quint32 base, quint32 overlay, double fraction) {
    // The overlay is made opaque because lerpArgb also moves the alpha; this way an opaque base
    // stays opaque. White at 0.10 over black gives 25.5 per channel, rounded to 26, which is
    // #1A1A1A.
    return color_space::lerpArgb(base, overlay | 0xFF000000, fraction);
}

// The interface scale is applied here, so callers pass unscaled lengths.
QString px(qreal value) { return QString::number(value * interfaceScale()) + u"px"_s; }

// Logical pixels as points (the 96 dpi reference), so fractional sizes survive.
QString fontSize(qreal pixels) { return QString::number(pixels * interfaceScale() * 0.75) + u"pt"_s; }

// The result holds two complete declarations, and can stand as one item in a rule's list. At scale
// 1.0, 14 pixels become 10.5pt.
QString font(qreal pixels, int weight) {
    return u"font-size: %1; font-weight: %2;"_s.arg(fontSize(pixels)).arg(weight);
}

// Declarations are joined by spaces only, so each must bring its own semicolon.
QString rule(const QString& selector, const QStringList& declarations) {
    return selector + u" { "_s + declarations.join(QChar(' ')) + u" }\n"_s;
}

QString buttons(const AppThemeData& t) {
    const ColorScheme& s = t.scheme;
    const QString disabledText = css(withOpacity(s.onSurface, 0.32));
    QString sheet;
    // The filled button is the default look. The variants below match this rule as well and keep
    // whatever they do not override; the outlined one takes its radius and minimum size from here.
    sheet += rule("QPushButton",
                  {"background-color: " + css(t.filledButtonBackground) + ";",
                   "color: " + css(t.filledButtonForeground) + ";", "border: none;",
                   "border-radius: " + px(AppRadius::rLarge) + ";", "padding: 12px 22px;", "min-width: 20px;",
                   "min-height: 22px;", font(15, 800)});
    // The state's background replaces the filled one instead of lying over it, so the lightened
    // colour is worked out in advance.
    sheet += rule("QPushButton:hover",
                  {"background-color: " + css(overlaid(t.filledButtonBackground, 0xFFFFFFFF, 0.10)) + ";"});
    // A pressed button is usually hovered too, and both selectors weigh the same, so this rule has
    // to come after the hover rule.
    sheet += rule("QPushButton:pressed",
                  {"background-color: " + css(overlaid(t.filledButtonBackground, 0xFFFFFFFF, 0.18)) + ";"});
    sheet += rule("QPushButton:disabled",
                  {"background-color: " + css(withOpacity(s.onSurface, 0.06)) + ";", "color: " + disabledText + ";"});

    // Matches buttons whose dynamic property "variant" is "outlined". Qt does not re-evaluate such
    // selectors by itself when the property changes on a widget already styled; the widget must be
    // polished again.
    sheet += rule("QPushButton[variant=\"outlined\"]",
                  {"background-color: transparent;", "color: " + css(s.onSurface) + ";",
                   "border: 1.4px solid " + css(t.outlinedButtonBorder) + ";", "padding: 12px 20px;",
                   font(14, 700)});
    // With a transparent base there is only one layer to paint, so a translucent tint is enough
    // and no compositing is needed.
    sheet += rule("QPushButton[variant=\"outlined\"]:hover",
                  {"background-color: " + css(withOpacity(s.onSurface, 0.10)) + ";"});
    sheet += rule("QPushButton[variant=\"outlined\"]:pressed",
                  {"background-color: " + css(withOpacity(s.onSurface, 0.18)) + ";"});

    sheet += rule("QPushButton[variant=\"text\"]",
                  {"background-color: transparent;", "color: " + css(t.textButtonForeground) + ";", "border: none;",
                   "border-radius: " + px(AppRadius::rMedium) + ";", "padding: 10px 12px;", "min-width: 16px;",
                   "min-height: 20px;", font(14, 600)});
    sheet += rule("QPushButton[variant=\"text\"]:hover",
                  {"background-color: " + css(withOpacity(t.textButtonForeground, 0.10)) + ";"});
    sheet += rule("QPushButton[variant=\"text\"]:pressed",
                  {"background-color: " + css(withOpacity(t.textButtonForeground, 0.18)) + ";"});
    // A variant's own rule weighs as much as QPushButton:disabled and comes later, so without this
    // rule a disabled variant would keep its normal text colour.
    sheet += rule("QPushButton[variant=\"outlined\"]:disabled, QPushButton[variant=\"text\"]:disabled",
                  {"background-color: transparent;", "color: " + disabledText + ";"});

    // The 40px minimum gives tool buttons a comfortable target; the line-edit rule below takes it
    // back for embedded icons.
    sheet += rule("QToolButton", {"background-color: transparent;", "border: none;",
                                  "border-radius: " + px(AppRadius::rMedium) + ";", "min-width: 40px;",
                                  "min-height: 40px;"});
    sheet += rule("QToolButton:hover", {"background-color: " + css(withOpacity(s.onSurface, 0.10)) + ";"});
    sheet += rule("QToolButton:pressed", {"background-color: " + css(withOpacity(s.onSurface, 0.18)) + ";"});
    // The icons inside a line edit are placed for their icon size; a 40-pixel button would hang below.
    sheet += rule("QLineEdit QToolButton", {"min-width: 0px;", "min-height: 0px;", "padding: 0px;"});
    return sheet;
}

QString fields(const AppThemeData& t) {
    const QString editors = u"QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QSpinBox, QDoubleSpinBox, QDateEdit, QDateTimeEdit"_s;
    // Adds a state to every selector in the list, as in "QLineEdit:focus, QTextEdit:focus".
    // Appended to the whole string it would reach only the last one, QDateTimeEdit. The split
    // relies on the exact separator ", " used in editors.
    auto focused = [&](const QString& state) {
        QStringList parts = editors.split(u", "_s);
        for (QString& part : parts) part += state;
        return parts.join(u", "_s);
    };
    QString sheet;
    sheet += rule(editors, {"background-color: " + css(t.inputFill) + ";", "color: " + css(t.primaryText) + ";",
                            "border: 1.4px solid " + css(t.inputBorder) + ";",
                            "border-radius: " + px(AppRadius::rLarge) + ";", "padding: 13px 20px;",
                            "selection-background-color: " + css(t.scheme.primary) + ";",
                            "selection-color: " + css(t.scheme.onPrimary) + ";", font(14, 500)});
    // The drop-down button blends into the field, with an arrow in the secondary text tone.
    sheet += rule("QComboBox::drop-down", {"subcontrol-origin: padding;", "subcontrol-position: center right;",
                                           "width: 28px;", "border: none;"});
    // The icon is chosen by the theme's brightness, so a dark theme loads chevron_down_dark.png;
    // both images must exist in the resources.
    sheet += rule("QComboBox::down-arrow",
                  {u"image: url(:/assets/icons/chevron_down_%1.png);"_s
                       .arg(t.isDark() ? u"dark"_s : u"light"_s),
                   "width: 12px;", "height: 12px;"});
    sheet += rule(focused(":focus"),
                  {"border: " + px(t.focusedInputBorderWidth) + " solid " + css(t.focusedInputBorder) + ";"});
    // An attribute and a pseudo-state weigh the same, so this rule beats the focus rule above by
    // coming later, and a field in error keeps its error colour while focused.
    sheet += rule(focused("[error=\"true\"]"), {"border: 1.4px solid " + css(t.scheme.error) + ";"});
    // Matching both conditions outweighs either rule alone, so focus on a field in error still
    // shows, through the wider border.
    sheet += rule(focused("[error=\"true\"]:focus"), {"border: 2px solid " + css(t.scheme.error) + ";"});
    return sheet;
}

// The tick is drawn ahead in two tones; the theme's tick colour picks the nearer one.
QString tickTone(quint32 checkmark) { return AppColors::luminance(checkmark) > 0.18 ? u"white"_s : u"black"_s; }

QString toggles(const AppThemeData& t) {
    QString sheet;
    // Size, border and fill shared by both kinds of indicator; the rules below add the shape and
    // the checked states.
    sheet += rule("QCheckBox::indicator, QRadioButton::indicator",
                  {"width: 18px;", "height: 18px;", "border: 1.4px solid " + css(t.controlBorder) + ";",
                   "background-color: " + css(t.scheme.surface) + ";"});
    sheet += rule("QCheckBox::indicator", {"border-radius: 4px;"});
    // The radius is half the 18px side, so it must change with the size. The border colour
    // replaces the shared one set above.
    sheet += rule("QRadioButton::indicator", {"border-radius: 9px;", "border-color: " + css(t.radioUnselected) + ";"});
    sheet += rule("QCheckBox::indicator:checked",
                  {"background-color: " + css(t.checkboxFill) + ";", "border-color: " + css(t.checkboxFill) + ";",
                   u"image: url(:/assets/icons/check_tick_%1.png);"_s.arg(tickTone(t.checkmark))});
    // A mixed check (some of a group chosen) reads apart from an empty one.
    sheet += rule("QCheckBox::indicator:indeterminate",
                  {"background-color: " + css(withOpacity(t.checkboxFill, 0.45)) + ";",
                   "border-color: " + css(t.checkboxFill) + ";"});
    // A chosen radio button is marked by its fill alone; unlike the check box it gets no image.
    sheet += rule("QRadioButton::indicator:checked",
                  {"background-color: " + css(t.radioFill) + ";", "border-color: " + css(t.radioFill) + ";"});
    return sheet;
}

QString tabsAndProgress(const AppThemeData& t) {
    QString sheet;
    sheet += rule("QTabBar::tab", {"background: transparent;", "color: " + css(t.secondaryText) + ";",
                                   "padding: 10px 16px;", "border-bottom: 1px solid " + css(t.divider) + ";",
                                   font(13, 500)});
    // Selection replaces the 1px divider under the tab with a 2px indicator line and raises the
    // weight from 500 to 700.
    sheet += rule("QTabBar::tab:selected", {"color: " + css(t.tabSelectedLabel) + ";",
                                            "border-bottom: 2px solid " + css(t.tabIndicator) + ";", font(13, 700)});
    sheet += rule("QProgressBar", {"background-color: " + css(t.scheme.surfaceContainerHighest) + ";",
                                   "border: none;", "border-radius: 2px;", "text-align: center;"});
    // The chunk repeats the bar's radius so that its corners match the track.
    sheet += rule("QProgressBar::chunk",
                  {"background-color: " + css(t.progressIndicator) + ";", "border-radius: 2px;"});
    return sheet;
}

QString chrome(const AppThemeData& t) {
    const bool dark = t.isDark();
    QString sheet;
    sheet += rule("QScrollBar:vertical", {"background: transparent;", "width: 6px;", "margin: 0;"});
    sheet += rule("QScrollBar:horizontal", {"background: transparent;", "height: 6px;", "margin: 0;"});
    // A radius of half the 6px bar gives the handle round ends.
    sheet += rule("QScrollBar::handle",
                  {"background-color: " + css(withOpacity(t.controlBorder, 0.90)) + ";", "border-radius: 3px;"});
    // Clears the arrow buttons and the page areas, leaving only the handle visible.
    sheet += rule("QScrollBar::add-line, QScrollBar::sub-line, QScrollBar::add-page, QScrollBar::sub-page",
                  {"background: none;", "width: 0;", "height: 0;"});
    // A dark theme shows tooltips as a raised surface with a border. A light theme inverts them
    // instead: white on the primary text colour at 0.92 opacity, without a border.
    sheet += rule("QToolTip",
                  {"background-color: " + css(dark ? t.raisedSurface : withOpacity(t.primaryText, 0.92)) + ";",
                   "color: " + css(dark ? t.primaryText : 0xFFFFFFFF) + ";",
                   "border: " + (dark ? "1px solid " + css(t.divider) : u"none"_s) + ";",
                   "border-radius: " + px(AppRadius::rSmall) + ";", "padding: 6px 10px;", font(12, 500)});
    sheet += rule("QMenu", {"background-color: " + css(t.raisedSurface) + ";",
                            "border: 1px solid " + css(t.divider) + ";",
                            "border-radius: " + px(AppRadius::rMedium) + ";", "padding: 4px;"});
    sheet += rule("QMenu::item", {"color: " + css(t.primaryText) + ";", "padding: 8px 16px;",
                                  "border-radius: 6px;", font(13, 500)});
    // The tint is translucent, so the menu's raised surface shows through the selected item.
    sheet += rule("QMenu::item:selected", {"background-color: " + css(withOpacity(t.scheme.primary, 0.10)) + ";"});
    sheet += rule("QHeaderView::section",
                  {"background-color: " + css(withOpacity(t.scheme.surfaceContainerHighest, 0.70)) + ";",
                   "color: " + css(t.secondaryText) + ";", "border: none;",
                   "border-bottom: 1px solid " + css(t.divider) + ";", "min-height: 50px;", "padding: 0 20px;",
                   font(13, 800)});
    // The grid and the outer frame share the divider colour, so the table reads as one set of
    // lines.
    sheet += rule("QTableView", {"gridline-color: " + css(t.divider) + ";", "border: 1px solid " + css(t.divider) + ";",
                                 "border-radius: " + px(AppRadius::rLarge) + ";"});
    return sheet;
}

}  // namespace

QString themeStyleSheet(const AppThemeData& theme) {
    return buttons(theme) + fields(theme) + toggles(theme) + tabsAndProgress(theme) + chrome(theme);
}

}  // namespace tarvo
