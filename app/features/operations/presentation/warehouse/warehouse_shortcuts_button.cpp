/*
 * Makes a button that opens a menu of pages and pushes the chosen one on the router. One table
 * drives it all: the constructor adds an action for each table row, and labelEntries later finds
 * the texts by the same position. Labels are written at the start and again on a language change.
 */
#include "features/operations/presentation/warehouse/warehouse_shortcuts_button.h"

#include "core/localization/app_localization_context.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/pop_up_below.h"
#include "framework/view/text_binding.h"
#include "framework/view/view.h"

#include <QtCore/QEvent>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

namespace tarvo {

namespace {

struct WarehouseShortcut {
    const char* key;
    QString ar;
    QString en;
    QString (*route)();
};

// The order here is the order in the menu. A new row needs no other change in this code.
const WarehouseShortcut warehouseShortcuts[] = {
    {"shortcut-hubs", u"الفروع"_s, u"Branches"_s, &hubListRoute},
    {"shortcut-couriers", u"المناديب"_s, u"Couriers"_s, &courierManagementRoute},
    {"shortcut-settlement", u"تسوية عهدة المناديب"_s, u"Courier cash settlement"_s, &cashSettlementRoute},
    {"shortcut-courier-returns", u"استلام مرتجع من مندوب"_s, u"Receive returns from a courier"_s, &courierReturnsRoute},
    {"shortcut-complaints", u"الشكاوى"_s, u"Complaints"_s, &complaintsRoute},
};

}  // namespace

WarehouseShortcutsButton::WarehouseShortcutsButton(QWidget* parent)
    : AppButton({}, {}, AppButtonVariant::secondary, parent), menu_(withKey(new QMenu(this), u"warehouse-shortcuts-menu"_s)) {
    setObjectName(u"warehouse-shortcuts"_s);
    setIcon(materialIcon(u"expand_more"_s, [] { return AppColors::textOn(); }));
    bindText(this, [] { return trText(u"اختصارات"_s, u"Shortcuts"_s); });
    for (const WarehouseShortcut& shortcut : warehouseShortcuts) {
        auto* action = menu_->addAction(QString());
        action->setObjectName(QString::fromLatin1(shortcut.key));
        // The function pointer is copied into the handler, and the route is built only when the
        // entry is chosen.
        connect(action, &QAction::triggered, this, [route = shortcut.route] { rootContainer().read(routerProvider)->push(route()); });
    }
    setOnPressed([this] { toggleMenu(); });
    labelEntries();
}

// Action i takes the texts of table row i. The menu must therefore hold only the table's actions:
// a separator would shift the labels and lead past the table's end.
void WarehouseShortcutsButton::labelEntries() {
    const QList<QAction*> actions = menu_->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) actions[i]->setText(trText(warehouseShortcuts[i].ar, warehouseShortcuts[i].en));
}

void WarehouseShortcutsButton::changeEvent(QEvent* event) {
    AppButton::changeEvent(event);
    // A QAction is no widget and gets no change events, so the button renames the entries for it.
    if (event->type() == QEvent::LanguageChange) labelEntries();
}

void WarehouseShortcutsButton::toggleMenu() {
    if (menu_->isVisible()) return menu_->hide();
    popUpBelow(menu_, this);
}

}  // namespace tarvo
