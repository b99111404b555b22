/*
 * Each courier step here shows the same information snackbar over the given widget and then ends.
 * The shipments, status and title are not used, so those parameters have no names.
 */
#include "features/shipment/presentation/courier/courier_outcome_steps.h"

#include "core/localization/app_localization_context.h"
#include "core/widgets/dialogs/app_snackbars.h"

namespace tarvo {

namespace {

QCoro::Task<void> notAvailableYet(QWidget* context) {
    AppSnackbars::info(context, trText(u"الخطوة دي لسه مش متاحة على الجهاز ده"_s, u"This step is not available on this device yet"_s));
    // Makes the function a coroutine, so it can return a task; nothing is awaited, so callers do
    // not wait.
    co_return;
}

}  // namespace

QCoro::Task<void> showCourierFastDeliveredSheet(QWidget* context, Shipment) { return notAvailableYet(context); }

QCoro::Task<void> showCourierProofDialog(QWidget* context, Shipment, ShipmentStatus, QString) {
    return notAvailableYet(context);
}

QCoro::Task<void> showCourierProblemSheet(QWidget* context, Shipment) { return notAvailableYet(context); }

QCoro::Task<void> openCourierWhatsAppTemplates(QWidget* context, Shipment) { return notAvailableYet(context); }

QCoro::Task<void> scanCourierWaybill(QWidget* context, QList<Shipment>) { return notAvailableYet(context); }

}  // namespace tarvo
