/*
 * Builds the three staffing forms and runs their changes. Each static show creates a form and
 * hands it, with its two buttons, to AppDialog. A choice in the form enables the confirm button,
 * whose submit sends the change through runChange, with submitting_ locking both buttons
 * meanwhile. Success invalidates the affected branch data and then closes the dialog, while a
 * failure is written into the form's error box. The manager and help forms choose a person through
 * BranchCandidateSearch; the move form loads its target branches itself and, for a courier, the
 * open work too.
 */
#include "features/branches/presentation/assignments/branch_assignment_dialogs.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_date_picker.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/data/repositories/branch_assignment_repository.h"
#include "features/branches/data/repositories/branch_error_codes.h"
#include "features/branches/presentation/assignments/branch_assignment_texts.h"
#include "features/branches/presentation/assignments/branch_candidate_search.h"
#include "features/branches/presentation/providers/branch_assignment_providers.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int staffReasonLines = 2;
// These three are seconds, because they go to QDateTime::addSecs: one day, 7 days (7 × 86400 =
// 604800) and 365 days (365 × 86400 = 31536000).
constexpr qint64 staffPickerDay = 86400;
constexpr qint64 staffHelpWeek = 604800;
constexpr qint64 staffPickerYear = 31536000;
constexpr int managerListHeight = 180;
constexpr int helpListHeight = 160;

// Gives nullopt when nothing is left after trimming, so the repository can tell a missing reason
// from a written one and does not get an empty string.
std::optional<QString> staffReasonOf(const QPlainTextEdit* field) {
    const QString reason = trimmedText(field);
    return reason.isEmpty() ? std::nullopt : std::optional<QString>(reason);
}

QWidget* staffInstruction(const QString& text) {
    return styledText(u"branch-dialog-staffInstruction"_s, text, [] { return AppType::label(); }, 2);
}

QPlainTextEdit* staffReasonField(const QString& key, const QString& label, const QString& hint) {
    QPlainTextEdit* field = multiLineField(key, staffReasonLines);
    field->setPlaceholderText(hint);
    // The visible label is a separate widget added by staffLabelled, so the field needs its own
    // accessible name to be announced by a screen reader.
    field->setAccessibleName(label);
    return field;
}

QWidget* staffLabelled(const QString& label, QWidget* field) {
    return Column{styledText(u"branch-dialog-label"_s, label, [] { return AppType::label(); }), field}
        .spacing(AppSpace::s6)
        .build();
}

// The red box of a refusal or failure, hidden while there is none.
QWidget* staffErrorBox(const QString& key, ThemedText*& text) {
    // The text widget is also handed back through the reference, so that the form can keep it:
    // showStaffError needs both the box and the text inside it.
    text = styledText(key + u"-text"_s, QString(), [] { return AppType::secondary().withColor(AppPalette::red500); }, 4);
    QWidget* box = tintedPanel(key, AppPalette::red500, text, 0.08, 0.2);
    box->hide();
    return box;
}

// An empty message hides the box. Each submit uses this to clear the previous error before it
// sends a new request.
void showStaffError(QWidget* box, ThemedText* text, const QString& message) {
    text->setText(message);
    box->setVisible(!message.isEmpty());
}

// Called from the constructors' initializer lists with a form still being built. That works
// because the pointer is only stored here and first used when the button is clicked.
AppButton* staffCancelButton(QWidget* form, const QString& key) {
    return withKey(new AppButton(u"إلغاء"_s, [form] { AppDialog::dismissHolding(form); }, AppButtonVariant::tertiary),
                   key);
}

AppDialogParts staffDialogParts(const QString& title, const QString& subtitle, const QString& icon, quint32 colour,
                           QWidget* content, QList<QWidget*> actions) {
    AppDialogParts parts;
    parts.title = title;
    parts.subtitle = subtitle;
    parts.content = content;
    parts.actions = std::move(actions);
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(icon, [] { return AppPalette::white; });
    parts.headerColor = colour;
    return parts;
}

// Midnight in local time, or the first valid moment of a day on which the clock change skips
// midnight.
QDateTime staffDayStart(const QDate& day) { return day.startOfDay(); }

}  // namespace

// The manager dialog.

