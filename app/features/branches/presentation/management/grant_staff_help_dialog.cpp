/*
 * Collects an account, a host branch, a period and an optional reason, and grants the temporary
 * help. The chosen role decides which account list is loaded; the account and branch lists arrive
 * asynchronously and may be filled again while the dialog is open. accountId_, hostHubId_ and
 * saving_ together decide whether confirm is enabled, so code that changes one of them has to lead
 * to refreshButtons. The static show builds the form, hands its buttons to the dialog frame and
 * waits for the end date that submit closes with.
 */
#include "features/branches/presentation/management/grant_staff_help_dialog.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_date_picker.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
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

// In seconds, as addSecs expects: 7 × 86,400 = 604,800. A dialog opened on 1 June therefore
// proposes 8 June as the end.
constexpr qint64 helpWeek = 604800;
constexpr int choicesLoadingHeight = 56;

struct HelpRole {
    const char16_t* label;
    const char16_t* value;
};
// The value is what branchDirectoryProvider is asked for; the label is only shown. The first entry
// must match the initial role_, "courier": the constructor selects index 0 before it connects
// chooseRole, so nothing copies that selection into role_.
constexpr HelpRole helpRoles[] = {{u"مندوب", u"courier"}, {u"مدير فرع", u"hub_manager"}, {u"تشغيل", u"operation"}};

ThemedText* choicesFailure(const QString& key) {
    return styledText(key, QString(), [] { return AppType::secondary().withColor(AppPalette::red500); }, 4);
}

}  // namespace

GrantStaffHelpDialog::GrantStaffHelpDialog(QDateTime openedAt, QWidget* parent)
    : ConsumerView(parent),
      start_(openedAt),
      end_(openedAt.addSecs(helpWeek)),
      roles_(managementChoices(u"grant-help-role"_s, u"دور الحساب"_s)),
      accountArea_(withKey(new RebuiltRegion, u"grant-help-accounts"_s)),
      hubs_(managementChoices(u"grant-help-hub"_s, u"الفرع المستضيف"_s)),
      startButton_(withKey(new AppButton(QString(), [this] { launch(pickStart(), "Picking the start of help"); },
                                         AppButtonVariant::secondary),
                           u"grant-help-start"_s)),
      endButton_(withKey(new AppButton(QString(), [this] { launch(pickEnd(), "Picking the end of help"); },
                                       AppButtonVariant::secondary),
                         u"grant-help-end"_s)),
      reason_(managementReasonField(u"grant-help-reason"_s, u"سبب المساعدة"_s)),
      error_(managementErrorText(u"grant-help-error"_s)),
      cancel_(withKey(new AppButton(u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                      u"grant-help-cancel"_s)),
      confirm_(withKey(new AppButton(u"منح المساعدة"_s, [this] { launch(submit(), "Granting temporary help"); },
                                     AppButtonVariant::primary),
                       u"grant-help-confirm"_s)) {
    setObjectName(u"grant-help-dialog"_s);
    for (const HelpRole& role : helpRoles)
        roles_->addItem(QString::fromUtf16(role.label), QString::fromUtf16(role.value));
    roles_->setCurrentIndex(0);
    connect(roles_, &QComboBox::currentIndexChanged, this, [this](int index) { chooseRole(index); });
    connect(hubs_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 means that nothing is chosen. It is handled apart because the empty item data
        // would otherwise convert to branch id 0.
        hostHubId_ = index < 0 ? std::nullopt : std::optional<qint64>(hubs_->itemData(index).toLongLong());
        clearError();
        refreshButtons();
    });
    startButton_->setIcon(materialIcon(u"play_arrow"_s, [] { return AppColors::textOn(); }));
    endButton_->setIcon(materialIcon(u"stop"_s, [] { return AppColors::textOn(); }));

    // Made before the view because it is used twice there: as the error page itself and, captured
    // by the lambda, as the label that receives the message.
    ThemedText* hubsFailure = choicesFailure(u"grant-help-hubs-error"_s);
    auto* hubArea = withKey(
        new AsyncValueView(hubsProvider, hubs_,
                           {.show = [this](const QList<Hub>& hubs) { fillHubs(hubs); },
                            .errorPrefix = [] { return u"الفروع ماتحملتش: "_s; },
                            .errorPage = {hubsFailure, [hubsFailure](const QString& message) { hubsFailure->setText(message); }}},
                           nullptr, container()),
        u"grant-help-hubs"_s);
    hubArea->setMinimumHeight(choicesLoadingHeight);
    // accounts_ is null until this call creates the box for the initial role.
    showAccounts();
    showPeriod();
    Column{managementLabelled(u"دور الحساب"_s, roles_),
           managementLabelled(u"الحساب المساعد"_s, accountArea_),
           managementLabelled(u"الفرع المستضيف"_s, hubArea),
           Row{Flex{1, startButton_}, Flex{1, endButton_}}.spacing(AppSpace::s8),
           reason_,
           error_}
        .spacing(AppSpace::s12)
        .attachTo(this);
    refreshButtons();
}

