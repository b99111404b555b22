/*
 * Asks for a reason, soft-deletes the shipment and hands the result to whoever opened the dialog.
 * The widget holds the text and the reason field, while its two buttons are passed separately to
 * the dialog frame that shows them. Confirming checks the reason, runs the change through the
 * controller and closes the dialog with a report, so success and failure are both told by the
 * opener and not here.
 */
#include "features/shipment/presentation/widgets/shipment_delete_dialog.h"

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
#include "features/shipment/presentation/widgets/dialog_fields.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

// The buttons are made here and not by the dialog frame because their callbacks need this widget:
// one dismisses the dialog around it, the other starts confirm as a coroutine that runs on after
// the click returns.
ShipmentDeleteDialog::ShipmentDeleteDialog(Shipment shipment, QWidget* parent)
    : ConsumerView(parent),
      shipment_(std::move(shipment)),
      reason_(multiLineField(u"delete-dialog-reason"_s, 3)),
      cancel_(bindText(withKey(new AppButton(
                                   {}, [this] { dismissDialogOf(this); }, AppButtonVariant::tertiary),
                               u"delete-dialog-cancel"_s),
                       u"إلغاء"_s, u"Cancel"_s)),
      delete_(bindText(withKey(new AppButton(
                                   {}, [this] { launch(confirm(), "Deleting a shipment"); }, AppButtonVariant::danger),
                               u"delete-dialog-confirm"_s),
                       u"حذف الشحنة"_s, u"Delete Shipment"_s)) {
    setObjectName(u"delete-dialog"_s);
    QLabel* explanation = bindText(
        plainLabel({}, u"delete-dialog-explanation"_s),
        u"الحذف هنا إداري آمن: الشحنة ستختفي من التشغيل والفلاتر، لكن السجل والحسابات والبوالص القديمة ستبقى موجودة للمراجعة."_s,
        u"Safe administrative soft-delete: the shipment will be hidden from active operations and filters, while audit "
        u"logs, financial entries, and historical waybills remain intact."_s);
    explanation->setWordWrap(true);
    bindText(reason_, u"مثال: شحنة مكررة / إدخال خاطئ / تم الإلغاء قبل الاستلام"_s,
             u"e.g. Duplicate shipment / Incorrect entry / Cancelled before pickup"_s);
    Column{explanation, labelledField(reason_, u"سبب الحذف"_s, u"Deletion Reason"_s)}
        .spacing(AppSpace::s12)
        .attachTo(this);
}

// The order is cancel first, then delete.
QList<QWidget*> ShipmentDeleteDialog::actions() const { return {cancel_, delete_}; }

QCoro::Task<> ShipmentDeleteDialog::confirm() {
    // The text is trimmed first, so spaces do not count towards the minimum length. It lives in
    // the coroutine's frame, which keeps the reference taken by the change below valid while the
    // deletion is running.
    const QString reason = trimmedText(reason_);
    if (reason.size() < minimumReason) {
        AppSnackbars::error(this, trText(u"اكتب سبب الحذف"_s, u"Enter a clear deletion reason"_s));
        // Returning here leaves the dialog open with the typed text, so the user can add to it and
        // try again.
        co_return;
    }
    ShipmentController& controller = read(shipmentControllerProvider.notifier());
    // The opener reports how it ended.
    const ChangeOutcome<> change = co_await runChange(this, {.busy = delete_, .callerShowsFailure = true},
                                                      [&] { return controller.softDeleteShipment(shipment_, reason); });
    // This widget may have been destroyed while the request ran, so nothing of it may be used
    // before this test.
    if (change.isViewGone()) co_return;
    // Reached after a failed deletion as well: the outcome goes into the report, and the text
    // given here is the message for success.
    AppDialog::closeWith(
        this, ShipmentChangeReport::of(*change.outcome(), trText(u"تم حذف الشحنة من التشغيل"_s,
                                                                 u"Shipment removed from active operations"_s)));
}

// A plain function that returns the dialog's task, so the content is built at the call and not
// when the task is awaited. The shipment is copied into the content, which therefore does not
// depend on this function's parameters.
QCoro::Task<std::optional<ShipmentChangeReport>> showShipmentDeleteDialog(QWidget* context, Shipment shipment) {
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