ChangeBranchManagerDialog::ChangeBranchManagerDialog(Hub branch, std::optional<QString> currentManager,
                                                     std::unique_ptr<DebounceWait> searchWait, QWidget* parent)
    : ConsumerView(parent),
      branch_(std::move(branch)),
      reason_(staffReasonField(u"manager-dialog-reason"_s, u"سبب التعيين (اختياري)"_s, u"مثال: تكليف بإدارة الفرع بقرار الإدارة"_s)),
      cancel_(staffCancelButton(this, u"manager-dialog-cancel"_s)),
      confirm_(withKey(new AppButton(u"تأكيد التعيين"_s, [this] { launch(submit(), "Assigning a branch manager"); },
                                     AppButtonVariant::primary),
                       u"manager-dialog-confirm"_s)) {
    setObjectName(u"manager-dialog"_s);
    search_ = new BranchCandidateSearch({.companyId = branch_.companyId.value_or(QString()),
                                         .hubId = branch_.id,
                                         .mode = BranchCandidateMode::manager,
                                         .listHeight = managerListHeight,
                                         .failurePrefix = u"قايمة مديرين الفروع ماتحملتش: "_s,
                                         .emptyText = u"مفيش مدير فرع بالاسم ده."_s,
                                         .tone = AppPalette::blue600,
                                         .selectionChanged = [this] { refreshButtons(); },
                                         .wait = std::move(searchWait)});
    // Sets error_ as well as errorBox_, through the reference parameter. Both must be set before
    // any call of showStaffError.
    errorBox_ = staffErrorBox(u"manager-dialog-error"_s, error_);
    std::vector<LayoutItem> parts;
    // The panel appears only when a manager is known; otherwise the form starts directly with the
    // instruction.
    if (currentManager) {
        const quint32 blue = AppPalette::blue600;
        parts.emplace_back(tintedPanel(
            u"manager-dialog-current"_s, blue,
            Row{toneIcon(u"person"_s, blue, 18),
                Flex{1, styledText(u"manager-dialog-current-text"_s, u"المدير الحالي المسند: "_s + *currentManager,
                                   [] { return AppType::body(); }, 2)}}
                .spacing(AppSpace::s8)
                .build()));
    }
    parts.emplace_back(staffInstruction(u"اختار المدير الجديد (لازم يكون دوره مدير فرع في الشركة):"_s));
    parts.emplace_back(search_);
    parts.emplace_back(staffLabelled(u"سبب التعيين (اختياري)"_s, reason_));
    parts.emplace_back(errorBox_);
    Column{std::move(parts)}.spacing(AppSpace::s12).attachTo(this);
    // Runs last because it reads search_, which is assigned in this body and not in the
    // initializer list. It sets the confirm button to match the search's current selection.
    refreshButtons();
}

// The buttons are not part of the form's own column; show passes them to the dialog as its
// actions.
QList<QWidget*> ChangeBranchManagerDialog::actions() const { return {cancel_, confirm_}; }

// Must run after each change of the selection or of submitting_, since the buttons follow neither
// by themselves. With a candidate selected and a request running, both buttons are off; when the
// request ends in a refusal, both come back on.
void ChangeBranchManagerDialog::refreshButtons() {
    cancel_->setEnabled(!submitting_);
    confirm_->setEnabled(search_->selected() && !submitting_);
}

QCoro::Task<> ChangeBranchManagerDialog::submit() {
    const std::optional<BranchCandidate> candidate = search_->selected();
    // The disabled button already covers both cases for a click, but submit is public and can be
    // called directly, so it checks again.
    if (!candidate || submitting_) co_return;
    showStaffError(errorBox_, error_, QString());
    // The repository, the candidate and the id are locals of the coroutine. They live on while it
    // is suspended, which is what lets the callback below capture them by reference.
    const auto repository = read(branchAssignmentRepositoryProvider);
    const qint64 hubId = branch_.id;
    const ChangeOutcome<ManagerAssignResult> change = co_await runChange(
        this,
        {.busy = confirm_,
         .setBusy =
             [this](bool busy) {
                 submitting_ = busy;
                 refreshButtons();
             },
         .callerShowsFailure = true},
        [&] { return repository->assignBranchManager(hubId, candidate->id, staffReasonOf(reason_)); });
    // failed and succeeded are tested separately. An outcome that is neither ends at the next
    // line, with no message, no refresh and no close.
    if (change.failed()) showStaffError(errorBox_, error_, branchUserMessage(change.error()));
    if (!change.succeeded()) co_return;
    // The refresh comes before the close because container() is asked of this view, which should
    // not be used once its dialog has been closed.
    invalidateBranchAssignments(container(), hubId);
    AppDialog::closeWith(this, true);
}

