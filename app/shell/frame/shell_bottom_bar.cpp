/*
 * Builds the narrow frame's row of icon-over-label buttons on one painted strip. The items and the
 * selected index are copied at the build, so showing another selection takes a new bar; the
 * strip's own colours are read from the theme at each painting. Every button reports to the same
 * callback, and a press never moves the selection by itself.
 */
#include "shell/frame/shell_bottom_bar.h"

#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/icons/material_icon.h"
#include "framework/view/layout_builder.h"
#include "framework/view/mnemonic_free_text.h"
#include "framework/view/painted_area.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QToolButton>

namespace tarvo {

namespace {
constexpr int bottomBarHeight = 64;
constexpr int bottomBarIconSide = 22;
}  // namespace

// An index outside the list, such as -1, leaves every button unchecked. onPressed must hold a
// function, since a press calls it without a check.
QWidget* buildShellBottomBar(const QList<NavItem>& items, int selected, std::function<void(const NavItem&)> onPressed) {
    if (items.isEmpty()) return nullptr;
    auto* bar = new PaintedArea([](QPainter& p, const QRectF& box) {
        const AppThemeData& theme = themeInForce();
        p.fillRect(box, QColor::fromRgba(theme.scheme.surface));
        p.fillRect(QRectF(box.left(), box.top(), box.width(), 1), QColor::fromRgba(theme.divider));
    });
    bar->setObjectName(u"shell-bottom-bar"_s);
    bar->setFixedHeight(bottomBarHeight);
    auto* row = static_cast<QBoxLayout*>(Row{}.spacing(AppSpace::s4).padding(AppSpace::s4).attachTo(bar));
    for (int i = 0; i < items.size(); ++i) {
        const NavItem item = items[i];
        auto* button = new QToolButton;
        button->setObjectName(u"bottom-nav-"_s + item.route);
        // Qt reads "&" in a button's text as a shortcut mark, hence the detour for the shown text;
        // the accessible name takes the label unchanged.
        button->setText(mnemonicFreeText(item.label));
        button->setAccessibleName(item.label);
        button->setCheckable(true);
        button->setChecked(i == selected);
        button->setAutoRaise(true);
        // The selected item shows the same icon, in the primary colour.
        button->setIcon(materialIcon(item.icon, [selectedItem = i == selected] {
            const AppThemeData& theme = themeInForce();
            return selectedItem ? theme.scheme.primary : theme.scheme.onSurfaceVariant;
        }));
        button->setIconSize(QSize(bottomBarIconSide, bottomBarIconSide));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QObject::connect(button, &QToolButton::clicked, button, [button, i, selected, item, onPressed] {
            // Qt flips a checkable button before it emits clicked. With item 0 selected, a press
            // on item 2 has already checked it, and this puts it back. It runs before onPressed so
            // that the button isn't touched after the callback.
            button->setChecked(i == selected);
            onPressed(item);
        });
        row->addWidget(button, 1);
    }
    return bar;
}

}  // namespace tarvo
