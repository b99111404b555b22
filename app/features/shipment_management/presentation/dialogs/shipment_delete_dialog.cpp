/*
 * Asks for a reason and then soft-deletes one shipment. SoftDeleteDialog supplies the reason
 * field, the buttons and the reason check; this class adds the shipment wording and the controller
 * call. confirm sends the delete and closes the dialog with a report, which
 * showShipmentDeleteDialog passes on to the opener.
 */
#include "features/shipment_management/presentation/dialogs/shipment_delete_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "features/shipment_management/presentation/dialogs/dialog_fields.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

// The base constructor has already created delete_ and reason_, so they are only given their texts
// here, in both languages.
ShipmentDeleteDialog::ShipmentDeleteDialog(Shipment shipment, QWidget* parent)
    : SoftDeleteDialog(u"delete-dialog"_s, "Deleting a shipment", parent), shipment_(std::move(shipment)) {
    setObjectName(u"delete-dialog"_s);
    bindText(delete_, u"حذف الشحنة"_s, u"Delete Shipment"_s);
    QLabel* explanation = bindText(
        plainLabel({}, u"delete-dialog-explanation"_s),
        u"الحذف هنا إداري آمن: الشحنة ستختفي من التشغيل والفلاتر، لكن السجل والحسابات والبوالص القديمة ستبقى موجودة للمراجعة."_s,
        u"Safe administrative soft-delete: the shipment will be hidden from active operations and filters, while audit "
        u"logs, financial entries, and historical waybills remain intact."_s);
    explanation->setWordWrap(true);
    bindText(reason_, u"مثال: شحنة مكررة / إدخال خاطئ / تم الإلغاء قبل الاستلام"_s,
             u"e.g. Duplicate shipment / Incorrect entry / Cancelled before pickup"_s);
    Column{explanation, labelledReason()}.spacing(AppSpace::s12).attachTo(this);
}

QCoro::Task<> ShipmentDeleteDialog::confirm() {
    const std::optional<QString> reason = checkedReason();
    // No usable reason ends the attempt before anything is sent, and the dialog stays open.
    if (!reason) co_return;
    ShipmentController& controller = read(shipmentControllerProvider.notifier());
    // The opener reports how it ended.
    const ChangeOutcome<> change = co_await runChange(this, {.busy = delete_, .callerShowsFailure = true},
                                                      [&] { return controller.softDeleteShipment(shipment_, *reason); });
    // This must come before the outcome is dereferenced: once the view is gone there is no dialog
    // left to close.
    if (change.isViewGone()) co_return;
    // A failed delete closes the dialog too, since the report carries the error text and the
    // opener shows it. The administrative edit differs here and stays open.
    AppDialog::closeWith(
        this, ShipmentChangeReport::of(*change.outcome(), trText(u"تم حذف الشحنة من التشغيل"_s,
                                                                 u"Shipment removed from active operations"_s)));
}

QCoro::Task<std::optional<ShipmentChangeReport>> showShipmentDeleteDialog(QWidget* context, Shipment shipment) {
    // The shipment is copied into the dialog so that its tracking number can still be read for the
    // title.
    auto* content = new ShipmentDeleteDialog(shipment);
    AppDialogParts parts;
    parts.title = trText(u"حذف الشحنة "_s, u"Delete Shipment "_s) + shipment.trackingNumber;
    parts.content = content;
    parts.actions = content->actions();
    parts.size = AppDialogSize::md;
    parts.destructive = true;
    parts.headerIcon = glyphIcon(AppGlyph::errorOutline);
    return AppDialog::run<ShipmentChangeReport>(context, std::move(parts));
}

}  // namespace tarvo