QCoro::Task<> ChangeBranchManagerDialog::show(QWidget* context, Hub branch, std::optional<QString> currentManager) {
    // The subtitle must be built before branch is moved into the form, as the name may be gone
    // from it afterwards. The same order is kept in the other two show methods.
    const QString subtitle = u"الفرع: "_s + branch.name;
    auto* form = new ChangeBranchManagerDialog(std::move(branch), std::move(currentManager));
    co_await AppDialog::run<bool>(context, staffDialogParts(u"تعيين مدير الفرع الرسمي"_s, subtitle, u"admin_panel_settings"_s,
                                                       AppPalette::blue600, form, form->actions()));
}

// The help dialog.

GrantBranchHelpDialog::GrantBranchHelpDialog(Hub branch, std::unique_ptr<DebounceWait> searchWait, QDateTime openedAt,
                                             QWidget* parent)
    : ConsumerView(parent),
      branch_(std::move(branch)),
      start_(openedAt),
      end_(openedAt.addSecs(staffHelpWeek)),
      period_(styledText(u"help-dialog-period-text"_s, QString(), [] { return AppType::body(); })),
      reason_(staffReasonField(u"help-dialog-reason"_s, u"سبب المساعدة (اختياري)"_s, u"مثال: تغطية عجز الفرع في فترة الذروة"_s)),
      cancel_(staffCancelButton(this, u"help-dialog-cancel"_s)),
      confirm_(withKey(new AppButton(u"إسناد المساعدة المؤقتة"_s, [this] { launch(submit(), "Lending staff to a branch"); },
                                     AppButtonVariant::primary),
                       u"help-dialog-confirm"_s)) {
    // The period starts out as openedAt to exactly 7 days of seconds later, with the time of day
    // kept: opened on day 3 at 14:30, it ends on day 10 at 14:30. Picking a period replaces both
    // ends with day starts.
    setObjectName(u"help-dialog"_s);
    search_ = new BranchCandidateSearch({.companyId = branch_.companyId.value_or(QString()),
                                         .hubId = branch_.id,
                                         .mode = BranchCandidateMode::staff,
                                         .listHeight = helpListHeight,
                                         .failurePrefix = u"قايمة المرشحين ماتحملتش: "_s,
                                         .emptyText = u"مفيش موظفين متاحين."_s,
                                         .tone = AppPalette::teal600,
                                         .showsRole = true,
                                         .selectionChanged = [this] { refreshButtons(); },
                                         .wait = std::move(searchWait)});
    errorBox_ = staffErrorBox(u"help-dialog-error"_s, error_);
    const quint32 teal = AppPalette::teal600;
    QWidget* periodButton = tintedPanel(
        u"help-dialog-period"_s, teal,
        Row{toneIcon(u"date_range"_s, teal, 18),
            Flex{1, period_}}
            .spacing(AppSpace::s8)
            .build(),
        0.06, 0.3);
    // The whole panel acts as the button, so a tap on the icon or on the text opens the pickers
    // alike.
    tapToOpen(periodButton, [this] { launch(pickPeriod(), "Picking a help period"); });
    Column{staffInstruction(u"اختيار الموظف أو المندوب المراد تكليفه بالمساعدة:"_s), search_,
           staffInstruction(u"فترة المساعدة المؤقتة (البداية والنهاية إلزاميتان):"_s), periodButton,
           staffLabelled(u"سبب المساعدة (اختياري)"_s, reason_), errorBox_}
        .spacing(AppSpace::s12)
        .attachTo(this);
    // Fills the period text, which was created empty. The parameters are taken by value, so
    // passing the members themselves gives setPeriod copies to move from and does not empty start_
    // or end_.
    setPeriod(start_, end_);
    refreshButtons();
}

QList<QWidget*> GrantBranchHelpDialog::actions() const { return {cancel_, confirm_}; }

void GrantBranchHelpDialog::refreshButtons() {
    cancel_->setEnabled(!submitting_);
    confirm_->setEnabled(search_->selected() && !submitting_);
}

// The one place that changes the period after construction. It keeps the shown text in step with
// the two values that submit sends.
void GrantBranchHelpDialog::setPeriod(QDateTime start, QDateTime end) {
    start_ = std::move(start);
    end_ = std::move(end);
    period_->setText(helpPeriodText(start_, end_));
}

