/*
 * Collects a batch of sacks in a form, checks it, registers it and closes the dialog with the
 * result. Companies, couriers and groups are looked up separately once the form is built, and each
 * picker is filled as its answer arrives, so the form can be typed in meanwhile. The picked values
 * are kept in members and not read from the boxes, which lets a box be refilled without losing the
 * choice. Submitting runs the checks, locks the dialog during the call, and either closes it with
 * the registration or unlocks it and shows the failure.
 */
#include "features/sacks/presentation/register/register_sacks_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/egypt_governorates.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/sacks/data/repositories/sacks_repository.h"
#include "features/sacks/presentation/providers/sacks_providers.h"
#include "features/sacks/presentation/register/sack_registration_checks.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

// Used for both the field's maximum length and the counter, so the two agree.
constexpr int registerNotesLimit = 500;
constexpr int registerCaptionLines = 2;
constexpr int codesFewestLines = 2;
constexpr int codesMostLines = 5;

TextStyle registerCaptionText() { return AppType::caption().withColor(AppColors::textSubOn()); }

ThemedText* registerCaption(const QString& key, const QString& ar, const QString& en) {
    return bindText(new ThemedText(key, &registerCaptionText, registerCaptionLines), &ThemedText::setText, ar, en);
}

// The box is sized for about 12 characters whatever it holds, so a long company or group name
// arriving later does not widen the form.
QComboBox* registerPicker(const QString& key) {
    auto* box = withKey(new QComboBox, key);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
    return box;
}

QLineEdit* registerDigitsField(const QString& key) {
    auto* field = withKey(new QLineEdit, key);
    // The star lets the field be empty, which the optional parcels field needs. Signs, spaces and
    // decimal points cannot be typed.
    static const QRegularExpression digits(u"[0-9]*"_s);
    field->setValidator(new QRegularExpressionValidator(digits, field));
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    // Numbers read left to right, even when the form is laid out for Arabic.
    field->setLayoutDirection(Qt::LeftToRight);
    return field;
}

// Reads the value behind an item. An item added without data, such as "Later" or "None", gives
// null, and so does index -1.
std::optional<QString> registerChoice(const QComboBox* box, int index) {
    const QVariant data = box->itemData(index);
    if (!data.isValid() || data.isNull()) return std::nullopt;
    return data.toString();
}

void registerSelect(QComboBox* box, const std::optional<QString>& value) {
    // With a value, its item is selected, or none if the value is no longer in the list, as
    // findData gives -1. Without one, the first item is selected only if it carries no data, so
    // "Later" is chosen but a real courier never is by default.
    box->setCurrentIndex(value ? box->findData(*value) : (box->count() > 0 && !box->itemData(0).isValid() ? 0 : -1));
}

}  // namespace

