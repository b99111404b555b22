/*
 * Runs the steps a courier takes at a customer's door, as coroutines over the dashboard: they open
 * a dialog, wait for its answer, then show a snackbar, open a link or go on to another step. The
 * delivery and problem sheets can both hand over to the proof dialog, and a waybill scan leads to
 * a sheet whose actions start the other steps. The dashboard can be destroyed during a wait, so a
 * QPointer taken beforehand is tested before the dashboard is touched again. The problem sheet
 * gets its save, clock and contact log as hooks built here.
 */
#include "features/courier/presentation/outcomes/courier_outcome_steps.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/providers/app_timing_providers.h"
#include "core/providers/location_service_provider.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/phone_number.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "features/courier/presentation/outcomes/courier_fast_delivered_sheet.h"
#include "features/courier/presentation/outcomes/courier_outcome_texts.h"
#include "features/courier/presentation/outcomes/courier_problem_sheet.h"
#include "features/courier/presentation/outcomes/courier_proof_dialog.h"
#include "features/courier/presentation/outcomes/courier_quick_status.h"
#include "features/courier/presentation/outcomes/courier_waybill_scan.h"
#include "features/courier/presentation/outcomes/courier_whatsapp_sheet.h"
#include "features/courier/presentation/outcomes/courier_whatsapp_texts.h"
#include "features/courier/presentation/providers/courier_outcome_recording.h"
#include "features/courier/presentation/screens/courier_dashboard_screen.h"
#include "features/shipment/data/models/courier_delivery_record.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "framework/async/launch.h"
#include "framework/state/root_container.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>

