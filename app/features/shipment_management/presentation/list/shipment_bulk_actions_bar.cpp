/*
 * Assembles the selection bar in one pass from a count, a total and a set of callbacks, and keeps
 * no state. An optional callback that is set turns into a button or a menu entry, whereas print,
 * the copies selector and clear are put in without a test. The controls appear in the list in the
 * order they are added here, and the command bar receives that list at the end. The page total is
 * worked out once, so another count or number of copies shows there only in a bar built anew.
 */
#include "features/shipment_management/presentation/list/shipment_bulk_actions_bar.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_copies_selector.h"
#include "core/widgets/data_table/app_selection_command_bar.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "framework/view/plain_label.h"

#include <algorithm>

namespace tarvo {

namespace {

// The button is created with an empty text because bindText supplies both wordings afterwards.
AppButton* bulkButton(const QString& ar, const QString& en, AppGlyph glyph, std::function<void()> onPressed,
                      AppButtonVariant variant, const QString& key) {
    auto* button = bindText(withKey(new AppButton({}, std::move(onPressed), variant), key), ar, en);
    button->setIcon(glyphIcon(glyph));
    button->setCompact(true);
    return button;
}

}  // namespace

QWidget* shipmentBulkActionsBar(int count, double totalCod, int copies, bool sellerMode,
                                const ShipmentBulkActions& actions) {
    // Clamped before anything uses it, so the selector and the page total agree: 0 becomes 1 and 9
    // becomes 5, the range the selector's tooltip promises.
    copies = std::clamp(copies, 1, 5);
    QList<QWidget*> controls{plainLabel(AppCurrencyBuildContext().formatMoney(totalCod), u"bulk-total-cod"_s)};
    // Seller mode changes the wording alone; the callback, glyph, variant and key are the same in
    // both branches.
    if (actions.assign)
        controls << (sellerMode ? bulkButton(u"سلم لشركة شحن"_s, u"Hand to a carrier"_s, AppGlyph::truck,
                                             actions.assign, AppButtonVariant::primary, u"bulk-assign"_s)
                                : bulkButton(u"تعيين مندوب"_s, u"Assign Courier"_s, AppGlyph::truck, actions.assign,
                                             AppButtonVariant::primary, u"bulk-assign"_s));
    if (actions.createRunsheet)
        controls << bulkButton(u"إنشاء خط سير"_s, u"Create Runsheet"_s, AppGlyph::document, actions.createRunsheet,
                               AppButtonVariant::secondary, u"bulk-create-runsheet"_s);
    if (actions.redistribute)
        controls << bulkButton(u"إعادة توزيع"_s, u"Redistribute"_s, AppGlyph::refresh, actions.redistribute,
                               AppButtonVariant::secondary, u"bulk-redistribute"_s);
    // Print is primary only when assign is not offered, which leaves exactly one primary button
    // among those built here.
    controls << bulkButton(u"طباعة البوالص"_s, u"Print Waybills"_s, AppGlyph::print, actions.print,
                           actions.assign ? AppButtonVariant::secondary : AppButtonVariant::primary, u"bulk-print"_s);
    auto* selector = withKey(new AppCopiesSelector(copies, actions.copiesChanged), u"bulk-copies"_s);
    bindToolTip(selector, u"عدد نسخ كل بوليصة (1–5)"_s, u"Copies per waybill (1–5)"_s);
    controls << selector;
    // One page is counted per copy of a waybill: 3 copies of 12 shipments give 36 pages.
    const QString pages = QString::number(copies * count);
    controls << plainLabel(trText(u"%1 نسخة × %2 = %3 صفحة"_s, u"%1 copies × %2 = %3 pages"_s)
                               .arg(QString::number(copies), QString::number(count), pages),
                           u"bulk-pages"_s);
    QList<AppMenuAction> menu;
    if (actions.exportSheet)
        menu << AppMenuAction{trText(u"تصدير Excel"_s, u"Export Excel"_s), glyphIcon(AppGlyph::download),
                              actions.exportSheet};
    if (actions.status)
        menu << AppMenuAction{trText(u"تغيير الحالة"_s, u"Update Status"_s), glyphIcon(AppGlyph::refresh),
                              actions.status};
    if (actions.reassign)
        menu << AppMenuAction{trText(u"نقل لمندوب آخر"_s, u"Reassign Courier"_s), glyphIcon(AppGlyph::truck),
                              actions.reassign};
    if (actions.remove)
        menu << AppMenuAction{trText(u"حذف مجمع"_s, u"Bulk Delete"_s), glyphIcon(AppGlyph::close), actions.remove,
                              true};
    // The menu button is left out when none of its four actions is offered, so it cannot open on
    // nothing.
    if (!menu.isEmpty())
        controls << withKey(
            new AppActionCluster(nullptr, {}, menu, trText(u"المزيد من الإجراءات"_s, u"More actions"_s)),
            u"bulk-more"_s);
    // A count of zero is not treated apart: the controls are built all the same and the count is
    // handed to the command bar.
    return withKey(new AppSelectionCommandBar(count, controls, actions.clear), u"shipments-bulk-bar"_s);
}

}  // namespace tarvo
