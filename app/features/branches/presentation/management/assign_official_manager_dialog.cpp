/*
 * Lets the user pick a candidate manager for a branch, with an optional reason, and appoints them
 * through the mutation controller. show() opens the form in a dialog and awaits its result;
 * inside, the loaded candidates fill the box, the picked id is kept in chosen_, and submit() sends
 * it and closes the dialog with true. The chosen id and the saving flag together decide whether
 * the confirm button is enabled, so a change to either has to be followed by refreshButtons().
 */
#include "features/branches/presentation/management/assign_official_manager_dialog.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/management/branch_management_texts.h"
#include "features/branches/presentation/management/management_dialog_parts.h"
#include "features/branches/presentation/providers/branch_mutation_controller.h"
#include "features/branches/presentation/providers/branch_mutation_providers.h"
#include "features/branches/presentation/providers/hub_providers.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int candidatesLoadingHeight = 80;

}  // namespace

AssignOfficialManagerDialog::AssignOfficialManagerDialog(Hub hub, std::optional<QString> userCompanyId, QWidget* parent)
    : ConsumerView(parent),
      hub_(std::move(hub)),
      userCompanyId_(std::move(userCompanyId)),
      choices_(managementChoices(u"assign-manager-choices"_s, u"المدير المرشح"_s)),
      reason_(managementReasonField(u"assign-manager-reason"_s, u"سبب التعيين (اختياري)"_s)),
      error_(managementErrorText(u"assign-manager-error"_s)),
      cancel_(withKey(new AppButton(u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                      u"assign-manager-cancel"_s)),
      confirm_(withKey(new AppButton(u"تعيين"_s, [this] { launch(submit(), "Appointing an official manager"); },
                                     AppButtonVariant::primary),
                       u"assign-manager-confirm"_s)) {
    setObjectName(u"assign-manager-dialog"_s);
    connect(choices_, &QComboBox::currentIndexChanged, this, [this](int index) {
        chosen_ = index < 0 ? std::nullopt : std::optional<QString>(choices_->itemData(index).toString());
        // The message of a failed attempt belongs to the earlier pick, so a new pick clears it.
        showManagementError(error_, QString());
        refreshButtons();
    });
    QWidget* fields = Column{managementLabelled(u"المدير المرشح"_s, choices_), reason_, error_}
                          .spacing(AppSpace::s12)
                          .build();
    ThemedText* failure = styledText(u"assign-manager-candidates-error"_s, QString(),
                                     [] { return AppType::secondary().withColor(AppPalette::red500); }, 4);
    auto* candidates = withKey(
        new AsyncValueView(branchDirectoryProvider(u"hub_manager"_s), fields,
                           {.show = [this](const QList<BranchCandidate>& rows) { showCandidates(rows); },
                            .errorPrefix = [] { return u"المرشحين ماتحملوش: "_s; },
                            .errorPage = {failure, [failure](const QString& message) { failure->setText(message); }}},
                           nullptr, container()),
        u"assign-manager-candidates"_s);
    candidates->setMinimumHeight(candidatesLoadingHeight);
    Column{candidates}.attachTo(this);
    refreshButtons();
}

QList<QWidget*> AssignOfficialManagerDialog::actions() const { return {cancel_, confirm_}; }

void AssignOfficialManagerDialog::showCandidates(const QList<BranchCandidate>& rows) {
    // Clearing the box moves its index to -1 and would run the constructor's handler, wiping the
    // choice that is to be restored below, so the box's signals are held until this method ends.
    const QSignalBlocker quiet(choices_);
    choices_->clear();
    for (const BranchCandidate& candidate : officialManagerCandidates(rows, userCompanyId_, hub_.managerId))
        choices_->addItem(managerCandidateLabel(candidate), candidate.id);
    // The choice is found again by id, as its place may differ: second before and first now gives
    // index 0. An id no longer offered gives -1, and the next line then drops it, so it cannot be
    // submitted.
    choices_->setCurrentIndex(chosen_ ? choices_->findData(*chosen_) : -1);
    if (choices_->currentIndex() < 0) chosen_.reset();
    // Needed here because the silenced box did not run the handler that otherwise does this.
    refreshButtons();
}

void AssignOfficialManagerDialog::refreshButtons() {
    confirm_->setEnabled(chosen_.has_value() && !saving_);
    confirm_->setText(saving_ ? u"جاري التعيين..."_s : u"تعيين"_s);
}

QCoro::Task<> AssignOfficialManagerDialog::submit() {
    // A call without a choice, or a second one while a save runs, ends here; the dereference of
    // chosen_ below relies on it.
    if (!chosen_ || saving_) co_return;
    showManagementError(error_, QString());
    BranchMutationController& controller = read(branchMutationControllerProvider.notifier());
    // The controller call is handed over as a function for runChange() to start. Its captures by
    // reference hold because this coroutine's frame lives on while it waits.
    const ChangeOutcome<ManagerAssignResult> change =
        co_await runChange(this, managementChangeStep(confirm_, saving_, [this] { refreshButtons(); }),
                           [&] { return controller.assignManager(hub_.id, *chosen_, managementReasonOf(reason_)); });
    if (change.failed()) showManagementError(error_, friendlyErrorMessage(change.error()));
    // A dialog closed meanwhile (its form may wait for deletion) leaves the rest to the controller.
    if (!change.succeeded() || !isVisible()) co_return;
    // Marks the hub list as outdated, so that it is read again with the new manager, before
    // closing hands true to the waiting show().
    container().invalidate(hubsProvider);
    AppDialog::closeWith(this, true);
}

QCoro::Task<> AssignOfficialManagerDialog::show(QWidget* context, Hub hub, std::optional<QString> userCompanyId) {
    AppDialogParts parts;
    // The name is read before the hub is moved into the form below; after that move its content
    // could not be relied on.
    parts.title = u"تعيين مدير رسمي لفرع "_s + hub.name;
    parts.subtitle = u"المرشحين: مديرين فروع شغالين في نفس الشركة بس. دور الحساب مش هيتغير."_s;
    auto* form = new AssignOfficialManagerDialog(std::move(hub), std::move(userCompanyId));
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"manage_accounts"_s, [] { return AppPalette::white; });
    // The context widget may be destroyed while the dialog is awaited. The guard is null then and
    // the message is skipped, as it is when the dialog ends without a result.
    QPointer guard(context);
    const std::optional<bool> assigned = co_await AppDialog::run<bool>(context, std::move(parts));
    if (assigned && guard) AppSnackbars::success(context, u"تم تعيين المدير الرسمي وتحديث الفرع"_s);
}

}  // namespace tarvo