// Asks for the start and then for the end, and applies them together. Cancelling either picker
// leaves the earlier period whole, so a new start is never paired with an old end.
QCoro::Task<> GrantBranchHelpDialog::pickPeriod() {
    QPointer self(this);
    // The selectable range runs from yesterday to 365 days ahead, counted from now and not from
    // when the dialog opened. On day 10, day 9 can still be picked as the start.
    const QDate first = QDateTime::currentDateTime().addSecs(-staffPickerDay).date();
    const QDate last = QDateTime::currentDateTime().addSecs(staffPickerYear).date();
    const AppDatePick startPick{.title = u"بداية المساعدة"_s, .selected = start_.date(), .first = first, .last = last,
                                .keyPrefix = u"help-dialog-start"_s};
    const std::optional<QDate> start = co_await pickDate(this, startPick);
    // The form may be destroyed while a picker is open, so self is checked after each wait and
    // before any member is touched.
    if (!self || !start) co_return;
    // The end cannot be before the chosen start, and the preselected day is raised to fit that
    // range. With an old end on day 17 and a new start on day 20, the picker opens on day 20.
    const AppDatePick endPick{.title = u"نهاية المساعدة"_s, .selected = std::max(end_.date(), *start), .first = *start,
                              .last = last, .keyPrefix = u"help-dialog-end"_s};
    const std::optional<QDate> end = co_await pickDate(this, endPick);
    if (!self || !end) co_return;
    // Both ends become day starts, so days 10 to 12 run from the start of day 10 to the start of
    // day 12. Choosing the same day twice gives two equal times, which submit refuses.
    setPeriod(staffDayStart(*start), staffDayStart(*end));
}

QCoro::Task<> GrantBranchHelpDialog::submit() {
    const std::optional<BranchCandidate> candidate = search_->selected();
    if (!candidate || submitting_) co_return;
    // An empty or reversed period is refused here without a request. The pickers allow the same
    // day for both ends, and setPeriod itself checks nothing.
    if (end_ <= start_) {
        showStaffError(errorBox_, error_, u"المساعدة المؤقتة تحتاج تاريخ نهاية بعد تاريخ البداية."_s);
        co_return;
    }
    showStaffError(errorBox_, error_, QString());
    const auto repository = read(branchAssignmentRepositoryProvider);
    const qint64 hubId = branch_.id;
    // The lambda reads the period and the reason when runChange calls it, whereas the candidate
    // was copied at the top of submit.
    const ChangeOutcome<HelpGrantResult> change = co_await runChange(
        this,
        {.busy = confirm_,
         .setBusy =
             [this](bool busy) {
                 submitting_ = busy;
                 refreshButtons();
             },
         .callerShowsFailure = true},
        [&] { return repository->grantBranchHelp(hubId, candidate->id, start_, end_, staffReasonOf(reason_)); });
    // A failure leaves the form open with its candidate, period and reason, so the user can
    // correct one of them and send again.
    if (change.failed()) showStaffError(errorBox_, error_, branchUserMessage(change.error()));
    if (!change.succeeded()) co_return;
    invalidateBranchAssignments(container(), hubId);
    AppDialog::closeWith(this, true);
}

QCoro::Task<> GrantBranchHelpDialog::show(QWidget* context, Hub branch) {
    const QString subtitle = u"الفرع الوجهة: "_s + branch.name;
    // The header's default for openedAt is evaluated at each call, so the offered period starts at
    // the moment this form is created.
    auto* form = new GrantBranchHelpDialog(std::move(branch));
    co_await AppDialog::run<bool>(context, staffDialogParts(u"إضافة مساعدة مؤقتة للفرع"_s, subtitle, u"handshake"_s,
                                                       AppPalette::teal600, form, form->actions()));
}

// The move dialog.

