/*
 * Lets the courier record a delivery with the full amount collected in one step. Confirming builds
 * a delivery record from the shipment, hands it to the shipment controller and closes the dialog
 * with "recorded" if that succeeds; after a failure the sheet does not close itself. The other
 * button closes with "adjust" and records nothing, leaving the next step to the caller. The
 * saving_ flag ties the two together: while it is set, confirming again has no effect and
 * adjusting is disabled.
 */
#include "features/courier/presentation/outcomes/courier_fast_delivered_sheet.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/presentation/day/courier_view_parts.h"
#include "features/courier/presentation/outcomes/courier_proof_dialog.h"
#include "features/shipment/data/models/courier_delivery_record.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {
constexpr int fastButtonHeight = 56;
}  // namespace

CourierFastDeliveredSheet::CourierFastDeliveredSheet(Shipment shipment, QWidget* parent)
    : ConsumerView(parent), shipment_(std::move(shipment)) {
    setObjectName(u"courier-fast-delivered"_s);
    auto* full = courierText(u"courier-fast-full-collection"_s, [] {
        return TarvoFonts::Options{.color = AppPalette::emerald500, .fontSize = 20, .fontWeight = 900};
    }, 2);
    // The amount comes from the same shipment_ field that confirm later copies into the record, so
    // the courier confirms the figure shown here.
    full->setText(trText(u"تحصيل كامل: "_s, u"Full collection: "_s) + AppCurrencyBuildContext().formatMoney(shipment_.amountToCollect));
    auto* box = courierTintedBox(Row{courierIcon(u"payments"_s, 24, [] { return AppPalette::emerald500; }), Flex{1, full}}
                                     .spacing(AppSpace::s10)
                                     .build(),
                                 AppPalette::emerald500, 0.10, 0.22, AppRadius::rMedium, QMargins(14, 12, 14, 12));
    // The label is a function that reads saving_, so evaluating it again during a save still gives
    // the saving text.
    confirm_ = courierFilledButton(u"courier-fast-confirm"_s, [this] {
        return saving_ ? trText(u"جاري الحفظ..."_s, u"Saving..."_s) : trText(u"تأكيد التسليم الكامل"_s, u"Confirm Full Delivery"_s);
    }, u"check_circle"_s, AppPalette::emerald500, fastButtonHeight, 16, [this] { launch(confirm(), "Recording a full delivery"); });
    adjust_ = courierOutlinedButton(u"courier-fast-adjust"_s,
                                    [] { return trText(u"تعديل المبلغ أو إضافة إثبات"_s, u"Adjust Amount or Add Proof"_s); },
                                    u"edit"_s, std::nullopt, 48, 14,
                                    [this] { AppDialog::closeWith(this, CourierFastDeliveredResult::adjust); });
    Column{courierProofShipmentHeader(shipment_), box, confirm_, adjust_}.spacing(AppSpace::s12).attachTo(this);
}

// Called by runChange through the callback that confirm passes. The flag is set first so that the
// bound label agrees with the text set here; changing the flag does not refresh the button by
// itself.
void CourierFastDeliveredSheet::setSaving(bool saving) {
    saving_ = saving;
    confirm_->setText(saving ? trText(u"جاري الحفظ..."_s, u"Saving..."_s)
                             : trText(u"تأكيد التسليم الكامل"_s, u"Confirm Full Delivery"_s));
    confirm_->setLoading(saving);
    // Prevents the sheet from closing as "adjust" while the full delivery is still being recorded.
    adjust_->setEnabled(!saving);
}

QCoro::Task<void> CourierFastDeliveredSheet::confirm() {
    // Stops a second press from recording the delivery twice; the flag is set through the setBusy
    // callback below.
    if (saving_) co_return;
    CourierDeliveryRecord record;
    record.notes = trText(u"تسليم كامل سريع من تطبيق المندوب"_s, u"Zazudiz full delivery recorded via courier app"_s);
    record.status = ShipmentStatus::delivered;
    record.collectedAmount = shipment_.amountToCollect;
    ShipmentController& controller = read(shipmentControllerProvider.notifier());
    // The change captures the record and controller by reference, which holds because both live in
    // this coroutine until the wait ends.
    const ChangeOutcome<> change = co_await runChange(this, {.setBusy = [this](bool busy) { setSaving(busy); }},
                                                      [&] { return controller.recordCourierDelivery(shipment_, record); });
    if (change.succeeded()) AppDialog::closeWith(this, CourierFastDeliveredResult::recorded);
}

// The value is the one given to closeWith by either button, so the result type here must match the
// type they pass.
QCoro::Task<std::optional<CourierFastDeliveredResult>> showCourierFastDeliveredSheetOver(QWidget* context, Shipment shipment) {
    AppDialogParts parts;
    parts.content = new CourierFastDeliveredSheet(std::move(shipment));
    co_return co_await AppDialog::run<CourierFastDeliveredResult>(context, std::move(parts));
}

}  // namespace tarvo
