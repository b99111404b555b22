/*
 * Keeps a button's glyph and a checkable menu in step with the theme mode provider. Picking an
 * item only passes its mode to the notifier; the watch callback then stores the mode, checks its
 * item and repaints the glyph, so changes made elsewhere take the same path. The items are created
 * without text, and retranslateUi fills them in, so it must run after they exist.
 */
#include "core/widgets/preferences/theme_mode_menu.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/theme_mode_notifier.h"
#include "core/theme/style_sheet_values.h"
#include "core/widgets/buttons/glyph_button.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QActionGroup>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QMenu>

#include <cmath>
#include <numbers>

namespace tarvo {

namespace {

constexpr int themeMenuGlyphSize = 22;
constexpr int themeMenuItemHeight = 48;
// The items are created in this order and action() looks them up by the enum's number, so the two
// orders must agree, or the wrong items would be labelled and checked.
constexpr ThemeMode themeMenuModes[] = {ThemeMode::system, ThemeMode::light, ThemeMode::dark};

void paintSun(QPainter& painter, const QRectF& box, const QColor& colour) {
    const QPointF centre = box.center();
    // In a box of 22 the disc's radius is 4.4 and the rays run from 6.6 to 9.9 from the centre,
    // which leaves room for their round caps before the edge at 11.
    const qreal r = box.width() * 0.2;
    painter.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, r, r);
    for (int ray = 0; ray < 8; ++ray) {
        const qreal angle = ray * std::numbers::pi / 4;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + direction * (r + box.width() * 0.1), centre + direction * (box.width() * 0.45));
    }
}

void paintMoon(QPainter& painter, const QRectF& box, const QColor& colour) {
    const qreal r = box.width() * 0.36;
    QPainterPath disc;
    disc.addEllipse(box.center(), r, r);
    QPainterPath bite;
    // The bite is a slightly smaller circle moved right and up, as y grows downwards, which leaves
    // a crescent thickest at the lower left.
    bite.addEllipse(box.center() + QPointF(r * 0.55, -r * 0.45), r * 0.85, r * 0.85);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(disc.subtracted(bite));
}

// A disc half filled: light and dark, as the system decides.
void paintAutomatic(QPainter& painter, const QRectF& box, const QColor& colour) {
    const qreal r = box.width() * 0.36;
    const QRectF disc(box.center() - QPointF(r, r), QSizeF(2 * r, 2 * r));
    painter.setPen(QPen(colour, 1.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Angles are sixteenths of a degree, anticlockwise from three o'clock: starting at the top and
    // sweeping 180 degrees fills the left half.
    painter.drawPie(disc, 90 * 16, 180 * 16);
}

}  // namespace

ThemeModeMenu::ThemeModeMenu(QWidget* parent) : ConsumerView(parent), menu_(new QMenu(this)) {
    // The painter lambda reads the stored mode each time it draws, so a repaint is enough to
    // change the glyph.
    button_ = new GlyphButton(
        u"theme-mode-menu"_s,
        [this](QPainter& painter, const QRectF& box, const QColor& colour) {
            switch (mode_) {
            case ThemeMode::light:
                return paintSun(painter, box, colour);
            case ThemeMode::dark:
                return paintMoon(painter, box, colour);
            case ThemeMode::system:
                return paintAutomatic(painter, box, colour);
            }
        },
        themeMenuGlyphSize);
    bindToolTip(button_, u"المظهر"_s, u"Appearance"_s);
    button_->setMenu(menu_);
    button_->setPopupMode(QToolButton::InstantPopup);

    // An action group is exclusive by default, so checking one item unchecks the others and show()
    // has to touch only the new one.
    auto* group = new QActionGroup(menu_);
    for (const ThemeMode mode : themeMenuModes) {
        QAction* item = menu_->addAction(QString());
        item->setCheckable(true);
        group->addAction(item);
        // The triggered signal comes from the user's choice and not from setChecked, so show()
        // does not send the mode back to the notifier.
        connect(item, &QAction::triggered, this,
                [this, mode] { read(themeModeProvider.notifier()).setThemeMode(mode); });
        actions_.append(item);
    }
    menu_->setStyleSheet(u"QMenu::item { min-height: %1; }"_s.arg(cssPx(themeMenuItemHeight)));

    // The callback uses the button and looks up an item, so both must exist before the watch
    // begins.
    watch(themeModeProvider, [this](ThemeMode mode) { show(mode); });
    Row{button_}.attachTo(this);
    retranslateUi();
}

QAction* ThemeModeMenu::action(ThemeMode mode) const { return actions_.at(static_cast<int>(mode)); }

void ThemeModeMenu::show(ThemeMode mode) {
    mode_ = mode;
    action(mode)->setChecked(true);
    button_->update();
}

void ThemeModeMenu::retranslateUi() {
    action(ThemeMode::system)->setText(trText(u"مطابق للنظام"_s, u"System Default"_s));
    action(ThemeMode::light)->setText(trText(u"الوضع المضيء"_s, u"Light Mode"_s));
    action(ThemeMode::dark)->setText(trText(u"الوضع المظلم"_s, u"Dark Mode"_s));
}

}  // namespace tarvo
