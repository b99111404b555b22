/*
 * Changes the status of one shipment, offering the legal targets of its current one. choose keeps
 * target_ and the visible fields in step: the reason box for a loss or damage, the date button for
 * a reschedule. save reads target_ to decide which checks apply and which text is sent, then
 * closes the dialog with a report. The target list, the note, the date and their helpers come from
 * StatusChangeDialog.
 */
#include "features/shipment_management/presentation/dialogs/shipment_status_dialog.h"

#include "core/localization/app_locale_registry.h"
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
#include "core/widgets/status/shipment_status_badge.h"
#include "features/shipment/data/models/shipment_transition_rules.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "features/shipment_management/presentation/dialogs/dialog_fields.h"
#include "features/shipment_management/presentation/dialogs/reschedule_date_button.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int statusDialogArrowSize = 18;  // the arrow between the two badges
// Counted after trimming, so "  abc  " has 3 characters and is refused, while "lost" has 4 and
// passes.
constexpr int minimumDeclarationReason = 4;

// Decides in two places: whether choose shows the reason box, and whether save demands a reason.
// Both must agree, or a required field would be hidden.
bool isDeclaration(ShipmentStatus status) {
    return status == ShipmentStatus::lost || status == ShipmentStatus::damaged;
}

}  // namespace

// Base classes are initialized before members, so legalTargets reads shipment.status before the
// shipment is moved into shipment_. The target starts as the current status, which save takes to
// mean that nothing was chosen.
ShipmentStatusDialog::ShipmentStatusDialog(Shipment shipment, std::function<QDate()> today, QWidget* parent)
    : StatusChangeDialog(u"status-dialog"_s, ShipmentTransitionRules::legalTargets(shipment.status), std::move(today),
                         parent),
      shipment_(std::move(shipment)),
      target_(shipment_.status),
      targetBadgeRoom_(new QWidget),
      reason_(multiLineField(u"status-dialog-reason"_s, 2)),
      reasonBox_(labelledField(reason_, u"سبب الإعلان (إجباري)"_s, u"Declaration Reason (Required)"_s)),
      save_(
          bindText(withKey(new AppButton(
                               {}, [this] { launch(save(), "Changing a shipment status"); }, AppButtonVariant::primary),
                           u"status-dialog-save"_s),
                   u"حفظ"_s, u"Save"_s)) {
    setObjectName(u"status-dialog"_s);
    // An index without a status keeps the target as it was.
    connect(targetBox_, &QComboBox::activated, this, [this](int index) { choose(targetAt(index).value_or(target_)); });
    auto* arrow = new QLabel;
    arrow->setPixmap(
        glyphIcon(AppGlyph::arrowBack, AppLocaleRegistry::isEn()).pixmap(statusDialogArrowSize, statusDialogArrowSize));
    // The empty row gives the room its layout. choose works on that layout and would get a null
    // pointer without it.
    Row{}.attachTo(targetBadgeRoom_);
    Column{
        Row{new ShipmentStatusBadge(shipment_.status, true), arrow, targetBadgeRoom_, Stretch{}}.spacing(AppSpace::s8),
        labelledField(targetBox_, u"الحالة"_s, u"Status"_s),
        labelledField(note_, u"ملاحظة التشغيل"_s, u"Operational Note"_s), reasonBox_, date_}
        .spacing(AppSpace::s12)
        .attachTo(this);
    // Runs once the widgets exist, to show the first badge and set which optional fields are
    // visible.
    choose(target_);
}

QList<QWidget*> ShipmentStatusDialog::actions() const { return {cancel_, save_}; }

void ShipmentStatusDialog::choose(ShipmentStatus target) {
    target_ = target;
    QLayout* room = targetBadgeRoom_->layout();
    // takeAt hands the item over to the caller, and deleting a layout item does not delete its
    // widget, so both are deleted. The loop ends when takeAt returns null, which leaves room for
    // exactly one new badge.
    while (QLayoutItem* item = room->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    room->addWidget(withKey(new ShipmentStatusBadge(target_, true), u"status-dialog-target-badge"_s));
    reasonBox_->setVisible(isDeclaration(target_));
    date_->setVisible(target_ == ShipmentStatus::rescheduled);
}

QCoro::Task<> ShipmentStatusDialog::save() {
    // Comparing with the stored status also covers a user who picked another target and then went
    // back.
    if (target_ == shipment_.status) {
        dismissDialogOf(this);
        co_return;
    }
    const bool declaration = isDeclaration(target_);
    if (declaration && trimmedText(reason_).size() < minimumDeclarationReason) {
        AppSnackbars::error(
            this, trText(u"اكتب السبب (4 حروف على الأقل)"_s, u"Enter a clear reason (at least 4 characters)"_s));
        co_return;
    }
    // A target that still lacks its required date stops here with the dialog open.
    if (!hasDateFor(target_)) co_return;
    // One note is sent, and for a declaration it is the reason: with the note "called twice" and
    // the reason "fell in water", a damaged shipment gets "fell in water".
    const std::optional<QString> note = noteOf(declaration ? trimmedText(reason_) : trimmedText(note_));
    const std::optional<QDateTime> date = dateFor(target_);
    ShipmentController& controller = read(shipmentControllerProvider.notifier());
    // The opener reports how it ended.
    const ChangeOutcome<> change = co_await runChange(this, {.busy = save_, .callerShowsFailure = true}, [&] {
        return controller.updateStatus(shipment_.id, target_, note, date);
    });
    // Without a view there is nothing to close, and the outcome below must not be read.
    if (change.isViewGone()) co_return;
    AppDialog::closeWith(this, ShipmentChangeReport::of(
                                   *change.outcome(), trText(u"تم تحديث حالة الشحنة"_s, u"Shipment status updated"_s)));
}

QCoro::Task<std::optional<ShipmentChangeReport>> showShipmentStatusDialog(QWidget* context, Shipment shipment) {
    auto* content = new ShipmentStatusDialog(shipment);
    AppDialogParts parts;
    parts.title = trText(u"تحديث حالة الشحنة"_s, u"Update Shipment Status"_s);
    parts.subtitle = shipment.trackingNumber;
    parts.content = content;
    parts.actions = content->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = glyphIcon(AppGlyph::refresh);
    // Awaiting inside this coroutine keeps its by-value shipment and the moved parts in its frame
    // until the dialog ends.
    co_return co_await AppDialog::run<ShipmentChangeReport>(context, std::move(parts));
}

}  // namespace tarvo