namespace tarvo {

namespace {

QString courierOperationSavedText() { return trText(u"تم حفظ العملية بنجاح"_s, u"Operation saved successfully"_s); }

// The workspace's contact log for one shipment, and its logged call, as long as the workspace stands.
CourierContactHooks courierContactHooksOf(CourierDashboardScreen* dashboard, const Shipment& shipment) {
    // A hook may be called after the dashboard has gone; the QPointer is null by then, so the log
    // reads as empty and a call does nothing. The first hook needs just the id, while the second
    // keeps the whole shipment for its log entry and phone number.
    QPointer self(dashboard);
    return {[self, id = shipment.id]() -> std::optional<std::pair<QDateTime, QString>> {
                return self ? self->lastContact(id) : std::nullopt;
            },
            [self, shipment] {
                if (!self) return;
                // Logged before the link is opened, so the entry does not depend on whether the
                // platform can handle a tel: link.
                self->logCourierContact(shipment, u"phone"_s);
                self->launchUrl(QUrl(u"tel:"_s + normalizePhoneNumber(shipment.customerPhone)));
            }};
}

// The sheet's save: a failed attempt recorded with the position and the contact logged by then; the
// failure's message, or nothing when it was sent or queued.
QCoro::Task<std::optional<QString>> submitCourierProblem(ShipmentController& controller,
                                                         std::shared_ptr<CourierRecordPosition> position,
                                                         CourierContactHooks contact, Shipment shipment,
                                                         CourierProblemSubmission submission) {
    // Apart from the controller, the parameters are held by value, since this coroutine suspends
    // and the sheet that started it may be gone when it resumes. The controller is a reference and
    // must outlive the save.
    CourierDeliveryRecord record;
    record.status = submission.status;
    record.collectedAmount = submission.collectedAmount;
    record.notes = submission.notes;
    // Set even when the amount is 0, which it is unless the courier chose the shipping fee on a
    // shipment recorded as returned.
    record.collectionMethod = u"cash"_s;
    record.recipientName = QString();
    record.failureReason = submission.failureReason;
    record.photoBytes = submission.photoBytes;
    // The task passed after the record completes at once with no bytes; the photo travels in the
    // record itself. Its lambda captures nothing, so the task can be moved on without referring to
    // the closure. The position is waited for here, at save time, and a second try waits on the
    // same object.
    const ActionOutcome<> outcome = co_await recordCourierOutcome(
        controller, std::move(shipment), std::move(record),
        []() -> QCoro::Task<std::optional<QByteArray>> { co_return std::nullopt; }(), position->wait(),
        contact.lastContact);
    // Success is reported as no message. An error's text goes back to the sheet, which stays open
    // and shows it.
    if (outcome) co_return std::nullopt;
    co_return friendlyErrorMessage(outcome.error());
}

}  // namespace

QCoro::Task<void> showCourierFastDeliveredSheet(CourierDashboardScreen* dashboard, Shipment shipment) {
    QPointer self(dashboard);
    // The shipment is copied in rather than moved, because the adjust path below needs it again.
    const std::optional<CourierFastDeliveredResult> result = co_await showCourierFastDeliveredSheetOver(dashboard, shipment);
    if (!self || !result) co_return;
    if (*result == CourierFastDeliveredResult::recorded) {
        AppSnackbars::success(dashboard, trText(u"تم تسجيل التسليم الكامل بنجاح"_s, u"Full delivery recorded successfully"_s));
        co_return;
    }
    // The proof dialog reports its own success, so this path shows no snackbar of its own.
    co_await showCourierProofDialog(dashboard, shipment, ShipmentStatus::delivered,
                                    trText(u"إثبات التسليم"_s, u"Proof of Delivery"_s));
}

QCoro::Task<void> showCourierProofDialog(CourierDashboardScreen* dashboard, Shipment shipment, ShipmentStatus status,
                                         QString title, std::optional<QString> initialReason) {
    QPointer self(dashboard);
    const bool recorded = co_await showCourierProofDialogOver(dashboard, shipment, status, title, std::move(initialReason),
                                                              courierContactHooksOf(dashboard, shipment));
    // If the dashboard has gone by now, just the message is dropped; the record was already made.
    if (recorded && self) AppSnackbars::success(dashboard, courierOperationSavedText());
}

QCoro::Task<void> showCourierProblemSheet(CourierDashboardScreen* dashboard, Shipment shipment) {
    const QString notDeliveredTitle = courierNotDeliveredTitle();
    ProviderContainer& providers = rootContainer();
    // Asked for now, while the courier works in the sheet; only a save waits for it.
    auto position = std::make_shared<CourierRecordPosition>(*providers.read(locationServiceProvider),
                                                            providers.read(courierRecordPositionLimitProvider));
    // One pair of hooks serves the sheet's contact check, its call button and the save, so a call
    // logged from the sheet is seen by all three.
    const CourierContactHooks contact = courierContactHooksOf(dashboard, shipment);
    ShipmentController& controller = providers.read(shipmentControllerProvider.notifier());
    CourierProblemSheet::Hooks hooks;
    hooks.hasLoggedContact = [contact] { return contact.lastContact().has_value(); };
    hooks.onCallCustomer = contact.callConsignee;
    // The provider is read once but the clock is called at each use, so the sheet gets the current
    // day even if it stays open past midnight.
    hooks.today = [clock = providers.read(clockProvider)] { return clock().date(); };
    // A plain lambda that returns the task, not a coroutine itself: its captures are copied into
    // submitCourierProblem's parameters, so a running save does not depend on this closure staying
    // alive.
    hooks.onSubmit = [&controller, position, contact, shipment](CourierProblemSubmission submission) {
        return submitCourierProblem(controller, position, contact, shipment, std::move(submission));
    };
    QPointer self(dashboard);
    const std::optional<CourierProblemSheetResult> result =
        co_await showCourierProblemSheetOver(dashboard, shipment, courierProblemOptions(), std::move(hooks));
    if (!self || !result) co_return;
    if (result->action == CourierProblemSheetAction::saved) {
        AppSnackbars::success(dashboard, courierOperationSavedText());
        co_return;
    }
    // The full form starts afresh: nothing entered in the sheet goes with it.
    const std::optional<CourierQuickStatus> quick =
        result->option ? courierQuickStatusNamed(result->option->key) : std::nullopt;
    // An option comes back when the full form was opened from a chosen reason; its key gives the
    // quick status again, which sets the form's status and reason. From "Other reason" there is no
    // option, so the form opens as rescheduled with no reason filled in.
    if (quick)
        co_await showCourierProofDialog(dashboard, shipment, courierQuickStatusStatus(*quick),
                                        courierNotDeliveredTitle(), courierQuickStatusReason(*quick));
    else
        co_await showCourierProofDialog(dashboard, shipment, ShipmentStatus::rescheduled, notDeliveredTitle);
}

QCoro::Task<void> openCourierWhatsAppTemplates(CourierDashboardScreen* dashboard, Shipment shipment) {
    // Resolved before the sheet opens, so the link uses the country in force when the step began.
    const QString country = AppCurrency::resolveCountry().code;
    QPointer self(dashboard);
    const std::optional<QString> message = co_await showCourierWhatsAppTemplateSheet(dashboard, shipment);
    if (!self || !message) co_return;
    // The link is parsed as already percent-encoded, so escapes in the message text are not
    // escaped a second time.
    dashboard->launchUrl(QUrl::fromEncoded(courierWhatsAppLink(shipment.customerPhone, country, *message).toLatin1()));
}

QCoro::Task<void> scanCourierWaybill(CourierDashboardScreen* dashboard, QList<Shipment> shipments) {
    QPointer self(dashboard);
    const std::optional<QString> answer = co_await showCourierBarcodeScanner(dashboard);
    if (!self || !answer) co_return;
    // Spaces around the code would spoil the match: " 123 " is looked up, and quoted in the miss
    // message, as "123".
    const QString code = answer->trimmed();
    const std::optional<Shipment> found = findScannedShipment(shipments, code);
    if (!found) {
        AppSnackbars::error(dashboard, courierScanMissMessage(code));
        co_return;
    }
    // A copy for the actions below, which keep it by value because they run long after this point.
    const Shipment shipment = *found;
    // Contacts from the scanned sheet are not logged; the outcomes start over the workspace unawaited.
    CourierScannedSheetActions actions;
    actions.call = [self, shipment] {
        if (self) self->launchUrl(QUrl(u"tel:"_s + normalizePhoneNumber(shipment.customerPhone)));
    };
    actions.whatsApp = [self, shipment] {
        if (self) launch(openCourierWhatsAppTemplates(self, shipment), "Opening the WhatsApp templates");
    };
    actions.map = [self, shipment] {
        if (self) launch(self->openMap(shipment), "Opening the map");
    };
    actions.delivered = [self, shipment] {
        if (self) launch(showCourierFastDeliveredSheet(self, shipment), "Recording a delivery");
    };
    actions.partial = [self, shipment] {
        if (self)
            launch(showCourierProofDialog(self, shipment, ShipmentStatus::partialDelivered,
                                          trText(u"إثبات التسليم الجزئي"_s, u"Partial Delivery Proof"_s)),
                   "Recording a partial delivery");
    };
    actions.notDelivered = [self, shipment] {
        if (self) launch(showCourierProblemSheet(self, shipment), "Reporting a problem");
    };
    co_await showCourierScannedShipmentSheet(dashboard, shipment, std::move(actions));
}

}  // namespace tarvo