RegisterSacksForm::RegisterSacksForm(std::shared_ptr<const SacksRepository> repository, QWidget* parent)
    : View(parent),
      repository_(std::move(repository)),
      company_(registerPicker(u"register-sacks-company"_s)),
      companyCaption_(registerCaption(u"register-sacks-company-caption"_s, u"ضيف الشركات اللي بتشتغل معاها كتجار الأول."_s,
                              u"Add the companies you work for as merchants first."_s)),
      from_(bindText(withKey(new QLineEdit, u"register-sacks-from"_s), u"فرع القاهرة"_s, u"Cairo branch"_s)),
      to_(bindText(withKey(new QLineEdit, u"register-sacks-to"_s), u"فرع دمنهور"_s, u"Damanhour branch"_s)),
      governorateBox_(registerPicker(u"register-sacks-governorate"_s)),
      usesCodes_(withKey(new QCheckBox, u"register-sacks-codes-switch"_s)),
      countArea_(new QWidget),
      count_(registerDigitsField(u"register-sacks-count"_s)),
      codesArea_(new QWidget),
      codes_(withKey(new QPlainTextEdit, u"register-sacks-codes"_s)),
      price_(withKey(new QLineEdit, u"register-sacks-price"_s)),
      parcels_(registerDigitsField(u"register-sacks-parcels"_s)),
      courier_(registerPicker(u"register-sacks-courier"_s)),
      groupBox_(registerPicker(u"register-sacks-group"_s)),
      groupCaption_(new ThemedText(u"register-sacks-group-caption"_s, &registerCaptionText, registerCaptionLines)),
      phone_(withKey(new QLineEdit, u"register-sacks-phone"_s)),
      notes_(withKey(new QLineEdit, u"register-sacks-notes"_s)),
      notesCounter_(plainLabel(QString(), u"register-sacks-notes-counter"_s)),
      companyError_(fieldErrorLine(u"register-sacks-company-error"_s)),
      fromError_(fieldErrorLine(u"register-sacks-from-error"_s)),
      toError_(fieldErrorLine(u"register-sacks-to-error"_s)),
      governorateError_(fieldErrorLine(u"register-sacks-governorate-error"_s)),
      countError_(fieldErrorLine(u"register-sacks-count-error"_s)),
      codesError_(fieldErrorLine(u"register-sacks-codes-error"_s)),
      priceError_(fieldErrorLine(u"register-sacks-price-error"_s)),
      parcelsError_(fieldErrorLine(u"register-sacks-parcels-error"_s)),
      failure_(fieldErrorLine(u"register-sacks-failure"_s)),
      submit_(bindText(withKey(new AppButton(
                                   {}, [this] { launch(submit(), "Registering sacks"); }, AppButtonVariant::primary),
                               u"register-sacks-submit"_s),
                       u"سجل واطبع الليبلات"_s, u"Register and print labels"_s)) {
    submit_->setIcon(materialIcon(u"inventory_2"_s, [] { return AppColors::foregroundOn(AppPalette::blue600); }));
    submit_->setExpand(true);
    // Hidden until the lookup has shown that there are no companies, since the hint would mislead
    // while the list is still on its way.
    companyCaption_->setVisible(false);
    QFont bold = failure_->font();
    bold.setWeight(QFont::Bold);
    failure_->setFont(bold);

    // The Arabic name is both the label and the stored value, so the governorate sent is the same
    // in either language.
    for (const EgyptGovernorate& governorate : egyptGovernorates())
        governorateBox_->addItem(governorate.nameAr, governorate.nameAr);
    // A combo box selects its first item when filled. Clearing that makes the user pick a
    // governorate, and keeps the box in step with governorate_, which is still null.
    governorateBox_->setCurrentIndex(-1);
    // activated fires for the user's choice and not for setCurrentIndex, so refilling a box does
    // not overwrite the remembered value.
    connect(company_, &QComboBox::activated, this, [this](int index) { companyId_ = registerChoice(company_, index); });
    connect(governorateBox_, &QComboBox::activated, this,
            [this](int index) { governorate_ = registerChoice(governorateBox_, index); });
    connect(courier_, &QComboBox::activated, this, [this](int index) { courierId_ = registerChoice(courier_, index); });
    connect(groupBox_, &QComboBox::activated, this, [this](int index) {
        const std::optional<QString> jid = registerChoice(groupBox_, index);
        // Cleared first, so "None" or an id that is not found leaves no group. The whole entry is
        // kept, not just its jid, because the request carries it.
        group_.reset();
        if (jid && groups_)
            for (const SackGroupChoice& group : *groups_)
                if (group.jid == *jid) {
                    group_ = group;
                    break;
                }
    });
    connect(usesCodes_, &QCheckBox::toggled, this, [this] { showCodesOrCount(); });

    price_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    price_->setLayoutDirection(Qt::LeftToRight);
    phone_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    phone_->setLayoutDirection(Qt::LeftToRight);
    notes_->setMaxLength(registerNotesLimit);
    notesCounter_->setAlignment(Qt::AlignTrailing);
    connect(notes_, &QLineEdit::textChanged, this, [this] { countNotes(); });
    codes_->setPlaceholderText(u"12345 12346 12347"_s);
    // Tab moves on to the next field instead of being typed among the codes.
    codes_->setTabChangesFocus(true);
    // The box grows from two to five lines of text plus its border. With a line of 16, a frame of
    // 1 and a document margin of 4, the extra is 2 * (1 + 4) = 10, giving 42 to 90 pixels.
    const int line = codes_->fontMetrics().lineSpacing();
    const int frame = 2 * (codes_->frameWidth() + int(codes_->document()->documentMargin()));
    codes_->setMinimumHeight(codesFewestLines * line + frame);
    codes_->setMaximumHeight(codesMostLines * line + frame);

    // Lays out one labelled field: the control first, any captions or counter below it, and the
    // error line if there is one. Fields that are not checked pass a null error.
    const auto field = [](QWidget* control, const QString& ar, const QString& en, QLabel* error,
                          std::vector<LayoutItem> extras = {}) {
        std::vector<LayoutItem> shown{control};
        for (LayoutItem& extra : extras) shown.push_back(std::move(extra));
        return FormField{.control = control,
                         .label = bilingual(ar, en),
                         .error = error,
                         .shown = LayoutItem(Column{std::move(shown)}.spacing(AppSpace::s4))}
            .layout();
    };
    Column{field(count_, u"عدد الشكاير"_s, u"Number of sacks"_s, countError_)}.attachTo(countArea_);
    Column{field(codes_, u"الأكواد"_s, u"Codes"_s, codesError_,
                 {registerCaption(u"register-sacks-codes-caption"_s, u"كود لكل شكارة، وبينهم مسافة أو سطر."_s,
                          u"One code per sack, separated by spaces or lines."_s)})}
        .attachTo(codesArea_);
    bindText(usesCodes_, u"الشكاير عليها أكواد الشركة"_s, u"The sacks carry the company’s codes"_s);
    auto* switchSubtitle =
        registerCaption(u"register-sacks-codes-switch-caption"_s,
                u"لو مقفولة، السيستم بيدي كل شكارة كود من 5 أرقام بيتطبع على الليبل."_s,
                u"When off, the system gives each sack a 5-digit code printed on its label."_s);
    switchSubtitle->setMaxLines(3);

    Column{field(company_, u"الشركة صاحبة الشكاير"_s, u"Company the sacks belong to"_s, companyError_, {companyCaption_}),
           Row{Flex{1, field(from_, u"من"_s, u"From"_s, fromError_)}, Flex{1, field(to_, u"رايحة لـ"_s, u"To"_s, toError_)}}
               .spacing(AppSpace::s12),
           field(governorateBox_, u"المحافظة اللي هتنزل فيها"_s, u"Governorate it is unloaded in"_s, governorateError_),
           Column{usesCodes_, switchSubtitle}.spacing(AppSpace::s2),
           countArea_,
           codesArea_,
           Row{Flex{1, field(price_, u"سعر الشكارة"_s, u"Price per sack"_s, priceError_,
                             {registerCaption(u"register-sacks-price-caption"_s, u"فاضي: سعر المحافظة"_s,
                                      u"Empty: the governorate price"_s)})},
               Flex{1, field(parcels_, u"شحنات جوه الشكارة"_s, u"Parcels inside"_s, parcelsError_,
                             {registerCaption(u"register-sacks-parcels-caption"_s, u"اختياري"_s, u"Optional"_s)})}}
               .spacing(AppSpace::s12),
           field(courier_, u"المندوب اللي هياخدها"_s, u"Courier taking them"_s, nullptr,
                 {registerCaption(u"register-sacks-courier-caption"_s,
                          u"لو اخترته، الشكاير تظهر عنده على طول في «ترفو مندوب»."_s,
                          u"If chosen, the sacks show up in his «Tarvo Courier» app right away."_s)}),
           field(groupBox_, u"جروب الشركة المستلمة (اختياري)"_s, u"Receiving company’s group (optional)"_s, nullptr,
                 {groupCaption_}),
           field(phone_, u"موبايل الفرع المستلم (اختياري)"_s, u"Receiving branch phone (optional)"_s, nullptr),
           field(notes_, u"ملاحظات (اختياري)"_s, u"Notes (optional)"_s, nullptr, {notesCounter_}),
           failure_}
        .spacing(AppSpace::s12)
        .attachTo(this);
    setFocusProxy(company_);
    // Sets the starting state by hand, as toggled fires only on a change.
    showCodesOrCount();
    // Puts "Later" and "None" into the pickers before any answer comes, so both can be left as
    // they are while the lookups run or if they fail.
    fillCouriers();
    fillGroups();
    retranslateUi();
    // Started last, because each lookup ends by filling widgets made above. They run
    // independently, so one that is slow or fails does not hold back the others.
    launch(lookUpCompanies(), "Looking up the sack companies");
    launch(lookUpCouriers(), "Looking up the sack couriers");
    launch(lookUpGroups(), "Looking up the WhatsApp groups");
}

