/*
 * Wires the screen's row and bulk actions to the dialogs that change shipments, and brings the
 * screen up to date when a dialog ends. Handlers start a coroutine through launch: row dialogs end
 * in reportRowDialog, while bulk ones end in reportBulkDialog when they give a report and in
 * reloadWithoutSelection when they give a bool. The screen may be destroyed while a dialog is
 * awaited, so each coroutine takes a QPointer first and tests it before touching a member again.
 */
#include "core/localization/business_terms.h"
#include "core/presentation/shipment_slots.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment/presentation/providers/shipment_table_providers.h"
#include "features/shipment/presentation/providers/zone_providers.h"
#include "features/shipment_management/presentation/dialogs/assign_courier_dialog.h"
#include "features/shipment_management/presentation/dialogs/bulk_courier_dialogs.h"
#include "features/shipment_management/presentation/dialogs/bulk_delete_dialog.h"
#include "features/shipment_management/presentation/dialogs/bulk_status_dialog.h"
#include "features/shipment_management/presentation/dialogs/create_runsheet_dialog.h"
#include "features/shipment_management/presentation/dialogs/redistribute_dialog.h"
#include "features/shipment_management/presentation/dialogs/shipment_admin_edit_dialog.h"
#include "features/shipment_management/presentation/dialogs/shipment_change_report.h"
#include "features/shipment_management/presentation/dialogs/shipment_delete_dialog.h"
#include "features/shipment_management/presentation/dialogs/shipment_status_dialog.h"
#include "features/shipment_management/presentation/dialogs/shipping_discount_dialog.h"
#include "features/shipment_management/presentation/list/shipment_bulk_actions_bar.h"
#include "features/shipment_management/presentation/list/shipment_management_screen.h"
#include "features/shipment_management/presentation/list/shipment_row_actions.h"
#include "framework/async/launch.h"

#include <QtCore/QPointer>

