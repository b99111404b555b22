/*
 * Runs the two dialogs that move a courier to another branch for good or lend him to one for a
 * time. In both, the static show() wraps the form in an app dialog and waits for its result, while
 * submit() checks the input, sends the change through the courier controller and closes the dialog
 * with true on success. Failures are shown on the open form, so the input is kept for another try;
 * the success message appears on the calling widget, as the form is done by then. Work that waits
 * guards its widget with a QPointer.
 */
#include "features/branches/presentation/couriers/branch_courier_dialogs.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_date_picker.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/data/repositories/branch_courier_repository.h"
#include "features/branches/data/repositories/branch_error_codes.h"
#include "features/branches/presentation/couriers/branch_courier_dialog_texts.h"
#include "features/branches/presentation/couriers/other_branch_picker.h"
#include "features/branches/presentation/providers/branch_courier_controller.h"
#include "features/branches/presentation/providers/branch_courier_providers.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int courierReasonLines = 2;
// Seconds in seven days: 7 × 86400.
constexpr qint64 courierHelpWeek = 604800;

// Blank input becomes none, so the controller gets either a real reason or nothing, not an empty
// string.
std::optional<QString> courierReasonOf(const QPlainTextEdit* field) {
    const QString reason = trimmedText(field);
    return reason.isEmpty() ? std::nullopt : std::optional<QString>(reason);
}

QWidget* courierDialogHeader(const QString& icon, quint32 tone, const QString& name, const QString& branchLine) {
    return tintedPanel(u"branch-courier-dialog-header"_s, tone,
                       Row{tintedIconTile(icon, tone, 40, 0.15),
                           Flex{1, Column{styledText(u"branch-courier-dialog-name"_s, name, [] { return AppType::cardTitle(); }),
                                          styledText(u"branch-courier-dialog-branch"_s, branchLine,
                                                     [] { return AppType::secondary(); })}
                                       .spacing(AppSpace::s2)}}
                           .spacing(AppSpace::s10)
                           .build());
}

QWidget* courierFieldLabel(const QString& text) {
    return styledText(u"branch-courier-dialog-label"_s, text, [] { return AppType::label(); });
}

// The visible label is a separate widget, so the hint doubles as the field's name for screen
// readers.
QPlainTextEdit* courierReasonField(const QString& key, const QString& hint) {
    QPlainTextEdit* field = multiLineField(key, courierReasonLines);
    field->setPlaceholderText(hint);
    field->setAccessibleName(hint);
    return field;
}

// The buttons travel apart from the content: the form creates and keeps them, but the dialog frame
// places them, so they are not part of the form's own layout.
AppDialogParts courierDialogParts(const QString& title, const QString& icon, QWidget* content, QList<QWidget*> actions) {
    AppDialogParts parts;
    parts.title = title;
    parts.content = content;
    parts.actions = std::move(actions);
    parts.size = AppDialogSize::md;
    parts.scrollable = true;
    parts.headerIcon = materialIcon(icon, [] { return AppPalette::white; });
    return parts;
}

// The dialog's own busy state: both buttons inert, the confirm one showing it.
std::function<void(bool)> courierBusyWith(AppButton* cancel) {
    return [cancel](bool busy) { cancel->setEnabled(!busy); };
}

}  // namespace