// The submit button is not in the form's own column; the dialog takes it from here for its
// actions.
QList<QWidget*> RegisterSacksForm::actions() const { return {submit_}; }

void RegisterSacksForm::showEvent(QShowEvent* event) {
    View::showEvent(event);
    // The close button belongs to the dialog, so it is found only once the form sits inside one.
    // The flag is set only when it was found: a later show tries again, and after success the
    // tooltip is not bound twice.
    if (closeNamed_) return;
    // The dialog's close button cancels the registration, and says so.
    if (auto* close = window()->findChild<QWidget*>(u"app_dialog_close"_s)) {
        bindToolTip(close, u"إلغاء"_s, u"Cancel"_s);
        closeNamed_ = true;
    }
}

void RegisterSacksForm::countNotes() {
    // Twelve characters typed show as 12/500.
    notesCounter_->setText(QString::number(notes_->text().size()) + u'/' + QString::number(registerNotesLimit));
}

// The couriers and groups are filled again because their first items and the group caption are
// plain translated strings. The companies hold no such text and need no refill.
void RegisterSacksForm::retranslateUi() {
    countNotes();
    fillCouriers();
    fillGroups();
}

QCoro::Task<> RegisterSacksForm::lookUpCompanies() {
    // The form can be closed while the answer is awaited, so self is checked before any member is
    // touched again, on success and on failure alike.
    const QPointer<RegisterSacksForm> self(this);
    // A copy of the shared pointer keeps the repository alive for the call even if the form goes
    // first.
    const auto repository = repository_;
    try {
        QList<SackChoice> companies = co_await repository->companies();
        if (!self) co_return;
        companies_ = std::move(companies);
    } catch (...) {
        if (!self) co_return;
        // companies_ stays null here, so fillCompanies leaves the box empty and does not show the
        // hint to add companies, which is meant for a list that loaded empty.
        companiesFailed_ = true;
    }
    fillCompanies();
}