QList<QWidget*> GrantStaffHelpDialog::actions() const { return {cancel_, confirm_}; }

// role_ has to be set before showAccounts, which loads the directory of that role. The chosen
// account is forgotten because it came from the former role's list, so confirm stays disabled
// until an account is picked again.
void GrantStaffHelpDialog::chooseRole(int index) {
    role_ = index < 0 ? u"courier"_s : roles_->itemData(index).toString();
    accountId_.reset();
    clearError();
    showAccounts();
    refreshButtons();
}

// Builds a new box and a new loading view for the current role and puts them into the account
// region. Each call takes the next number from accountLists_, and the callbacks remember theirs.
// If couriers are list 1 and the user switches to hub managers, list 2 is in force, and courier
// rows that arrive late still carry 1 and are ignored.
void GrantStaffHelpDialog::showAccounts() {
    accounts_ = managementChoices(u"grant-help-account"_s, u"الحساب المساعد"_s);
    // The handler reads from this captured box, not from accounts_, which a later call points at
    // another one.
    QComboBox* box = accounts_;
    const int shown = ++accountLists_;
    connect(box, &QComboBox::currentIndexChanged, this, [this, box, shown](int index) {
        if (shown != accountLists_) return;  // the list of a role left behind
        accountId_ = index < 0 ? std::nullopt : std::optional<QString>(box->itemData(index).toString());
        clearError();
        refreshButtons();
    });
    ThemedText* failure = choicesFailure(u"grant-help-accounts-error"_s);
    auto* area = withKey(
        new AsyncValueView(branchDirectoryProvider(role_), box,
                           {.show =
                                [this, shown](const QList<BranchCandidate>& rows) {
                                    // fillAccounts writes to accounts_, the newest box, so without
                                    // this check late rows of one role would land in the list of
                                    // another.
                                    if (shown == accountLists_) fillAccounts(rows);
                                },
                            .errorPrefix = [] { return u"الحسابات ماتحملتش: "_s; },
                            .errorPage = {failure, [failure](const QString& message) { failure->setText(message); }}},
                           nullptr, container()),
        u"grant-help-accounts-area"_s);
    area->setMinimumHeight(choicesLoadingHeight);
    accountArea_->setContent(area);
}

void GrantStaffHelpDialog::fillAccounts(const QList<BranchCandidate>& candidates) {
    // clear() moves the index to -1; with signals on, the handler would wipe accountId_ before the
    // selection is restored from it below.
    const QSignalBlocker quiet(accounts_);
    accounts_->clear();
    for (const BranchCandidate& candidate : candidates) accounts_->addItem(helperCandidateLabel(candidate), candidate.id);
    // Restores the choice after a reload. findData gives -1 when the account is no longer listed,
    // and the id is then dropped too, so confirm cannot send an account that the box does not
    // show.
    accounts_->setCurrentIndex(accountId_ ? accounts_->findData(*accountId_) : -1);
    if (accounts_->currentIndex() < 0) accountId_.reset();
    refreshButtons();
}

