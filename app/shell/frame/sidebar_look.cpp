/*
 * Builds the widgets of the navigation column, each styled from its arguments and not from a
 * theme. Labels and buttons go the same way: a TextStyle becomes a QFont, which then goes with the
 * colour into a style sheet of the widget's own. The button and the divider are returned without a
 * parent, so the caller must put them into a layout or a parent that will own them.
 */
#include "shell/frame/sidebar_look.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/theme/text_style.h"
#include "core/widgets/icons/material_icon.h"
#include "framework/view/mnemonic_free_text.h"
#include "framework/view/painted_area.h"
#include "framework/view/plain_label.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

namespace tarvo {

namespace {
constexpr int sidebarButtonMinHeight = 40;
constexpr int sidebarButtonRadius = 8;
constexpr qreal sidebarButtonTextSize = 13;
constexpr int sidebarButtonIconSide = 18;
}  // namespace

QLabel* sidebarLabel(const QString& text, const QString& key, qreal size, int weight, quint32 colour,
                     qreal opacity) {
    QLabel* label = plainLabel(text, key);
    // The font is given twice: setFont sets the widget's own font, and the sheet repeats it
    // because in Qt a font from a style sheet wins over setFont.
    const QFont font = TextStyle{.fontSize = size, .fontWeight = weight}.toFont(label->font());
    label->setFont(font);
    label->setStyleSheet(u"QLabel { color: %1; background: transparent; %2 }"_s.arg(cssColor(colour, opacity),
                                                                                  cssFont(font)));
    return label;
}

namespace {

// Never squeezed below what its text needs in the font in force (the theme's style sheet sets every tool
// button's least height to 40 as it polishes it): a short column scrolls instead of cutting its buttons.
class SidebarButton : public QToolButton {
public:
    bool event(QEvent* event) override {
        // The base class goes first, so sizeHint() below already reckons with the new style or
        // font. The minimum only grows: a hint of 46 lifts a minimum of 40 to 46, while a hint of
        // 36 leaves the 40 in place.
        const bool handled = QToolButton::event(event);
        const QEvent::Type type = event->type();
        if (type == QEvent::Polish || type == QEvent::StyleChange || type == QEvent::FontChange) {
            const int needed = sizeHint().height();
            if (minimumHeight() < needed) setMinimumHeight(needed);
        }
        return handled;
    }
};

}  // namespace

QToolButton* sidebarButton(const QString& text, const QString& key, quint32 colour, std::function<void()> onPressed,
                           const QString& icon, quint32 iconColour) {
    auto* button = new SidebarButton;
    button->setObjectName(key);
    // A plain & in a tool button's text would mark a shortcut letter and vanish from view; the
    // accessible name takes the text unaltered.
    button->setText(mnemonicFreeText(text));
    button->setAccessibleName(text);
    button->setToolButtonStyle(icon.isEmpty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    if (!icon.isEmpty()) {
        button->setIcon(materialIcon(icon, [iconColour] { return iconColour; }));
        button->setIconSize(QSize(sidebarButtonIconSide, sidebarButtonIconSide));
    }
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(sidebarButtonMinHeight);
    const QFont font = TextStyle{.fontSize = sidebarButtonTextSize, .fontWeight = 600}.toFont(button->font());
    button->setFont(font);
    button->setStyleSheet(u"QToolButton { color: %1; background: transparent; border: none; border-radius: %2; "
                          u"padding: 0 %3; text-align: left; %4 } QToolButton:hover { background: %5; }"_s
                              .arg(cssColor(colour), cssPx(sidebarButtonRadius), cssPx(AppSpace::s10), cssFont(font),
                                   cssColor(AppPalette::white, 0.06)));
    QObject::connect(button, &QToolButton::clicked, button, [onPressed = std::move(onPressed)] {
        // An empty callback is allowed and makes the click do nothing; calling an empty
        // std::function would throw.
        if (onPressed) onPressed();
    });
    return button;
}

QWidget* sidebarDivider(qreal opacity) {
    auto* line = new PaintedArea([opacity](QPainter& p, const QRectF& box) {
        p.fillRect(box, QColor::fromRgba(color_space::withOpacity(AppPalette::white, opacity)));
    });
    line->setFixedHeight(1);
    return line;
}

}  // namespace tarvo