// A failure is swallowed, since choosing a courier is optional and registration works without one.
QCoro::Task<> RegisterSacksForm::lookUpCouriers() {
    const QPointer<RegisterSacksForm> self(this);
    const auto repository = repository_;
    try {
        QList<SackChoice> couriers = co_await repository->couriers();
        if (!self) co_return;
        couriers_ = std::move(couriers);
        fillCouriers();
    } catch (...) {
        // Only "Later" stays on offer.
    }
}

QCoro::Task<> RegisterSacksForm::lookUpGroups() {
    const QPointer<RegisterSacksForm> self(this);
    const auto repository = repository_;
    // Declared outside the try, so that success and failure meet at the same check and the same
    // fill below.
    QList<SackGroupChoice> groups;
    try {
        groups = co_await repository->groups();
    } catch (...) {
        groups.clear();  // no linked WhatsApp reads as no groups
    }
    if (!self) co_return;
    // After a failure this stores an empty list and not null, which is what makes fillGroups show
    // the hint to link WhatsApp.
    groups_ = std::move(groups);
    fillGroups();
}

void RegisterSacksForm::fillCompanies() {
    company_->clear();
    for (const SackChoice& company : companies_.value_or(QList<SackChoice>())) company_->addItem(company.label, company.id);
    // Selects the remembered company again, or nothing, so that the first company is not taken as
    // chosen just because it was added first.
    company_->setCurrentIndex(companyId_ ? company_->findData(*companyId_) : -1);
    // Null means not loaded or failed, and only a loaded, empty list shows the caption.
    companyCaption_->setVisible(companies_ && companies_->isEmpty());
}

void RegisterSacksForm::fillCouriers() {
    // Clearing and adding items moves the current index, and the blocker keeps those passing
    // changes from being signalled.
    const QSignalBlocker quiet(courier_);
    courier_->clear();
    // Added without data, so choosing it makes courierId_ null, and the request then names no
    // courier.
    courier_->addItem(trText(u"بعدين"_s, u"Later"_s));
    for (const SackChoice& courier : couriers_.value_or(QList<SackChoice>())) courier_->addItem(courier.label, courier.id);
    // The box was emptied, so the courier chosen before a language switch or a late answer is
    // selected again from courierId_.
    registerSelect(courier_, courierId_);
}

void RegisterSacksForm::fillGroups() {
    const QSignalBlocker quiet(groupBox_);
    groupBox_->clear();
    groupBox_->addItem(trText(u"من غير"_s, u"None"_s));
    for (const SackGroupChoice& group : groups_.value_or(QList<SackGroupChoice>())) groupBox_->addItem(group.name, group.jid);
    registerSelect(groupBox_, group_ ? std::optional<QString>(group_->jid) : std::nullopt);
    // While the lookup runs groups_ is null and the general caption shows; the linking hint needs
    // a finished lookup with no groups.
    const bool none = groups_ && groups_->isEmpty();
    groupCaption_->setText(none ? trText(u"اربط واتساب الشركة الأول عشان تظهر الجروبات."_s,
                                         u"Link the company WhatsApp first to see the groups."_s)
                                : trText(u"لو الفرع المستلم تبع شركة تانية، صورة التسليم تروح جروبها كمان."_s,
                                         u"If the receiving branch is another company, the delivery photo also goes to its group."_s));
}