// Works like fillAccounts, but on the one hub box that lives as long as the form. With branch 7
// chosen, a new list that contains 7 selects it again, and one without it clears hostHubId_. The
// handler is muted meanwhile, hence the explicit refreshButtons at the end.
void GrantStaffHelpDialog::fillHubs(const QList<Hub>& hubs) {
    const QSignalBlocker quiet(hubs_);
    hubs_->clear();
    for (const Hub& hub : hubs) hubs_->addItem(managementHubTitle(hub), hub.id);
    hubs_->setCurrentIndex(hostHubId_ ? hubs_->findData(*hostHubId_) : -1);
    if (hubs_->currentIndex() < 0) hostHubId_.reset();
    refreshButtons();
}

void GrantStaffHelpDialog::showPeriod() {
    startButton_->setText(u"من: "_s + managementDayText(start_));
    endButton_->setText(u"إلى: "_s + managementDayText(end_));
}

void GrantStaffHelpDialog::clearError() { showManagementError(error_, QString()); }

void GrantStaffHelpDialog::refreshButtons() {
    // The reason is not required, and the period is not tested here, since both dates have a value
    // from the constructor on.
    confirm_->setEnabled(accountId_ && hostHubId_ && !saving_);
    confirm_->setText(saving_ ? u"جاري المنح..."_s : u"منح المساعدة"_s);
}

QCoro::Task<> GrantStaffHelpDialog::pickStart() {
    // The form can be destroyed while the picker is open, so no member may be touched after the
    // wait until this pointer has been checked. A picker left without a day keeps the old date.
    QPointer self(this);
    const std::optional<QDate> picked = co_await pickDate(this, helpStartPick(start_, QDateTime::currentDateTime()));
    if (!self || !picked) co_return;
    // The time of opening is replaced by the start of the picked day: a dialog opened on 1 June at
    // 10:00 with 3 June picked starts on 3 June at 00:00. end_ does not move along; helpEndPick
    // copes with an end that now lies before the start.
    start_ = picked->startOfDay();
    showPeriod();
}

QCoro::Task<> GrantStaffHelpDialog::pickEnd() {
    QPointer self(this);
    const std::optional<QDate> picked = co_await pickDate(this, helpEndPick(start_, end_, QDateTime::currentDateTime()));
    if (!self || !picked) co_return;
    // As with the start, this is the first moment of the picked day.
    end_ = picked->startOfDay();
    showPeriod();
}

QCoro::Task<> GrantStaffHelpDialog::submit() {
    // Repeats the condition of the confirm button because submit is public and can be called
    // without a click.
    if (!accountId_ || !hostHubId_ || saving_) co_return;
    clearError();
    BranchMutationController& controller = read(branchMutationControllerProvider.notifier());
    // The step sets saving_ and refreshes the buttons while the change runs, which is what turns
    // away a second submit. A blank reason is passed as nullopt.
    const ChangeOutcome<HelpGrantResult> change = co_await runChange(
        this, managementChangeStep(confirm_, saving_, [this] { refreshButtons(); }),
        [&] { return controller.grantHelp(end_, *hostHubId_, *accountId_, managementReasonOf(reason_), start_); });
    // Success and failure are tested separately, so an outcome that is neither leaves the form as
    // it is. On failure the fields keep their content for another try.
    if (change.failed()) showManagementError(error_, friendlyErrorMessage(change.error()));
    // The date handed back is the one in the grant's result, not end_; show receives it through
    // run<QDateTime> and puts it into the success message.
    if (change.succeeded()) AppDialog::closeWith(this, change.value().endedAt);
}

QCoro::Task<> GrantStaffHelpDialog::show(QWidget* context) {
    AppDialogParts parts;
    parts.title = u"منح مساعدة مؤقتة"_s;
    parts.subtitle = u"المساعدة مؤقتة. الفرع الأساسي للحساب مش هيتغير."_s;
    auto* form = new GrantStaffHelpDialog;
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"handshake"_s, [] { return AppPalette::white; });
    // The widget that opened the dialog may be gone by the time it closes, so it is checked before
    // the message is shown. A dialog closed without a grant gives no date and no message.
    QPointer guard(context);
    const std::optional<QDateTime> end = co_await AppDialog::run<QDateTime>(context, std::move(parts));
    if (end && guard) AppSnackbars::success(context, u"تم منح المساعدة حتى "_s + managementDayText(*end));
}

}  // namespace tarvo
