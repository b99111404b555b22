/*
 * Asks for what a move to one fixed status needs and passes it to the submit function. The target
 * decides at construction which fields exist: reason_ and date_ stay null when they do not apply,
 * and save() reads its rules from those pointers instead of checking the target again.
 * showStatusTransitionDialog() names the target in the title, runs the dialog and awaits its end.
 */
#include "features/shipment_management/presentation/dialogs/status_transition_dialog.h"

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
#include "features/shipment_management/presentation/dialogs/reschedule_date_button.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QPlainTextEdit>
#include <utility>

namespace tarvo {

namespace {

// Compared with the trimmed length; the error text in save() spells out the same 4 and has to
// change with it.
constexpr int transitionMinimumReason = 4;

// These two targets get the required reason field.
bool isDeclaredLoss(ShipmentStatus status) {
    return status == ShipmentStatus::lost || status == ShipmentStatus::damaged;
}

}  // namespace

// At most one of reason_ and date_ is created, as no target is both a declared loss and
// rescheduled. Any use of either pointer needs a null check first. `today` is consumed only when
// the date button is made.
StatusTransitionDialog::StatusTransitionDialog(ShipmentStatus target, DetailsSubmit<StatusTransitionChoice> submit,
                                               std::function<QDate()> today, QWidget* parent)
    : View(parent),
      target_(target),
      submit_(std::move(submit)),
      note_(multiLineField(u"transition-note"_s, 2)),
      reason_(isDeclaredLoss(target) ? multiLineField(u"transition-reason"_s, 2) : nullptr),
      date_(target == ShipmentStatus::rescheduled ? new RescheduleDateButton(std::move(today), RescheduleDateButton::dayPattern) : nullptr),
      cancel_(bindText(withKey(new AppButton(
                                   {}, [this] { dismissDialogOf(this); }, AppButtonVariant::tertiary),
                               u"transition-cancel"_s),
                       u"إلغاء"_s, u"Cancel"_s)),
      save_(bindText(withKey(new AppButton(
                                 {}, [this] { launch(save(), "Changing a shipment status"); },
                                 AppButtonVariant::primary),
                             u"transition-save"_s),
                     u"حفظ"_s, u"Save"_s)) {
    setObjectName(u"transition-dialog"_s);
    // The rows are gathered in a vector because their number depends on the target: two for a
    // loss, damage or reschedule, otherwise the note alone.
    std::vector<LayoutItem> fields;
    fields.emplace_back(labelledField(note_, u"ملاحظة تشغيلية"_s, u"Operational Note"_s));
    if (reason_)
        fields.emplace_back(labelledField(reason_, u"سبب الإعلان (إجباري)"_s, u"Declaration Reason (Required)"_s));
    if (date_) fields.emplace_back(date_);
    Column{std::move(fields)}.spacing(AppSpace::s12).attachTo(this);
}

QList<QWidget*> StatusTransitionDialog::actions() const { return {cancel_, save_}; }

// A failed check shows its message and returns with the dialog still open; nothing has been
// submitted by then.
QCoro::Task<> StatusTransitionDialog::save() {
    const bool declaration = reason_ != nullptr;
    // `declaration` must be tested first, since reason_ is null for other targets. A reason of "
    // wet " trims to 3 characters and is refused, while "burnt" passes with 5.
    if (declaration && trimmedText(reason_).size() < transitionMinimumReason) {
        AppSnackbars::error(
            this, trText(u"اكتب السبب (4 حروف على الأقل)"_s, u"Enter a clear reason (at least 4 characters)"_s));
        co_return;
    }
    const bool rescheduling = date_ != nullptr;
    // The same order protects date_, which exists only for a reschedule.
    if (rescheduling && !date_->picked()) {
        AppSnackbars::error(this, trText(u"حدد موعد إعادة الجدولة"_s, u"Select a rescheduled date"_s));
        co_return;
    }
    // The choice has a single text slot. For a loss or damage the reason fills it, and whatever
    // was typed in note_ is not sent.
    const QString note = declaration ? trimmedText(reason_) : trimmedText(note_);
    // An empty note becomes none rather than an empty string. It can only be empty for targets
    // without a declaration, as the length check has already stopped the others.
    StatusTransitionChoice choice{note.isEmpty() ? std::nullopt : std::optional(note),
                                  rescheduling ? date_->picked() : std::nullopt};
    // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
    QCoro::Task<> submitting =
        submitDetailsDialog(this, save_, [submit = submit_, choice](QWidget* dialog) { return submit(choice, dialog); });
    co_await std::move(submitting);
}

// Leaves `today` at its default, the system's current date. The bool the dialog yields is
// discarded, because the change itself is reported through `submit`.
QCoro::Task<> showStatusTransitionDialog(QWidget* context, ShipmentStatus target,
                                         DetailsSubmit<StatusTransitionChoice> submit) {
    auto* content = new StatusTransitionDialog(target, std::move(submit));
    AppDialogParts parts;
    parts.title = trText(u"تحويل الحالة إلى"_s, u"Change Status to"_s) + u" \""_s +
                  ShipmentStatusLabel::forStatus(target) + u'"';
    parts.subtitle = trText(u"لو حد غير الحالة قبلك، التغيير ده هيترفض."_s,
                            u"If someone changed the status before you, this change will be rejected."_s);
    parts.content = content;
    parts.actions = content->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = glyphIcon(AppGlyph::refresh);
    co_await AppDialog::run<bool>(context, std::move(parts));
}

}  // namespace tarvo
