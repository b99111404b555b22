/*
 * Lets the user pick a company or branch scope for one person, add an optional reason and save it.
 * The combo box writes each pick into scope_, and save() checks that value locally, sends it
 * through the mutation controller and closes the dialog with true. A refusal or failure is written
 * to the shared error line instead, and the dialog stays open. show() wraps the form and its two
 * buttons in an AppDialog and waits for the result.
 */
#include "features/branches/presentation/staff/staff_scope_classify_dialog.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/icons/material_icon.h"
#include "features/branches/data/models/staff_scope_triage.h"
#include "features/branches/presentation/providers/branch_mutation_controller.h"
#include "features/branches/presentation/staff/staff_scope_texts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int scopeReasonLines = 2;
constexpr int errorTextSize = 12;

}  // namespace

// The scope is worked out from the member entry_, not from the parameter, which has been moved
// from by then. This relies on entry_ being declared before scope_ in the class, so keep that
// order.
StaffScopeClassifyDialog::StaffScopeClassifyDialog(StaffScopeReportEntry entry, QWidget* parent)
    : ConsumerView(parent),
      entry_(std::move(entry)),
      scope_(initialTriageScope(entry_)),
      scopeChoice_(withKey(new QComboBox, u"staff-scope-choice"_s)),
      reason_(multiLineField(u"staff-scope-reason"_s, scopeReasonLines)),
      error_(fieldErrorLine(u"staff-scope-error"_s)),
      cancel_(withKey(new AppButton(
                          u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                      u"staff-scope-cancel"_s)),
      save_(withKey(
          new AppButton(
              u"حفظ التصنيف"_s, [this] { launch(save(), "Classifying a staff scope"); }, AppButtonVariant::primary),
          u"staff-scope-save"_s)) {
    setObjectName(u"staff-scope-dialog"_s);
    const bool hasBranch = staffScopeEntryHasBranch(entry_);
    scopeChoice_->addItem(u"شركة (مقر رئيسي)"_s, u"company"_s);
    scopeChoice_->addItem(staffScopeBranchChoice(hasBranch), u"branch"_s);
    // The branch choice, second in the box and so item 1, stays visible but cannot be picked
    // without a branch. Should the model be of another type, the item stays enabled and the check
    // in save() is what stops it.
    if (!hasBranch)
        if (auto* items = qobject_cast<QStandardItemModel*>(scopeChoice_->model())) items->item(1)->setEnabled(false);
    // Selected before the signal is connected, so setting up the box does not run the handler;
    // scope_ already holds this value.
    scopeChoice_->setCurrentIndex(scopeChoice_->findData(scope_));
    connect(scopeChoice_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1, when nothing is selected, has no data and gives an empty string, which
        // falls back to company. An error shown for the former choice is cleared because it no
        // longer applies.
        const QString chosen = scopeChoice_->itemData(index).toString();
        scope_ = chosen.isEmpty() ? u"company"_s : chosen;
        showFieldError(error_, QString());
    });
    QFont small = error_->font();
    small.setPixelSize(errorTextSize);
    error_->setFont(small);
    Column{labelledField(scopeChoice_, u"النطاق"_s, u"النطاق"_s),
           labelledField(reason_, u"سبب التصنيف (اختياري)"_s, u"سبب التصنيف (اختياري)"_s), error_}
        .spacing(AppSpace::s12)
        .attachTo(this);
}

QList<QWidget*> StaffScopeClassifyDialog::actions() const { return {cancel_, save_}; }

// Switches both ways: the button is disabled with a progress text while the request runs, which
// blocks a second press, and gets its first label back afterwards.
void StaffScopeClassifyDialog::setSaving(bool saving) {
    save_->setText(saving ? u"جاري الحفظ..."_s : u"حفظ التصنيف"_s);
    save_->setEnabled(!saving);
}

QCoro::Task<> StaffScopeClassifyDialog::save() {
    // Checked before the controller is touched, so a refused scope costs no request and the save
    // button never turns busy.
    if (const std::optional<QString> refusal = staffScopeSaveRefusal(entry_, scope_)) {
        showFieldError(error_, *refusal);
        co_return;
    }
    showFieldError(error_, QString());
    const QString reason = trimmedText(reason_);
    BranchMutationController& controller = read(branchMutationControllerProvider.notifier());
    // The change lambda captures by reference. That holds across the wait because reason and
    // controller live in the coroutine frame until save() ends.
    const ChangeOutcome<> change = co_await runChange(
        this, {.busy = save_, .setBusy = [this](bool saving) { setSaving(saving); }, .callerShowsFailure = true}, [&] {
            // A reason of blanks only is trimmed to an empty string and passed on as no reason at
            // all.
            return controller.classifyScope(entry_.profileId, reason.isEmpty() ? std::nullopt : std::optional(reason),
                                            scope_);
        });
    // Failure and success are tested separately, so an outcome that is neither leaves the dialog
    // open and unchanged.
    if (change.failed()) showFieldError(error_, friendlyErrorMessage(change.error()));
    if (change.succeeded()) AppDialog::closeWith(this, true);
}

QCoro::Task<> StaffScopeClassifyDialog::show(QWidget* context, StaffScopeReportEntry entry) {
    // Read, like the title below, before entry is moved into the form.
    const bool hasBranch = staffScopeEntryHasBranch(entry);
    AppDialogParts parts;
    parts.title = staffScopeDialogTitle(entry);
    parts.subtitle = staffScopeDialogSubtitle(hasBranch);
    parts.size = AppDialogSize::sm;
    parts.scrollable = false;
    parts.headerIcon = materialIcon(u"tune"_s, [] { return AppPalette::white; });
    auto* form = new StaffScopeClassifyDialog(std::move(entry));
    parts.content = form;
    parts.actions = form->actions();
    // The context widget may be destroyed while the dialog is open. The guard turns null then, and
    // the snackbar is skipped.
    QPointer guard(context);
    const std::optional<bool> saved = co_await AppDialog::run<bool>(context, std::move(parts));
    if (saved && guard) AppSnackbars::success(context, u"تم حفظ التصنيف"_s);
}

}  // namespace tarvo