// The picker is built from branch_.id, the member, because the parameter has been moved from by
// then. Members are initialised in the order of their declaration, so branch_ has to be declared
// before picker_.
MoveCourierBranchDialog::MoveCourierBranchDialog(BranchCourierItem courier, Hub branch, QWidget* parent)
    : ConsumerView(parent),
      courier_(std::move(courier)),
      branch_(std::move(branch)),
      workload_(withKey(new RebuiltRegion, u"move-courier-workload"_s)),
      picker_(new OtherBranchPicker(branch_.id, u"اختر الفرع الجديد"_s, u"مفيش فروع تانية تنقل لها."_s)),
      reason_(courierReasonField(u"move-courier-reason"_s, u"مثال: إعادة توزيع القوة التشغيلية"_s)),
      cancel_(withKey(new AppButton(u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                      u"move-courier-cancel"_s)),
      confirm_(withKey(new AppButton(u"تأكيد النقل"_s, [this] { launch(submit(), "Moving a courier"); },
                                     AppButtonVariant::primary),
                       u"move-courier-confirm"_s)) {
    setObjectName(u"move-courier-dialog"_s);
    auto* spinner = withKey(new ProgressSpinner(20, 2.5, AppPalette::blue600), u"move-courier-checking"_s);
    // The spinner stands until checkWorkload replaces or clears it, whatever the result of the
    // count.
    workload_->setContent(spinner);
    Column{courierDialogHeader(u"person"_s, AppPalette::blue600, courier_.fullName, u"الفرع الحالي: "_s + branch_.name),
           workload_,
           courierFieldLabel(u"الفرع الجديد *"_s),
           picker_,
           courierFieldLabel(u"سبب النقل (اختياري)"_s),
           reason_}
        .spacing(AppSpace::s10)
        .attachTo(this);
    // Started last, so that the region already has its spinner and place in the layout when the
    // count changes it. The form is usable meanwhile, as nothing here waits for the task.
    launch(checkWorkload(), "Counting a courier's open work");
}

QList<QWidget*> MoveCourierBranchDialog::actions() const { return {cancel_, confirm_}; }

// Looks up the courier's open work and only informs: the outcome neither blocks the confirm button
// nor is read by submit().
QCoro::Task<> MoveCourierBranchDialog::checkWorkload() {
    QPointer self(this);
    std::optional<ActiveWorkload> counted;
    try {
        counted = co_await read(branchCourierRepositoryProvider)->fetchActiveWorkload(courier_.profileId);
    } catch (...) {
        // Without the count the dialog simply warns of nothing.
    }
    // The dialog may have been closed during the wait. From here on members are used, so this
    // check has to come before the first of them.
    if (!self) co_return;
    // One count above zero is enough: no open runsheet but 2 shipments still warns, while 0 and 0
    // does not.
    if (counted && (counted->activeRunsheets > 0 || counted->activeShipments > 0)) {
        const quint32 amber = AppPalette::amber500;
        workload_->setContent(tintedPanel(
            u"move-courier-warning"_s, amber,
            Row{toneIcon(u"warning"_s, amber, 20),
                Flex{1, styledText(u"move-courier-warning-text"_s, courierCustodyWarning(*counted),
                                   [] { return AppType::secondary(); }, 4)}}
                .spacing(AppSpace::s8)
                .build()));
    } else {
        // Reached both for a count of nothing and for a failed one; either way the spinner must
        // go.
        workload_->clear();
    }
}

// Validates, sends the move and closes on success. A missing target is reported before anything is
// marked busy, so the user can choose a branch and confirm again.
QCoro::Task<> MoveCourierBranchDialog::submit() {
    // The loading state of the button is the lock against a second submission while the first is
    // on its way.
    if (confirm_->isLoading()) co_return;
    const std::optional<qint64> target = picker_->chosen();
    if (!target) {
        AppSnackbars::error(this, u"اختار الفرع اللي هتنقله له"_s);
        co_return;
    }
    BranchCourierController& controller = read(branchCourierControllerProvider.notifier());
    // Shows the confirm button as busy and disables cancel through setBusy. callerShowsFailure
    // leaves the error message to the code below, which words it with branchUserMessage.
    const ChangeOutcome<MoveBranchResult> change = co_await runChange(
        this, {.busy = confirm_, .setBusy = courierBusyWith(cancel_), .callerShowsFailure = true}, [&] {
            // The captures by reference hold because this coroutine awaits the change, keeping its
            // frame with `controller` and `target` alive. The reason is read from the field when
            // the change runs.
            return controller.moveCourier(courier_.profileId, courierReasonOf(reason_), branch_.id, *target);
        });
    // Success and failure are asked separately, so an outcome that is neither shows no message and
    // leaves the dialog alone.
    if (change.failed()) AppSnackbars::error(this, branchUserMessage(change.error()));
    if (change.succeeded()) AppDialog::closeWith(this, true);
}

// Waits until the dialog is over, then reports on the widget that opened it, if that still exists.
QCoro::Task<> MoveCourierBranchDialog::show(QWidget* context, ProviderContainer&, BranchCourierItem courier, Hub branch) {
    auto* form = new MoveCourierBranchDialog(std::move(courier), std::move(branch));
    QPointer guard(context);
    const std::optional<bool> moved =
        co_await AppDialog::run<bool>(context, courierDialogParts(u"نقل المندوب لفرع آخر"_s, u"swap_horiz"_s, form, form->actions()));
    // Tests whether there is a result, not its value. That works because submit() closes with
    // true; a closeWith(this, false) added to the form would be announced as a successful move.
    if (moved && guard) AppSnackbars::success(context, u"تم نقل المندوب إلى الفرع الجديد بنجاح"_s);
}

// The start is fixed at the moment of opening and does not advance while the form is filled in.
// The end is preset a week later to the second: opened on the 5th at 14:00, it is the 12th at
// 14:00, though the box shows the date only.
GrantCourierHelpDialog::GrantCourierHelpDialog(BranchCourierItem courier, Hub branch, QDateTime openedAt, QWidget* parent)
    : ConsumerView(parent),
      courier_(std::move(courier)),
      branch_(std::move(branch)),
      start_(openedAt),
      end_(openedAt.addSecs(courierHelpWeek)),
      picker_(new OtherBranchPicker(branch_.id, u"اختر الفرع المراد إسناد المندوب إليه"_s, u"مفيش فروع تانية متاحة."_s)),
      endText_(styledText(u"grant-courier-help-end"_s, QString(), [] { return AppType::body(); })),
      reason_(courierReasonField(u"grant-courier-help-reason"_s, u"مثال: تغطية ضغط شحنات موسمي"_s)),
      cancel_(withKey(new AppButton(u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                      u"grant-courier-help-cancel"_s)),
      confirm_(withKey(new AppButton(u"إسناد المساعدة"_s, [this] { launch(submit(), "Lending a courier"); },
                                     AppButtonVariant::primary),
                       u"grant-courier-help-confirm"_s)) {
    setObjectName(u"grant-courier-help-dialog"_s);
    endText_->setText(end_.date().toString(u"yyyy/MM/dd"_s));
    const quint32 grey = AppPalette::slate500;
    QWidget* endBox = tintedPanel(
        u"grant-courier-help-end-box"_s, AppPalette::slate500,
        Row{toneIcon(u"calendar_today"_s, grey, 18),
            Flex{1, endText_},
            styledText(u"grant-courier-help-change"_s, u"تغيير"_s,
                       [] { return AppType::label().withColor(AppPalette::blue600); })}
            .spacing(AppSpace::s8)
            .build(),
        0.04, 0.3);
    // The whole box reacts, not just the word for changing, which is plain styled text.
    tapToOpen(endBox, [this] { launch(pickEnd(), "Picking the end of a courier's help"); });
    Column{courierDialogHeader(u"two_wheeler"_s, AppPalette::sky600, courier_.fullName, u"الفرع الأساسي: "_s + branch_.name),
           courierFieldLabel(u"فرع المساعدة المطلوب *"_s),
           picker_,
           courierFieldLabel(u"تاريخ انتهاء المساعدة *"_s),
           endBox,
           courierFieldLabel(u"سبب المساعدة (اختياري)"_s),
           reason_}
        .spacing(AppSpace::s10)
        .attachTo(this);
}

QList<QWidget*> GrantCourierHelpDialog::actions() const { return {cancel_, confirm_}; }

// Lets the user choose the last day of the help; the time of day is not asked for.
QCoro::Task<> GrantCourierHelpDialog::pickEnd() {
    QPointer self(this);
    // The first day is counted from the fixed start, the last one from the present, 365 days
    // ahead. The day now held is preselected, so reopening the picker continues from the last
    // choice.
    const AppDatePick pick{.title = u"تاريخ انتهاء المساعدة"_s,
                           .selected = end_.date(),
                           .first = courierHelpFirstDay(start_),
                           .last = QDateTime::currentDateTime().addSecs(365LL * 86400).date(),
                           .keyPrefix = u"grant-courier-help-picker"_s};
    const std::optional<QDate> picked = co_await pickDate(this, pick);
    // Cancelling keeps the previous end. The check of `self` comes first because the dialog may be
    // gone after the wait.
    if (!self || !picked) co_return;
    // A picked day replaces the preset time as well: choosing the 12th moves the end from 14:00 to
    // 23:59:59. The label is refreshed right after, as it does not follow end_ by itself.
    end_ = courierHelpEndOf(*picked);
    endText_->setText(end_.date().toString(u"yyyy/MM/dd"_s));
}

// Goes the way of the move dialog's submit(), with the period checked in addition.
QCoro::Task<> GrantCourierHelpDialog::submit() {
    if (confirm_->isLoading()) co_return;
    const std::optional<qint64> helpBranch = picker_->chosen();
    if (!helpBranch) {
        AppSnackbars::error(this, u"اختار فرع المساعدة"_s);
        co_return;
    }
    // An end equal to the start is refused too, as the help would last no time. The preset week
    // and a day from the picker's range both pass; this keeps the rule should end_ ever be set
    // otherwise.
    if (end_ <= start_) {
        AppSnackbars::error(this, u"تاريخ نهاية المساعدة لازم يكون بعد تاريخ البداية"_s);
        co_return;
    }
    BranchCourierController& controller = read(branchCourierControllerProvider.notifier());
    const ChangeOutcome<HelpGrantResult> change = co_await runChange(
        this, {.busy = confirm_, .setBusy = courierBusyWith(cancel_), .callerShowsFailure = true}, [&] {
            // The end is the first argument and the start the last. Both are QDateTime, so
            // swapping them would compile without a word.
            return controller.grantHelp(end_, *helpBranch, courier_.profileId, courierReasonOf(reason_), start_);
        });
    if (change.failed()) AppSnackbars::error(this, branchUserMessage(change.error()));
    if (change.succeeded()) AppDialog::closeWith(this, true);
}

// Takes the current time as the start through the form's constructor, so each opening begins a new
// period.
QCoro::Task<> GrantCourierHelpDialog::show(QWidget* context, ProviderContainer&, BranchCourierItem courier, Hub branch) {
    auto* form = new GrantCourierHelpDialog(std::move(courier), std::move(branch));
    QPointer guard(context);
    const std::optional<bool> granted = co_await AppDialog::run<bool>(
        context, courierDialogParts(u"إسناد مساعدة مؤقتة لفرع"_s, u"handshake"_s, form, form->actions()));
    // As with moving, any result counts as success, so the form may close with a value only once
    // the help is granted.
    if (granted && guard) AppSnackbars::success(context, u"تم منح المساعدة المؤقتة للفرع بنجاح"_s);
}

}  // namespace tarvo
