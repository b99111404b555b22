/*
 * Turns a viewer's rights and the row's size into the icon buttons and overflow menu of one
 * shipment row. The plan decides which actions appear and in what order, a lookup gives each
 * action its glyph and wording in both languages, and the handlers supply the callback. The view
 * joins the three in its constructor, so a new action needs a case in both switches and a place in
 * the plan.
 */
#include "features/shipment_management/presentation/list/shipment_row_actions.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int rowActionIconSize = 18;

struct RowActionLook {
    AppGlyph glyph;
    QString ar;
    QString en;
    // Independent of the language; the view appends it to "shipment-action-" to key a button,
    // while menu entries leave it unused.
    QString key;
};

RowActionLook rowActionLook(ShipmentRowAction action) {
    switch (action) {
    case ShipmentRowAction::details:
        return {AppGlyph::preview, u"عرض التفاصيل"_s, u"View Details"_s, u"details"_s};
    case ShipmentRowAction::print:
        return {AppGlyph::print, u"طباعة البوليصة"_s, u"Print Waybill"_s, u"print"_s};
    case ShipmentRowAction::status:
        return {AppGlyph::refresh, u"تحديث الحالة"_s, u"Update Status"_s, u"status"_s};
    case ShipmentRowAction::edit:
        return {AppGlyph::document, u"تعديل الشحنة"_s, u"Edit Shipment"_s, u"edit"_s};
    case ShipmentRowAction::courier:
        return {AppGlyph::truck, u"تعيين مندوب"_s, u"Assign Courier"_s, u"courier"_s};
    case ShipmentRowAction::discount:
        return {AppGlyph::sparkles, u"خصم الشحن"_s, u"Shipping Discount"_s, u"discount"_s};
    case ShipmentRowAction::remove:
        return {AppGlyph::close, u"حذف الشحنة"_s, u"Delete Shipment"_s, u"delete"_s};
    }
    return {};
}

}  // namespace

// Without either right, a roomy row gets details and print and an empty menu. With canManage alone
// it gets details, print and status, plus edit, courier and remove in the menu. A compact row's
// menu is never empty, since print moves there whatever the rights.
ShipmentRowActionPlan ShipmentRowActionPlan::of(bool canManage, bool canDiscount, bool compact) {
    using A = ShipmentRowAction;
    ShipmentRowActionPlan plan;
    plan.buttons << A::details;
    if (!compact) plan.buttons << A::print;
    if (canManage && !compact) plan.buttons << A::status;
    if (!compact && !canManage && !canDiscount) return plan;
    if (compact) plan.menu << A::print;
    if (compact && canManage) plan.menu << A::status;
    if (canManage) plan.menu << A::edit << A::courier;
    if (canDiscount) plan.menu << A::discount;
    // Added after the discount so that deletion stays the last menu entry.
    if (canManage) plan.menu << A::remove;
    return plan;
}

// Returns a reference into this struct, so the result must not outlive it. The function may be
// empty, which callers have to test before calling.
const std::function<void(const Shipment&)>& ShipmentRowHandlers::of(ShipmentRowAction action) const {
    switch (action) {
    case ShipmentRowAction::details:
        return details;
    case ShipmentRowAction::print:
        return print;
    case ShipmentRowAction::status:
        return status;
    case ShipmentRowAction::edit:
        return edit;
    case ShipmentRowAction::courier:
        return courier;
    case ShipmentRowAction::discount:
        return discount;
    case ShipmentRowAction::remove:
        break;
    }
    return remove;
}

ShipmentRowActionsView::ShipmentRowActionsView(const Shipment& shipment, const ShipmentRowActionPlan& plan,
                                               const ShipmentRowHandlers& handlers, QWidget* parent)
    : View(parent) {
    QList<QWidget*> buttons;
    // Reads the handlers by reference only while the constructor runs. The callback it returns
    // holds its own copies of handler and shipment, so it stays valid after both arguments are
    // gone.
    const auto call = [shipment, &handlers](ShipmentRowAction action) -> std::function<void()> {
        const auto& handler = handlers.of(action);
        // Wrapping an empty handler would give a callback that looks callable but throws
        // std::bad_function_call when invoked.
        if (!handler) return {};
        return [handler, shipment] { handler(shipment); };
    };
    for (ShipmentRowAction action : plan.buttons) {
        const RowActionLook look = rowActionLook(action);
        auto* button = new AppIconButton(look.glyph, {}, call(action), rowActionIconSize);
        buttons << bindToolTip(withKey(button, u"shipment-action-"_s + look.key), look.ar, look.en);
    }
    QList<AppMenuAction> menu;
    for (ShipmentRowAction action : plan.menu) {
        const RowActionLook look = rowActionLook(action);
        menu << AppMenuAction{
            {}, glyphIcon(look.glyph), call(action), action == ShipmentRowAction::remove, bilingual(look.ar, look.en)};
    }
    auto* cluster = new AppActionCluster(nullptr, buttons, menu);
    // The button can be absent, so it is tested before a tooltip is bound.
    if (cluster->overflowButton()) bindToolTip(cluster->overflowButton(), u"إجراءات إضافية"_s, u"More Actions"_s);
    Row{withKey(cluster, u"shipment-row-actions"_s)}.attachTo(this);
}

}  // namespace tarvo
