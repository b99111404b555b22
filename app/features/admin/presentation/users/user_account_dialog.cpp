/*
 * Builds one dialog that either creates an account or edits an employee's row, depending on
 * whether the inputs hold that row. Creation sends everything in one request and stays open until
 * the answer, then hands over to the created-account dialog. An edit first saves changed follow-up
 * hubs while open, then closes and reports the profile update on the users page; a permanent hub
 * transfer has its own button and request. Coroutines outlive button presses, so they hold guarded
 * pointers and check them after waiting before touching widgets.
 */
#include "features/admin/presentation/users/user_account_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/phone_number.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "features/admin/presentation/providers/user_accounts_controller.h"
#include "features/admin/presentation/users/account_created_dialog.h"
#include "features/admin/presentation/users/account_form_checks.h"
#include "features/admin/presentation/users/create_failure_notice.h"
#include "features/branches/data/models/branch_mutation_results.h"
#include "features/branches/data/repositories/branch_mutation_repository.h"
#include "features/branches/presentation/providers/branch_mutation_controller.h"
#include "features/branches/presentation/providers/branch_mutation_providers.h"
#include "features/branches/presentation/providers/employee_followup_actions.h"
#include "features/branches/presentation/providers/employee_followup_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/mnemonic_free_text.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace tarvo {