void RegisterSacksForm::showCodesOrCount() {
    // The hidden field keeps its text, but is neither checked nor sent.
    countArea_->setVisible(!usesCodes_->isChecked());
    // The opposite of the line above, so exactly one of count and codes is on offer.
    codesArea_->setVisible(usesCodes_->isChecked());
}

// Gathers the fields as typed, unparsed, for both the checks and the conversion. The hidden one of
// count and codes is included too, and usesCodes tells which of them applies.
SackRegistrationInput RegisterSacksForm::input() const {
    return {.companyId = companyId_,
            .from = from_->text(),
            .to = to_->text(),
            .governorate = governorate_,
            .usesCodes = usesCodes_->isChecked(),
            .count = count_->text(),
            .codes = codes_->toPlainText(),
            .price = price_->text(),
            .parcels = parcels_->text()};
}

// Checks the form and writes every error line, not just the first problem, so the user sees all of
// them at once and messages from an earlier try are replaced.
bool RegisterSacksForm::checked() {
    const SackRegistrationProblems problems = sackRegistrationProblems(input());
    showFieldError(companyError_, problems.company);
    showFieldError(fromError_, problems.from);
    showFieldError(toError_, problems.to);
    showFieldError(governorateError_, problems.governorate);
    showFieldError(countError_, problems.count);
    showFieldError(codesError_, problems.codes);
    showFieldError(priceError_, problems.price);
    showFieldError(parcelsError_, problems.parcels);
    return !problems.any();
}

QCoro::Task<> RegisterSacksForm::submit() {
    // A second press during a running call ends here, before the checks, so the same batch is not
    // sent twice.
    if (busy_ || !checked()) co_return;
    const SackRegistrationInput typed = input();
    // Converted only after the checks have passed. Nothing is awaited in between, so these are the
    // same texts that were checked.
    const SackRegistrationValues values = sackRegistrationValues(typed);
    setBusy(true);
    // Clears the message of an earlier failed try before the new call starts.
    showFailure({});
    // Built completely before the wait, so the request does not depend on the form's fields
    // afterwards. A missing courier or group is passed on as null.
    SackRegistrationRequest request{.companyId = companyId_.value_or(QString()),
                                    .origin = typed.from,
                                    .destination = typed.to,
                                    .city = governorate_.value_or(QString()),
                                    .codes = values.codes,
                                    .count = values.count,
                                    .pricePerSack = values.price,
                                    .parcelsPerSack = values.parcels,
                                    .receivingPhone = phone_->text(),
                                    .notes = notes_->text(),
                                    .courierId = courierId_,
                                    .receiverGroup = group_};
    const QPointer<RegisterSacksForm> self(this);
    const auto repository = repository_;
    try {
        SackRegistration registration = co_await repository->registerSacks(std::move(request));
        if (self) AppDialog::closeWith(this, std::move(registration));  // stays busy: the dialog is gone
    } catch (...) {
        // With the form gone there is nowhere to show the error, so it is dropped.
        if (!self) co_return;
        // Unlocks the button and the dialog with everything typed still in place, so the user can
        // correct it and try again.
        setBusy(false);
        showFailure(friendlyErrorMessage(std::current_exception()));
    }
}

// Keeps three things in step: the flag that submit checks, the button's loading look and the lock
// on closing. The lock keeps the dialog open to receive the result, so each failed call must end
// with setBusy(false).
void RegisterSacksForm::setBusy(bool busy) {
    busy_ = busy;
    submit_->setLoading(busy);
    AppDialog::lockClosing(this, busy);
}

void RegisterSacksForm::showFailure(const QString& message) { showFieldError(failure_, message); }

// Not a coroutine itself: it builds the form and hands back the dialog's task, so the container is
// only used before it returns. The task gives the registration passed to closeWith, or null when
// the dialog closes without one.
QCoro::Task<std::optional<SackRegistration>> showRegisterSacksDialog(QWidget* screen, ProviderContainer& container) {
    auto* form = new RegisterSacksForm(container.read(sacksRepositoryProvider));
    AppDialogParts parts;
    parts.title = trText(u"سجل شكاير"_s, u"Register sacks"_s);
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::md;
    // A press outside the dialog does not close it, so a half-filled form is not lost by a stray
    // click.
    parts.barrierDismissible = false;
    parts.headerIcon = materialIcon(u"inventory_2"_s, [] { return AppColors::textOn(); });
    return AppDialog::run<SackRegistration>(screen, std::move(parts));
}

}  // namespace tarvo