MoveStaffBranchDialog::MoveStaffBranchDialog(Hub branch, BranchAssignmentItem member, QWidget* parent)
    : ConsumerView(parent),
      branch_(std::move(branch)),
      member_(std::move(member)),
      targetArea_(withKey(new RebuiltRegion, u"move-dialog-targets"_s)),
      guard_(withKey(new RebuiltRegion, u"move-dialog-guard"_s)),
      reason_(staffReasonField(u"move-dialog-reason"_s, u"سبب النقل (اختياري)"_s, u"مثال: إعادة توزيع القوى العاملة بين الفروع"_s)),
      cancel_(staffCancelButton(this, u"move-dialog-cancel"_s)),
      confirm_(withKey(new AppButton(u"تأكيد النقل الدائم"_s, [this] { launch(submit(), "Moving staff to a branch"); },
                                     AppButtonVariant::primary),
                       u"move-dialog-confirm"_s)) {
    setObjectName(u"move-dialog"_s);
    errorBox_ = staffErrorBox(u"move-dialog-error"_s, error_);
    const quint32 grey = AppPalette::slate500;
    Column{tintedPanel(u"move-dialog-current"_s, grey,
                       Row{toneIcon(u"storefront"_s, grey, 18),
                           Flex{1, styledText(u"move-dialog-current-text"_s, u"الفرع الحالي: "_s + branch_.name,
                                              [] { return AppType::body(); })}}
                           .spacing(AppSpace::s8)
                           .build()),
           staffInstruction(u"اختيار الفرع المستهدف للنقل الدائم:"_s), targetArea_, guard_,
           staffLabelled(u"سبب النقل (اختياري)"_s, reason_), errorBox_}
        .spacing(AppSpace::s12)
        .attachTo(this);
    refreshButtons();
    // Both reads start last because a QCoro task runs at once up to its first suspension: they
    // fill targetArea_ and guard_ straight away and may need the error box. They are independent,
    // so either may finish first.
    launch(loadTargets(), "Reading the branches to move to");
    // For any other role the workload is not read and showGuard is never called, so the guard
    // region gets no content.
    if (member_.role == u"courier"_s) launch(checkWorkload(), "Counting a courier's open work");
}

QList<QWidget*> MoveStaffBranchDialog::actions() const { return {cancel_, confirm_}; }

// Depends on a target and on submitting_ only. The courier's workload does not disable the confirm
// button, because the server has the final say on the move.
void MoveStaffBranchDialog::refreshButtons() {
    cancel_->setEnabled(!submitting_);
    confirm_->setEnabled(target_ && !submitting_);
}

QCoro::Task<> MoveStaffBranchDialog::loadTargets() {
    QPointer self(this);
    loadingTargets_ = true;
    showTargets();
    const auto repository = read(branchAssignmentRepositoryProvider);
    try {
        // The answer goes into a local first, since the form may be gone by the time it arrives;
        // the members are written only after the check of self.
        QList<Hub> targets = co_await repository->fetchTargetBranches(branch_.companyId.value_or(QString()), branch_.id);
        if (!self) co_return;
        targets_ = std::move(targets);
        // The first branch is preselected, so the confirm button is enabled without a choice by
        // the user. An empty list leaves no target and keeps the button off.
        target_ = targets_.isEmpty() ? std::nullopt : std::optional<Hub>(targets_.first());
    } catch (...) {
        if (!self) co_return;
        // After a failed read targets_ and target_ stay empty: the spinner gives way to a box
        // without entries, the error explains why, and the confirm button stays off.
        showStaffError(errorBox_, error_, u"قايمة الفروع ماتحملتش: "_s + friendlyErrorMessage(std::current_exception()));
    }
    loadingTargets_ = false;
    showTargets();
    refreshButtons();
}

// Replaces the region's whole content on each call: the spinner while loading, otherwise a new
// combo box built from targets_ and target_.
void MoveStaffBranchDialog::showTargets() {
    if (loadingTargets_) {
        targetArea_->setContent(Center{withKey(new ProgressSpinner(24, 3, AppPalette::blue600), u"move-dialog-loading"_s)}.build());
        return;
    }
    auto* box = withKey(new QComboBox, u"move-dialog-target"_s);
    box->setAccessibleName(u"اختيار الفرع المستهدف للنقل الدائم:"_s);
    for (const Hub& hub : std::as_const(targets_)) box->addItem(hub.name, hub.id);
    // The entries and the current index are set before the signal is connected, so filling the box
    // does not run the handler and overwrite target_.
    box->setCurrentIndex(target_ ? int(targets_.indexOf(*target_)) : -1);
    // The entries were added in the order of targets_, so the box's index is also the index in
    // that list; keep the two in step if entries are ever filtered or sorted. Index -1 means no
    // selection and clears the target.
    connect(box, &QComboBox::currentIndexChanged, this, [this](int index) {
        target_ = index < 0 ? std::nullopt : std::optional<Hub>(targets_.value(index));
        refreshButtons();
    });
    targetArea_->setContent(box);
}