namespace {

// The value is stored as item data in the role picker and is what role() returns; the two texts
// are only labels.
struct AccountRoleChoice {
    const char16_t* value;
    const char16_t* ar;
    const char16_t* en;
};
// The array order is the order in the picker. The values are also compared as literals in
// followRoleChange(), editForm(), validate() and submit(), so renaming one here means changing it
// there too.
const AccountRoleChoice accountRoleChoices[] = {
    {u"platform_owner", u"مالك المنصة", u"Platform Owner"},
    {u"courier", u"مندوب", u"Courier"},
    {u"admin", u"مدير النظام", u"System Admin"},
    {u"operation", u"التشغيل", u"Operations"},
    {u"finance", u"المالية", u"Finance"},
    {u"employee", u"موظف (يشوف حسابه بس)", u"Employee (own account only)"},
    {u"hub_manager", u"مدير فرع", u"Branch Manager"},
    {u"customer_service", u"خدمة العملاء", u"Customer Support"},
};
constexpr int accountSmallTextSize = 12;
constexpr quint32 accountOrange = 0xFFF97316;

// Folds a missing row and a missing field into the same empty string, so callers need just one
// isEmpty() test.
QString employeeText(const std::optional<Json>& row, const char* key) {
    if (!row) return {};
    return anyTextField(presentField(*row, key)).value_or(QString());
}

// Only a JSON integer counts as a hub: with "hub_id" given as the text "7", or absent, the
// employee is treated as having no hub.
std::optional<qint64> employeeHubId(const std::optional<Json>& row) {
    if (!row) return std::nullopt;
    const Json* value = presentField(*row, "hub_id");
    return value && value->is_number_integer() ? std::optional<qint64>(value->get<qint64>()) : std::nullopt;
}

QLineEdit* accountLineField(const QString& key) { return withKey(new QLineEdit, key); }

QLabel* accountSmallLine(const QString& key, quint32 colour) {
    QLabel* label = plainLabel(QString(), key);
    QFont font = label->font();
    font.setPixelSize(accountSmallTextSize);
    label->setFont(font);
    // The mask drops the alpha byte and the padding keeps six hex digits, as the style sheet
    // needs: 0xFFF97316 becomes #f97316. Without the padding a colour with a small red part would
    // come out too short.
    label->setStyleSheet(u"color: #%1;"_s.arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')));
    label->setWordWrap(true);
    return label;
}

QLabel* accountHeading(const QString& key, const QString& ar, const QString& en) {
    QLabel* label = bindText(plainLabel(QString(), key), ar, en);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

// An id that is not in the list still gives a usable text: hub 12 becomes "Hub #12", while no id
// at all reads "Unassigned".
QString userHubName(const QList<Hub>& hubs, std::optional<qint64> hubId) {
    if (!hubId) return trText(u"غير محدد"_s, u"Unassigned"_s);
    for (const Hub& hub : hubs) {
        if (hub.id == *hubId) return hub.name + u" ("_s + hub.city + u')';
    }
    return trText(u"فرع #"_s, u"Hub #"_s) + QString::number(*hubId);
}

// editing_ and profileId_ are read from inputs_ after the argument has been moved into it, so
// inputs_ has to stay declared before them in the class.
UserAccountDialog::UserAccountDialog(UserAccountDialogInputs inputs, QWidget* screen, QWidget* parent)
    : ConsumerView(parent),
      inputs_(std::move(inputs)),
      screen_(screen),
      editing_(inputs_.employee.has_value()),
      profileId_(employeeText(inputs_.employee, "id")),
      name_(accountLineField(u"account-name"_s)),
      phone_(accountLineField(u"account-phone"_s)),
      nameError_(fieldErrorLine(u"account-name-error"_s)),
      phoneError_(fieldErrorLine(u"account-phone-error"_s)),
      cancel_(withKey(new AppButton(QString(), {}, AppButtonVariant::tertiary), u"account-cancel"_s)),
      primary_(withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"account-primary"_s)) {
    setObjectName(u"user-account-dialog"_s);
    name_->setText(employeeText(inputs_.employee, "full_name"));
    phone_->setText(employeeText(inputs_.employee, "phone"));
    bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
    cancel_->setOnPressed([this] { AppDialog::dismissHolding(this); });
    if (editing_)
        bindText(primary_, u"حفظ"_s, u"Save"_s);
    else
        bindText(primary_, u"إنشاء"_s, u"Create"_s);
    primary_->setOnPressed([this] { launch(submit(), "Saving an account"); });
    // Only one of the two forms is built, so the widgets of the other do not exist. Shared methods
    // test editing_ or the pointer itself before they use such a widget, as role() does with
    // role_.
    Column{editing_ ? editForm() : newAccountForm()}.attachTo(this);
}

QWidget* UserAccountDialog::newAccountForm() {
    role_ = withKey(new QComboBox, u"account-role"_s);
    for (const AccountRoleChoice& choice : accountRoleChoices) {
        const QString value = QString::fromUtf16(choice.value);
        // Only a platform owner is offered the role of platform owner; for other viewers the entry
        // is never added.
        if (value == u"platform_owner"_s && !inputs_.viewerIsPlatformOwner) continue;
        role_->addItem(trText(QString::fromUtf16(choice.ar), QString::fromUtf16(choice.en)), value);
    }
    // The starting role is looked up by value, so reordering the table or leaving out an entry
    // does not change it.
    role_->setCurrentIndex(role_->findData(u"courier"_s));
    company_ = withKey(new QComboBox, u"account-company"_s);
    for (const ShippingCompany& company : inputs_.companies)
        company_->addItem(company.name + u" ("_s + company.code + u')', company.id);
    // A platform owner starts on the first company of the list, anyone else on their own. When
    // there is none, index -1 leaves the picker empty, and for a platform owner chosenCompanyId()
    // then returns nothing.
    const std::optional<QString> startCompany =
        inputs_.viewerIsPlatformOwner
            ? (inputs_.companies.isEmpty() ? std::nullopt : std::optional(inputs_.companies.first().id))
            : inputs_.viewerCompanyId;
    company_->setCurrentIndex(startCompany ? company_->findData(*startCompany) : -1);
    companyError_ = fieldErrorLine(u"account-company-error"_s);
    email_ = accountLineField(u"account-email"_s);
    email_->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    emailError_ = fieldErrorLine(u"account-email-error"_s);
    emailLabel_ = plainLabel(QString(), u"account-email-label"_s);
    emailHelp_ = accountSmallLine(u"account-email-help"_s, AppPalette::slate500);
    password_ = accountLineField(u"account-password"_s);
    passwordError_ = fieldErrorLine(u"account-password-error"_s);
    // The suggestion is written into the password field like typed text, so it can still be edited
    // and goes through the same check in validate().
    auto* suggest = withKey(new AppIconButton(materialIcon(u"auto_fix_high"_s, [] { return AppPalette::blue600; }),
                                              trText(u"اقترح كلمة سر"_s, u"Suggest a password"_s),
                                              [this] { password_->setText(suggestPassword()); }),
                            u"account-suggest-password"_s);
    failure_ = new RebuiltRegion;
    companyField_ =
        FormField{
            .control = company_, .label = bilingual(u"شركة الشحن"_s, u"Shipping Company"_s), .error = companyError_}
            .layout()
            .build();
    // Connected only now because followRoleChange() uses the company field and the email widgets,
    // which did not exist while the role picker was being filled.
    connect(role_, &QComboBox::currentIndexChanged, this, [this] { followRoleChange(); });
    auto* form =
        Column{
            FormField{.control = role_, .label = bilingual(u"الصلاحية"_s, u"Role"_s)}.layout(),
            companyField_,
            FormField{.control = name_, .label = bilingual(u"الاسم الكامل"_s, u"Full Name"_s), .error = nameError_}
                .layout(),
            FormField{.control = phone_, .label = bilingual(u"رقم الهاتف"_s, u"Phone Number"_s), .error = phoneError_}
                .layout(),
            Column{emailLabel_, email_, emailHelp_, emailError_}.spacing(AppSpace::s4),
            FormField{.control = password_,
                      .label = bilingual(u"كلمة المرور"_s, u"Password"_s),
                      .error = passwordError_,
                      .shown = Row{Flex{1, password_}, suggest}.spacing(AppSpace::s4)}
                .layout(),
            failure_}
            .spacing(AppSpace::s12)
            .build();
    // The starting role was set before the signal was connected, so this call gives the company
    // field and the email texts their first state.
    followRoleChange();
    return form;
}

// Adapts the creation form to the chosen role. The company field is shown only when a platform
// owner creates an account other than a platform owner's, and validate() relies on that visibility
// to decide whether a company is required.
void UserAccountDialog::followRoleChange() {
    const bool courier = role() == u"courier"_s;
    companyField_->setVisible(inputs_.viewerIsPlatformOwner && role() != u"platform_owner"_s);
    emailLabel_->setText(courier ? trText(u"الإيميل (اختياري)"_s, u"Email (optional)"_s)
                                 : trText(u"البريد الإلكتروني"_s, u"Email Address"_s));
    // The email row is put together without a FormField, so its accessible name is kept in step
    // with the changing label here.
    email_->setAccessibleName(emailLabel_->text());
    emailHelp_->setText(
        courier ? trText(u"مالوش إيميل؟ سيبها فاضية، وهيدخل برقم موبايله وكلمة السر"_s,
                         u"No email? Leave it empty and they sign in with their mobile number and password"_s)
                : trText(u"إيميل للحساب ده بس، مش مستخدم في أي حساب تاني على ترفو"_s,
                         u"An email only this account uses, not used by any other Tarvo account"_s));
}

// Name and phone are editable for everyone; the hub sections depend on the right to manage hubs
// and on the role in the row. Operation and hub_manager get follow-up hubs and transfer, a courier
// gets the transfer alone. A row without a role counts as courier through role().
QWidget* UserAccountDialog::editForm() {
    std::vector<LayoutItem> parts{
        FormField{.control = name_, .label = bilingual(u"الاسم الكامل"_s, u"Full Name"_s), .error = nameError_}
            .layout(),
        FormField{.control = phone_, .label = bilingual(u"رقم الهاتف"_s, u"Phone Number"_s), .error = phoneError_}
            .layout()};
    const QString rowRole = role();
    if (inputs_.mayManageHubs && (rowRole == u"operation"_s || rowRole == u"hub_manager"_s))
        parts.emplace_back(followUpSection());
    if (inputs_.mayManageHubs && (rowRole == u"courier"_s || rowRole == u"hub_manager"_s || rowRole == u"operation"_s))
        parts.emplace_back(transferSection());
    return Column{std::move(parts)}.spacing(AppSpace::s12).build();
}

// Hubs of the employee's company except the home hub, used for both follow-up and transfer. With
// home hub 4, hubs 4 and 5 in the same company and hub 6 in another, only 5 remains. A missing
// company is compared as an empty string, so an employee without one matches hubs without one.
QList<Hub> UserAccountDialog::candidateHubs() const {
    const QString companyId = employeeText(inputs_.employee, "company_id");
    const std::optional<qint64> home = employeeHubId(inputs_.employee);
    QList<Hub> candidates;
    for (const Hub& hub : inputs_.hubs) {
        if (hub.companyId.value_or(QString()) == companyId && (!home || hub.id != *home)) candidates << hub;
    }
    return candidates;
}

QWidget* UserAccountDialog::followUpSection() {
    const QString home = userHubName(inputs_.hubs, employeeHubId(inputs_.employee));
    QLabel* homeLine = plainLabel(trText(u"فرعه الأساسي: "_s + home + u". بيتغير من النقل الدائم تحت."_s,
                                         u"Home hub: "_s + home + u". Change it from the permanent transfer below."_s),
                                  u"account-followup-home"_s);
    homeLine->setWordWrap(true);
    QLabel* help = bindText(plainLabel(QString(), u"account-followup-help"_s),
                            u"اختار الفروع اللي هيتابعها. ده مش بيغير فرعه الأساسي."_s,
                            u"Pick the hubs this person follows up. This does not change their home hub."_s);
    help->setWordWrap(true);
    auto* chips = new RebuiltRegion;
    const QList<Hub> candidates = candidateHubs();
    // Runs again for later states of the provider and rebuilds the chips from followed_, not from
    // the newly read value. The candidates are captured by value because the local list is gone by
    // then.
    watch(employeeFollowupHubIdsProvider(profileId_), [this, chips,
                                                       candidates](const AsyncValue<QList<qint64>>& value) {
        // The loading text appears only before the first read; a later reload leaves the chips in
        // place.
        if (value.isLoading() && !followLoaded_) {
            return chips->setContent(
                bindText(plainLabel(QString(), u"account-followup-loading"_s), u"جاري التحميل..."_s, u"Loading..."_s));
        }
        if (!followLoaded_) {
            // Only the first read counts: later ones keep the administrator's selection.
            const QList<qint64> ids = value.hasValue() && !value.hasError() ? value.value() : QList<qint64>{};
            // Both sets start equal: the chips change followed_, while followedLoaded_ stays as
            // the baseline that submit() compares against.
            followed_ = QSet<qint64>(ids.begin(), ids.end());
            followedLoaded_ = followed_;
            followLoaded_ = true;
        }
        if (candidates.isEmpty()) {
            return chips->setContent(bindText(plainLabel(QString(), u"account-followup-none"_s),
                                              u"مفيش فروع تانية في الشركة."_s, u"No other hubs in this company."_s));
        }
        std::vector<LayoutItem> items;
        // The list holds only the buttons of the current content, so the pointers from the
        // previous build are dropped before that content is replaced.
        chips_.clear();
        for (const Hub& hub : candidates) {
            // Qt reads an ampersand in button text as a shortcut marker, so the hub name is passed
            // through mnemonicFreeText() first.
            auto* chip =
                withKey(new QPushButton(mnemonicFreeText(hub.name)), u"account-followup-"_s + QString::number(hub.id));
            chip->setCheckable(true);
            // Checked before the signal is connected, so that restoring the selection does not
            // write back into followed_.
            chip->setChecked(followed_.contains(hub.id));
            connect(chip, &QPushButton::toggled, this, [this, id = hub.id](bool on) {
                if (on)
                    followed_.insert(id);
                else
                    followed_.remove(id);
            });
            chips_ << chip;
            items.emplace_back(chip);
        }
        chips->setContent(Wrap{std::move(items)}.spacing(AppSpace::s6, AppSpace::s6).build());
    });
    return Column{new ThemeDivider,
                  accountHeading(u"account-followup-heading"_s, u"فروع المتابعة"_s, u"Follow-up Hubs"_s), homeLine,
                  help, chips}
        .spacing(AppSpace::s8)
        .build();
}

// Builds the transfer part with a button of its own, separate from Save: moving takes effect
// through moveToHub() and does not wait for submit().
QWidget* UserAccountDialog::transferSection() {
    const QString current = userHubName(inputs_.hubs, employeeHubId(inputs_.employee));
    QLabel* line =
        plainLabel(trText(u"لازم تكتب سبب النقل. الفرع الحالي: "_s, u"A reason is required. Current hub: "_s) + current,
                   u"account-transfer-current"_s);
    line->setWordWrap(true);
    newHub_ = withKey(new QComboBox, u"account-transfer-hub"_s);
    for (const Hub& hub : candidateHubs()) newHub_->addItem(hub.name + u" ("_s + hub.city + u')', hub.id);
    // A combo box selects its first entry by itself when filled; clearing that makes the new hub a
    // deliberate choice.
    newHub_->setCurrentIndex(-1);
    reason_ = accountLineField(u"account-transfer-reason"_s);
    workload_ = accountSmallLine(u"account-transfer-workload"_s, AppPalette::emerald500);
    transferError_ = accountSmallLine(u"account-transfer-error"_s, AppPalette::red500);
    transferError_->hide();
    move_ = withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"account-transfer-move"_s);
    bindText(move_, u"انقله للفرع الجديد"_s, u"Move to the new hub"_s);
    // The move button has no action until a hub is chosen and loses it again at index -1, so
    // moveToHub() can count on a current entry. Choosing another hub also hides the error of the
    // previous attempt.
    connect(newHub_, &QComboBox::currentIndexChanged, this, [this](int index) {
        transferError_->hide();
        if (index < 0) return move_->setOnPressed({});
        move_->setOnPressed([this] { launch(moveToHub(), "Moving a profile to another hub"); });
    });
    // Started without waiting, so the section shows at once and the workload line fills in later.
    // It has to come after workload_ is created, because the coroutine writes to it.
    launch(readWorkload(), "Reading the open work before a move");
    return Column{
        new ThemeDivider,
        accountHeading(u"account-transfer-heading"_s, u"نقل دائم لفرع تاني"_s, u"Permanent Hub Transfer"_s),
        line,
        FormField{.control = newHub_, .label = bilingual(u"الفرع الجديد"_s, u"New Hub"_s)}.layout(),
        FormField{.control = reason_, .label = bilingual(u"سبب النقل (مطلوب)"_s, u"Transfer Reason (Required)"_s)}
            .layout(),
        workload_,
        transferError_,
        Row{move_, Stretch{}}}
        .spacing(AppSpace::s8)
        .build();
}

// Tells the administrator about open work before a transfer. The result is only a notice: nothing
// here disables the move button.
QCoro::Task<> UserAccountDialog::readWorkload() {
    // Read once for the dialog, not on every redraw.
    QPointer self(this);
    const auto repository = read(branchMutationRepositoryProvider);
    std::optional<ActiveWorkload> work;
    try {
        // The exception is swallowed on purpose of the flow below: without a result the line
        // simply stays blank and the rest of the dialog keeps working.
        work = co_await repository->fetchActiveWorkload(profileId_);
    } catch (...) {
    }
    // The dialog may have been closed during the request, so self is tested before workload_ is
    // used.
    if (!self || !work) co_return;
    // Either count is enough: 0 runsheets and 3 shipments still give the orange warning, and only
    // 0 and 0 give the green line.
    const bool open = work->activeRunsheets != 0 || work->activeShipments != 0;
    const QString runsheets = QString::number(work->activeRunsheets);
    const QString shipments = QString::number(work->activeShipments);
    workload_->setText(
        open ? trText(u"خلي بالك: معاه عهدة مفتوحة ("_s + runsheets + u" شيت، "_s + shipments +
                          u" شحنة). اقفلها الأول قبل النقل."_s,
                      u"Warning: open custody ("_s + runsheets + u" runsheets, "_s + shipments +
                          u" shipments). Close it before the transfer."_s)
             : trText(u"مفيش عهدة مفتوحة على الحساب ده."_s, u"No open custody or runsheets on this account."_s));
    workload_->setStyleSheet(
        u"color: #%1;"_s.arg((open ? accountOrange : AppPalette::emerald500) & 0xFFFFFF, 6, 16, QLatin1Char('0')));
}

// Sends the transfer and keeps the dialog open until the answer. A failure is shown beside the
// button with the entries intact; a success closes the whole dialog, so unsaved edits to the name,
// phone or follow-up hubs are not sent.
QCoro::Task<> UserAccountDialog::moveToHub() {
    // Trimmed before the test, so a reason made only of spaces is refused without a request.
    const QString reason = reason_->text().trimmed();
    if (reason.isEmpty()) {
        transferError_->setText(trText(u"اكتب سبب النقل الأول."_s, u"Enter a transfer reason first."_s));
        transferError_->show();
        co_return;
    }
    QPointer self(this);
    // Read before waiting, so a change in the picker during the request cannot alter the hub that
    // is sent.
    const qint64 target = newHub_->currentData().toLongLong();
    transferError_->hide();
    bindText(move_, u"جاري النقل..."_s, u"Transferring..."_s);
    move_->setLoading(true);
    BranchMutationController& controller = read(branchMutationControllerProvider.notifier());
    const ActionOutcome<MoveBranchResult> moved = co_await controller.moveProfile(profileId_, reason, target);
    // Everything below uses members and widgets, which are gone if the dialog was destroyed during
    // the wait.
    if (!self) co_return;
    move_->setLoading(false);
    bindText(move_, u"انقله للفرع الجديد"_s, u"Move to the new hub"_s);
    if (!moved) {
        transferError_->setText(friendlyErrorMessage(moved.error()));
        transferError_->show();
        co_return;
    }
    // The page pointer is copied and the user list invalidated while the dialog still exists;
    // after the dismissal only the local copy is used. Invalidating makes the users page read the
    // employee's new hub.
    QPointer screen = screen_;
    container().invalidate(adminUsersProvider);
    AppDialog::dismissHolding(this);
    if (screen && screen->isVisible())
        AppSnackbars::success(screen, trText(u"اتنقل للفرع الجديد"_s, u"Moved to the new hub"_s));
}

// The picker decides when it exists, which is only in the creation form; otherwise the role comes
// from the row. The fallback to courier also keeps the result from being empty for a row without a
// role.
QString UserAccountDialog::role() const {
    if (role_) return role_->currentData().toString();
    const QString rowRole = employeeText(inputs_.employee, "role");
    return rowRole.isEmpty() ? u"courier"_s : rowRole;
}

// The company has three sources: the employee's own row when editing, the viewer's company when
// the viewer is no platform owner, and the picker otherwise. The hidden picker is therefore never
// consulted for a viewer who may not choose.
std::optional<QString> UserAccountDialog::chosenCompanyId() const {
    if (editing_) {
        const QString id = employeeText(inputs_.employee, "company_id");
        return id.isEmpty() ? std::nullopt : std::optional(id);
    }
    if (!inputs_.viewerIsPlatformOwner) return inputs_.viewerCompanyId;
    if (company_->currentIndex() < 0) return std::nullopt;
    return company_->currentData().toString();
}

// Runs every check instead of stopping at the first failure, so all wrong fields are marked at
// once. An empty message clears the line left by an earlier attempt.
bool UserAccountDialog::validate() {
    bool ok = true;
    const auto check = [&ok](QLabel* line, const QString& message) {
        showFieldError(line, message);
        if (!message.isEmpty()) ok = false;
    };
    // A company is demanded only while its field is shown, so the user is not stopped by an error
    // they cannot see. companyError_ exists only in the creation form, hence the pointer test in
    // the other branch.
    if (!editing_ && companyField_->isVisible() && !chosenCompanyId())
        check(companyError_, trText(u"اختار شركة الموظف"_s, u"Choose the company for this person"_s));
    else if (companyError_)
        check(companyError_, {});
    check(nameError_, name_->text().trimmed().isEmpty() ? trText(u"اكتب الاسم"_s, u"Enter the name"_s) : QString());
    const QString phone = phone_->text().trimmed();
    // Blank is tested before the format, so an empty field asks for a number instead of calling it
    // invalid.
    check(phoneError_, phone.isEmpty() ? trText(u"اكتب رقم الموبايل"_s, u"Enter the phone number"_s)
                       : !isValidInternationalPhone(phone)
                           ? trText(u"رقم الموبايل مش مظبوط"_s, u"Invalid phone number"_s)
                           : QString());
    if (!editing_) {
        // The second argument marks a courier, the one role whose email the form labels as
        // optional.
        check(emailError_, accountEmailError(email_->text(), role() == u"courier"_s));
        check(passwordError_, accountPasswordError(password_->text()));
    }
    return ok;
}

// Order matters here: validation, then follow-up hubs, then the profile or the new account. Since
// the hubs are saved first, a failure there stops before the profile update is sent, and the
// dialog is still open to try again.
QCoro::Task<> UserAccountDialog::submit() {
    // A second press is dropped while a creation is waiting for its answer.
    if (primary_->isLoading()) co_return;
    QPointer self(this);
    // Sets are compared by content, so switching a chip on and off again is no change and sends
    // nothing, while going from {3, 5} to {3} does. Before the first read has arrived there is no
    // baseline, so nothing counts as changed.
    const bool changed = editing_ && followLoaded_ && followed_ != followedLoaded_;
    if (!validate()) co_return;
    if (changed && !profileId_.isEmpty()) {
        bindText(primary_, u"جاري الحفظ..."_s, u"Saving..."_s);
        QList<qint64> ids(followed_.begin(), followed_.end());
        // A QSet has no fixed order; sorting sends the same selection in the same order each time,
        // so {9, 2} goes out as 2, 9.
        std::sort(ids.begin(), ids.end());
        const bool saved = co_await read(employeeFollowupActionsProvider.notifier()).setBranches(ids, profileId_);
        if (!self) co_return;
        if (!saved) {
            bindText(primary_, u"حفظ"_s, u"Save"_s);
            AppSnackbars::error(
                this, trText(u"فروع المتابعة ما اتحفظتش. جرب تاني."_s, u"Follow-up hubs were not saved. Try again."_s));
            co_return;
        }
    }
    UserAccountsController& controller = read(userAccountsControllerProvider.notifier());
    if (editing_) {
        // All that the request and the report need is copied into locals before the dialog is
        // dismissed. After the wait there is no check of self, so code added below must not touch
        // members or widgets of the dialog.
        const ProfileUpdate update{.fullName = name_->text().trimmed(), .phone = phone_->text().trimmed()};
        const QString id = profileId_;
        QPointer screen = screen_;
        AppDialog::dismissHolding(this);
        const std::optional<QString> failure = co_await controller.updateUser(id, update, std::nullopt, std::nullopt);
        // The result is reported only if the users page is still there and visible; otherwise the
        // update has been sent but no message appears.
        if (!screen || !screen->isVisible()) co_return;
        if (failure)
            AppSnackbars::error(screen, *failure);
        else
            AppSnackbars::success(screen, trText(u"تم حفظ البيانات"_s, u"Profile saved"_s));
        co_return;
    }
    const QString chosenRole = role();
    // A platform owner account gets no company, even though the hidden picker may still hold one
    // from the role chosen before. The password is taken exactly as typed, while the other texts
    // are trimmed.
    NewAccount account{.fullName = name_->text().trimmed(),
                       .email = email_->text().trimmed(),
                       .password = password_->text(),
                       .role = chosenRole,
                       .phone = phone_->text().trimmed(),
                       .companyId = chosenRole == u"platform_owner"_s ? std::nullopt : chosenCompanyId()};
    // Removes the notice of the previous attempt so that it is not read as the answer to this one.
    failure_->clear();
    primary_->setLoading(true);
    const AccountCreation created = co_await controller.createUser(account, std::nullopt, std::nullopt);
    if (!self) co_return;
    primary_->setLoading(false);
    // The dialog stays open with the entries as they were, so the administrator can correct them
    // and press again.
    if (created.failure) {
        failure_->setContent(new CreateFailureNotice(*created.failure));
        co_return;
    }
    // Filled from the account that was sent, not from the fields, which could have been edited
    // during the wait.
    AccountCreatedDetails details{.displayName = account.fullName,
                                  .role = chosenRole,
                                  .email = account.email,
                                  .phone = account.phone,
                                  .password = account.password,
                                  .extrasSaved = created.extrasSaved};
    handOverToAccountCreated(this, screen_, std::move(details), account.companyId, inputs_.companies);
}

// Wraps the dialog's run in a task that launch() can start. The parts are taken by value because
// the coroutine can outlive the locals of the function that starts it.
static QCoro::Task<> runAccountDialog(QWidget* screen, AppDialogParts parts) {
    co_await AppDialog::run(screen, std::move(parts));
}

void showUserAccountDialog(QWidget* screen, UserAccountDialogInputs inputs) {
    // This flag and the subtitle are taken before the inputs are moved into the dialog's content,
    // after which the row can no longer be read here.
    const bool editing = inputs.employee.has_value();
    const QString subtitle = employeeText(inputs.employee, "full_name");
    auto* content = new UserAccountDialog(std::move(inputs), screen);
    AppDialogParts parts;
    parts.title = editing ? trText(u"تعديل بيانات الموظف"_s, u"Edit Staff Profile"_s)
                          : trText(u"إضافة مستخدم جديد"_s, u"Create User Account"_s);
    parts.subtitle = editing ? subtitle
                             : trText(u"الصلاحية والشركة بيحددوا الموظف يشوف إيه"_s,
                                      u"Role and company decide what this person can see"_s);
    parts.content = content;
    // The buttons are created by the content but handed to the surrounding dialog, which lets
    // submit() change the primary button's text and loading state directly.
    parts.actions = {content->cancelButton(), content->primaryButton()};
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"manage_accounts"_s, [] { return AppPalette::blue600; });
    launch(runAccountDialog(screen, std::move(parts)), "Showing the account dialog");
}

}  // namespace tarvo