namespace tarvo {

// Fills only the handlers that open a dialog; the table surface and the quick view both call it,
// so a row and the panel start the same actions. Seller mode is read here, so a change of mode
// reaches the handlers only at the next redraw.
void ShipmentManagementScreen::setRowDialogs(ShipmentRowHandlers& handlers) {
    handlers.status = [this](const Shipment& shipment) {
        launch(reportRowDialog(shipment.id, showShipmentStatusDialog(this, shipment)), "Changing a shipment status");
    };
    handlers.edit = [this](const Shipment& shipment) {
        launch(reportRowDialog(shipment.id, showShipmentAdminEditDialog(this, shipment, zonesProvider)),
               "Editing a shipment");
    };
    handlers.discount = [this](const Shipment& shipment) {
        launch(reportRowDialog(shipment.id, showShippingDiscountDialog(this, shipment)), "Discounting a shipping fee");
    };
    handlers.remove = [this](const Shipment& shipment) {
        launch(reportRowDialog(shipment.id, showShipmentDeleteDialog(this, shipment)), "Deleting a shipment");
    };
    // In seller mode shipments go to an outside carrier, which the courier picker does not offer.
    if (BusinessTerms::isSeller())
        handlers.courier = [this](const Shipment& shipment) {
            // A single row takes the same path as the bulk handover, so a successful one also
            // empties the selection, even if this row was not part of it.
            launch(handOverToCarrier({shipment.id}), "Handing a shipment to a carrier");
        };
    else
        handlers.courier = [this](const Shipment& shipment) {
            launch(reportRowDialog(shipment.id, showAssignCourierDialog(this, shipment)), "Assigning a courier");
        };
}

// The id is taken by value because the coroutine outlives the handler's call, and the row that
// supplied the reference may be rebuilt meanwhile.
QCoro::Task<> ShipmentManagementScreen::reportRowDialog(QString shipmentId,
                                                        QCoro::Task<std::optional<ShipmentChangeReport>> dialog) {
    QPointer self(this);
    const std::optional<ShipmentChangeReport> report = co_await std::move(dialog);
    if (!self) co_return;
    // Runs without a report too, so an open quick view is read again however the dialog ended.
    refreshQuickViewSources(shipmentId);
    if (report) showOperationResult(*report);
}

// With no quick view open, the empty optional differs from any id and nothing is invalidated.
void ShipmentManagementScreen::refreshQuickViewSources(const QString& shipmentId) {
    if (quickViewId_ != shipmentId) return;
    container().invalidate(shipmentDetailTimelineProvider(shipmentId));
    container().invalidate(shipmentDetailProvider(shipmentId));
}

// The dialogs read the selection when a button is pressed, not when the bar is built. Without the
// staff role the callbacks below stay empty.
void ShipmentManagementScreen::setBulkDialogs(ShipmentBulkActions& actions) {
    if (!roles_.staff) return;
    // Seller mode is read when the bar is built: shipments then go to outside carriers, not runsheets.
    const bool seller = BusinessTerms::isSeller();
    if (seller)
        actions.assign = [this] {
            QStringList ids;
            for (const Shipment& shipment : selectedShipments()) ids << shipment.id;
            launch(handOverToCarrier(ids), "Handing the selection to a carrier");
        };
    else {
        actions.assign = [this] {
            launch(reportBulkDialog(showBulkCourierDialog(this, selectedShipments()), true),
                   "Assigning a courier to the selection");
        };
        actions.reassign = [this] {
            launch(reportBulkDialog(showTransferCourierDialog(this, selectedShipments()), true),
                   "Moving the selection to another courier");
        };
        actions.createRunsheet = [this] {
            launch(reportBulkDialog(showCreateRunsheetDialog(this, selectedShipments()), false),
                   "Making a runsheet of the selection");
        };
    }
    actions.status = [this] {
        launch(reportBulkDialog(showBulkStatusDialog(this, selectedShipments()), false),
               "Changing the status of the selection");
    };
    // Deleting needs both groups: the staff test above has already returned for others.
    if (roles_.manager)
        actions.remove = [this] {
            launch(reportBulkDialog(showBulkDeleteDialog(this, selectedShipments()), false),
                   "Deleting the selection");
        };
}

// A dialog without a report leaves the selection and the table alone. After a failed report the
// rows stay selected, unless clearOnFailure is set, as the two courier dialogs do: a failed status
// change on 12 rows keeps the 12, a failed assignment drops them.
QCoro::Task<> ShipmentManagementScreen::reportBulkDialog(QCoro::Task<std::optional<ShipmentChangeReport>> dialog,
                                                         bool clearOnFailure) {
    QPointer self(this);
    const std::optional<ShipmentChangeReport> report = co_await std::move(dialog);
    if (!self || !report) co_return;
    if (!report->failed || clearOnFailure) clearSelection();
    showOperationResult(*report);
}

QCoro::Task<> ShipmentManagementScreen::redistributeSelected() {
    QPointer self(this);
    const bool moved = co_await showRedistributeDialog(this, selectedShipments());
    if (self && moved) reloadWithoutSelection();
}

QCoro::Task<> ShipmentManagementScreen::handOverToCarrier(QStringList shipmentIds) {
    if (shipmentIds.isEmpty()) co_return;
    QPointer self(this);
    QCoro::Task<bool> handOver = handShipmentsToCarrier(this, container(), std::move(shipmentIds));
    const bool handed = co_await std::move(handOver);
    if (self && handed) reloadWithoutSelection();
}

// The selection is emptied by hand because onTableChanged does so only when the query or paging
// changes, and a reload at the same position changes neither.
void ShipmentManagementScreen::reloadWithoutSelection() {
    selectedIds_.clear();
    read(shipmentTableControllerProvider.notifier()).refresh();
    showState();
}

// The table is read again after a failed report as well as after a successful one; only the
// message differs.
void ShipmentManagementScreen::showOperationResult(const ShipmentChangeReport& report) {
    read(shipmentTableControllerProvider.notifier()).refresh();
    if (report.failed)
        AppSnackbars::error(this, report.message);
    else
        AppSnackbars::success(this, report.message);
}

}  // namespace tarvo