QCoro::Task<> MoveStaffBranchDialog::checkWorkload() {
    QPointer self(this);
    checkingWorkload_ = true;
    showGuard();
    const auto repository = read(branchAssignmentRepositoryProvider);
    // Kept in a local until self has been checked, because the form may be closed during the read.
    // One check after the try block covers both the answer and the failure.
    std::optional<ActiveWorkload> counted;
    try {
        counted = co_await repository->fetchActiveWorkload(member_.profileId);
    } catch (...) {
        // Without a count the guard shows its heading only.
    }
    if (!self) co_return;
    checkingWorkload_ = false;
    workload_ = counted;
    showGuard();
}

// Draws the guard from checkingWorkload_ and workload_. One open runsheet or shipment is enough to
// block: 0 runsheets and 2 shipments give the red tone, the counts and the warning, while 0 and 0
// give teal with the counts alone. During the check there is no count yet, so the box is teal.
void MoveStaffBranchDialog::showGuard() {
    const bool blocked = workload_ && (workload_->activeRunsheets >= 1 || workload_->activeShipments >= 1);
    const quint32 tone = blocked ? AppPalette::red500 : AppPalette::teal600;
    std::vector<LayoutItem> lines{
        Row{toneIcon(blocked ? u"warning"_s : u"verified_user"_s, tone, 18),
            Flex{1, styledText(u"move-dialog-guard-heading"_s, u"حماية عهدة المندوب التشغيلية:"_s,
                               [tone] { return AppType::label().withColor(tone); })}}
            .spacing(AppSpace::s8)};
    if (checkingWorkload_) {
        lines.emplace_back(styledText(u"move-dialog-guard-checking"_s, u"جاري فحص العهدة النشطة..."_s,
                                      [] { return AppType::caption(); }));
    } else if (workload_) {
        lines.emplace_back(styledText(u"move-dialog-guard-counts"_s,
                                      moveWorkloadLine(workload_->activeRunsheets, workload_->activeShipments),
                                      [blocked] {
                                          TextStyle style = AppType::secondary();
                                          if (blocked) style.color = AppPalette::red500;
                                          return style;
                                      }));
    }
    if (blocked)
        lines.emplace_back(styledText(u"move-dialog-guard-warning"_s,
                                      u"تنبيه: مينفعش تنقل المندوب وعليه عهدة مفتوحة. سوي واقفل الشيتات والشحنات الأول."_s,
                                      [] { return AppType::secondary().withColor(AppPalette::red500); }, 3));
    guard_->setContent(tintedPanel(u"move-dialog-guard-box"_s, tone, Column{std::move(lines)}.spacing(AppSpace::s6).build()));
}

QCoro::Task<> MoveStaffBranchDialog::submit() {
    if (!target_ || submitting_) co_return;
    // A copy, because the handler of the combo box can change target_ while the request runs. The
    // request and the refresh after it must name the same branch.
    const Hub target = *target_;
    showStaffError(errorBox_, error_, QString());
    const auto repository = read(branchAssignmentRepositoryProvider);
    const qint64 sourceId = branch_.id;
    const ChangeOutcome<MoveBranchResult> change = co_await runChange(
        this,
        {.busy = confirm_,
         .setBusy =
             [this](bool busy) {
                 submitting_ = busy;
                 refreshButtons();
             },
         .callerShowsFailure = true},
        [&] { return repository->moveProfileBranch(member_.profileId, staffReasonOf(reason_), target.id); });
    if (change.failed()) showStaffError(errorBox_, error_, branchUserMessage(change.error()));
    if (!change.succeeded()) co_return;
    // Takes both ids because a move changes two branches: the member leaves the source and joins
    // the target.
    invalidateBranchMove(container(), sourceId, target.id);
    AppDialog::closeWith(this, true);
}

QCoro::Task<> MoveStaffBranchDialog::show(QWidget* context, Hub branch, BranchAssignmentItem member) {
    // Built before member is moved into the form, since the subtitle is made from its fields.
    const QString subtitle = moveMemberSubtitle(member);
    auto* form = new MoveStaffBranchDialog(std::move(branch), std::move(member));
    co_await AppDialog::run<bool>(context, staffDialogParts(u"نقل دائم إلى فرع آخر"_s, subtitle, u"swap_horiz"_s,
                                                       AppPalette::deepOrange600, form, form->actions()));
}

}  // namespace tarvo
