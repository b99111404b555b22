/*
 * Asks for the status a closed shipment goes back to, the reason and optional notes, and passes
 * them to a callback given by the caller. The list from reopenTargets() drives the drop-down: the
 * constructor adds a row for each status, retranslateUi() writes the labels and save() turns the
 * chosen row back into a status. showReopenShipmentDialog wraps the view in an AppDialog and waits
 * for it to close, without using its result.
 */
#include "features/shipment_management/presentation/dialogs/reopen_shipment_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/shipment_status_label.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/shipment_management/presentation/dialogs/dialog_fields.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QPlainTextEdit>
#include <utility>

namespace tarvo {

namespace {

// Compared with the trimmed reason, so spaces around it don't count.
constexpr int reopenMinimumReason = 4;

// The order matters: row i of the drop-down is entry i here, and the constructor picks its first
// choice by position. Moving an entry means changing the indexes there as well.
const QList<ShipmentStatus>& reopenTargets() {
    static const QList<ShipmentStatus> targets{ShipmentStatus::outForDelivery, ShipmentStatus::inWarehouse,
                                               ShipmentStatus::processing, ShipmentStatus::rescheduled};
    return targets;
}

}  // namespace

ReopenShipmentDialog::ReopenShipmentDialog(const Shipment& shipment, DetailsSubmit<ReopenChoice> submit,
                                           QWidget* parent)
    : View(parent),
      submit_(std::move(submit)),
      targets_(withKey(new QComboBox, u"reopen-target"_s)),
      reason_(bindText(multiLineField(u"reopen-reason"_s, 2), u"مثال: المندوب قفلها بالغلط والعميل لسه مستلمش"_s,
                       u"e.g. The courier closed it by mistake and the customer has not received it"_s)),
      notes_(multiLineField(u"reopen-notes"_s, 2)),
      cancel_(bindText(withKey(new AppButton(
                                   {}, [this] { dismissDialogOf(this); }, AppButtonVariant::tertiary),
                               u"reopen-cancel"_s),
                       u"إلغاء"_s, u"Cancel"_s)),
      save_(bindText(withKey(new AppButton(
                                 {}, [this] { launch(save(), "Reopening a shipment"); }, AppButtonVariant::primary),
                             u"reopen-save"_s),
                     u"تأكيد إعادة الفتح وعكس القيد"_s, u"Confirm Reopen & Reversal"_s)) {
    setObjectName(u"reopen-dialog"_s);
    // Rows start with empty labels and carry the status's database value as data; the call to
    // retranslateUi() below fills in the text, so it has to come after this loop.
    for (ShipmentStatus target : reopenTargets()) targets_->addItem(QString(), shipmentStatusDbValue(target));
    // A missing courier id and an empty one both count as no courier.
    const bool hasCourier = !shipment.courierId.value_or(QString()).isEmpty();
    // Index 0 is out for delivery, which suits a shipment that has a courier; index 1 is in the
    // warehouse.
    targets_->setCurrentIndex(hasCourier ? 0 : 1);
    notes_->setPlainText(shipment.adminNotes.value_or(QString()));
    retranslateUi();
    Column{labelledField(targets_, u"الحالة المستهدفة بعد إعادة الفتح"_s, u"Target Status After Reopening"_s),
           labelledField(reason_, u"سبب إعادة الفتح (إجباري)"_s, u"Reopen & Reversal Reason (Required)"_s),
           labelledField(notes_, u"ملاحظات إدارية إضافية"_s, u"Additional Admin Notes"_s)}
        .spacing(AppSpace::s12)
        .attachTo(this);
}

QList<QWidget*> ReopenShipmentDialog::actions() const { return {cancel_, save_}; }

// Changes only the text of existing rows, so the user's choice survives a change of language.
void ReopenShipmentDialog::retranslateUi() {
    for (int i = 0; i < targets_->count(); ++i) targets_->setItemText(i, ShipmentStatusLabel::forStatus(reopenTargets()[i]));
}

// Only the reason is mandatory. When it is too short, a snack explains why and the dialog stays
// open with the entries as they are.
QCoro::Task<> ReopenShipmentDialog::save() {
    const QString reason = trimmedText(reason_);
    if (reason.size() < reopenMinimumReason) {
        AppSnackbars::error(this, trText(u"اكتب سبب إعادة الفتح بوضوح (4 أحرف على الأقل)"_s,
                                         u"Enter a clear reopen reason (at least 4 characters)"_s));
        co_return;
    }
    const QString notes = trimmedText(notes_);
    // With no row chosen the index is -1, which is outside the list, so value() falls back to the
    // warehouse. Blank notes become an absent value and not an empty string.
    ReopenChoice choice{reopenTargets().value(targets_->currentIndex(), ShipmentStatus::inWarehouse), reason,
                        notes.isEmpty() ? std::nullopt : std::optional(notes)};
    // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
    QCoro::Task<> submitting =
        submitDetailsDialog(this, save_, [submit = submit_, choice](QWidget* dialog) { return submit(choice, dialog); });
    co_await std::move(submitting);
}

// As the task runs at once up to its co_await, `shipment` is needed only while the view is built;
// don't read it after the wait.
QCoro::Task<> showReopenShipmentDialog(QWidget* context, const Shipment& shipment, DetailsSubmit<ReopenChoice> submit) {
    auto* content = new ReopenShipmentDialog(shipment, std::move(submit));
    AppDialogParts parts;
    parts.title = trText(u"إعادة فتح الشحنة وإلغاء حسابها"_s, u"Reopen shipment and reverse its money"_s);
    parts.subtitle =
        trText(u"عهدة المندوب والعمولات وشيت المرتجعات هيتلغوا لوحدهم، طول ما الفلوس متصرفتش في فاتورة تاجر اتدفعت."_s,
               u"Courier cash custody, commissions, and return sheet entries will be reversed automatically unless "
               u"settled in a paid merchant invoice."_s);
    parts.content = content;
    parts.actions = content->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = glyphIcon(AppGlyph::arrowBack);
    co_await AppDialog::run<bool>(context, std::move(parts));
}

}  // namespace tarvo
