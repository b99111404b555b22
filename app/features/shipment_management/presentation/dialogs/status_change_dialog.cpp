/*
 * Supplies the target list, note, date button and Cancel that status change dialogs share, without
 * laying them out or sending anything. A subclass reads the chosen row with targetAt(), asks
 * hasDateFor() whether the change may go ahead, and then builds its request from dateFor() and
 * noteOf().
 */
#include "features/shipment_management/presentation/dialogs/status_change_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/shipment_status_label.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "features/shipment_management/presentation/dialogs/dialog_fields.h"
#include "features/shipment_management/presentation/dialogs/reschedule_date_button.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

// The loop reads targets_, since the parameter has already been moved from. Each row stores the
// status's database value, from which the status is recovered later.
StatusChangeDialog::StatusChangeDialog(const QString& keyPrefix, QList<ShipmentStatus> targets,
                                       std::function<QDate()> today, QWidget* parent)
    : ConsumerView(parent),
      targets_(std::move(targets)),
      targetBox_(withKey(new QComboBox, keyPrefix + u"-target"_s)),
      note_(multiLineField(keyPrefix + u"-note"_s, 2)),
      date_(new RescheduleDateButton(std::move(today))),
      cancel_(bindText(withKey(new AppButton(
                                   {}, [this] { dismissDialogOf(this); }, AppButtonVariant::tertiary),
                               keyPrefix + u"-cancel"_s),
                       u"إلغاء"_s, u"Cancel"_s)) {
    for (ShipmentStatus status : targets_)
        targetBox_->addItem(ShipmentStatusLabel::forStatus(status), shipmentStatusDbValue(status));
    // Qt selects the first row added to an empty list; -1 undoes that, so the user has to pick a
    // target.
    targetBox_->setCurrentIndex(-1);
}

// Only the texts change; the row data and the current choice stay as they are.
void StatusChangeDialog::retranslateUi() {
    for (int i = 0; i < targetBox_->count(); ++i)
        targetBox_->setItemText(
            i, ShipmentStatusLabel::forStatus(parseShipmentStatus(targetBox_->itemData(i).toString())));
}

std::optional<ShipmentStatus> StatusChangeDialog::targetAt(int index) const {
    return tryParseShipmentStatus(targetBox_->itemData(index).toString());
}

// Call this before dateFor(), which returns none without a message when a rescheduled delivery has
// no date.
bool StatusChangeDialog::hasDateFor(ShipmentStatus target) {
    if (target != ShipmentStatus::rescheduled || date_->picked()) return true;
    AppSnackbars::error(this, trText(u"حدد موعد إعادة الجدولة"_s, u"Select a rescheduled date"_s));
    return false;
}

std::optional<QDateTime> StatusChangeDialog::dateFor(ShipmentStatus target) const {
    return target == ShipmentStatus::rescheduled ? date_->picked() : std::nullopt;
}

// Blanks count as text here, so trimming is up to the caller.
std::optional<QString> StatusChangeDialog::noteOf(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

}  // namespace tarvo
