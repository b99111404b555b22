/*
 * Runs the add-carrier dialog, from the typed name to the created carrier. showAddCarrierDialog
 * builds the form and hands it, with the buttons the form made, to the dialog. Add and Return in
 * the phone field both start save(), which checks the name, creates the carrier through the
 * repository, invalidates the carrier lists and closes the dialog with the result. While the
 * change runs, busy_ and the disabled controls keep a second one from starting.
 */
#include "features/seller/presentation/widgets/add_carrier_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/seller/data/models/suggested_carriers.h"
#include "features/seller/data/repositories/seller_repository.h"
#include "features/seller/presentation/providers/seller_providers.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

AddCarrierForm::AddCarrierForm(ProviderContainer& container, const QSet<QString>& existingNames, QWidget* parent)
    : View(parent),
      container_(container),
      name_(withKey(new QLineEdit, u"add-carrier-name"_s)),
      phone_(withKey(new QLineEdit, u"add-carrier-phone"_s)),
      error_(fieldErrorLine(u"add-carrier-error"_s)),
      cancel_(bindText(withKey(new AppButton(
                                   {}, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                               u"add-carrier-cancel"_s),
                       u"إلغاء"_s, u"Cancel"_s)),
      add_(bindText(withKey(new AppButton(
                                {}, [this] { launch(save(), "Adding a carrier"); }, AppButtonVariant::primary),
                            u"add-carrier-save"_s),
                    u"ضيف"_s, u"Add"_s)) {
    // Digits keep their left-to-right order even when the layout around them is Arabic.
    phone_->setLayoutDirection(Qt::LeftToRight);
    // A hint for on-screen keyboards; it does not validate what is typed.
    phone_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    std::vector<LayoutItem> chips;
    for (const QString& name : suggestedCarrierNames()) {
        // The match is exact, so a listed name that differs in case or spacing does not hide its
        // suggestion.
        if (existingNames.contains(name)) continue;
        // A chip only fills the name field and saves nothing, so the name can still be edited. The
        // lambda copies the name because the loop's reference ends before any press.
        auto* chip = withKey(new AppButton(
                                 name, [this, name] { name_->setText(name); }, AppButtonVariant::secondary),
                             u"add-carrier-suggestion-"_s + name);
        chip->setCompact(true);
        suggestions_ << chip;
        chips.push_back(chip);
    }
    auto* suggestionsLead = bindText(new QLabel, u"اختار واحدة أو اكتب اسمها:"_s, u"Pick one or type its name:"_s);
    // With every suggestion already in use there is nothing to pick, so the lead line goes too.
    suggestionsLead->setVisible(!suggestions_.isEmpty());
    auto* nameLabel = bindLabel(new QLabel, name_, u"اسم شركة الشحن"_s, u"Carrier name"_s);
    auto* phoneLabel = bindLabel(new QLabel, phone_, u"رقم المسؤول عندهم (اختياري)"_s,
                                 u"Their contact number (optional)"_s);
    connect(name_, &QLineEdit::returnPressed, phone_, qOverload<>(&QWidget::setFocus));
    connect(phone_, &QLineEdit::returnPressed, this, [this] {
        // Return reaches this handler without going through the Add button, so the button's
        // loading state cannot stop it and busy_ is checked here.
        if (!busy_) launch(save(), "Adding a carrier");
    });
    // Focus given to the form lands in the name field.
    setFocusProxy(name_);
    Column{suggestionsLead, Wrap{std::move(chips)}.spacing(AppSpace::s6), nameLabel, name_, phoneLabel, phone_, error_}
        .spacing(AppSpace::s8)
        .attachTo(this);
}

// The buttons belong to the dialog's action area, which is why the constructor's column leaves
// them out.
QList<QWidget*> AddCarrierForm::actions() const { return {cancel_, add_}; }

QCoro::Task<> AddCarrierForm::save() {
    // A name of spaces only becomes empty here and is refused before anything is sent.
    const QString name = name_->text().trimmed();
    if (name.isEmpty()) {
        showError(trText(u"اكتب اسم شركة الشحن."_s, u"Enter the carrier name."_s));
        co_return;
    }
    // Clears the message of an earlier attempt before the new one starts.
    showError({});
    // The lists read again even when the dialog went meanwhile, so the container is not reached through it.
    ProviderContainer& container = container_;
    const auto repository = container.read(sellerRepositoryProvider);
    // Read before the wait and copied into the task, so the request does not depend on the field.
    // The number is optional, so an empty one is not refused.
    const QString phone = phone_->text();
    const ChangeOutcome<SellerCarrier> change =
        co_await runChange(this, {.setBusy = [this](bool busy) { setBusy(busy); }, .callerShowsFailure = true},
                           [&container, repository, name, phone]() -> QCoro::Task<SellerCarrier> {
                               // If this throws, the invalidation below is skipped and the lists
                               // stay as they were.
                               SellerCarrier created = co_await repository->addCarrier(name, phone);
                               invalidateSellerCarriers(container);
                               co_return created;
                           });
    // The two outcomes are tested separately, so one that is neither leaves the form as it is. A
    // failure is shown here because callerShowsFailure was set.
    if (change.succeeded()) AppDialog::closeWith(this, change.value());
    if (change.failed()) showError(friendlyErrorMessage(change.error()));
}

void AddCarrierForm::setBusy(bool busy) {
    busy_ = busy;
    name_->setEnabled(!busy);
    phone_->setEnabled(!busy);
    cancel_->setEnabled(!busy);
    add_->setLoading(busy);
    // A chip pressed during the save would otherwise change the name under the running request.
    for (AppButton* chip : suggestions_) chip->setEnabled(!busy);
}

void AddCarrierForm::showError(const QString& message) { showFieldError(error_, message); }

QCoro::Task<std::optional<SellerCarrier>> showAddCarrierDialog(QWidget* context, ProviderContainer& container,
                                                               QSet<QString> existingNames) {
    // This function is not a coroutine itself, so the form is built at the call and existingNames
    // is needed only until its constructor returns.
    auto* form = new AddCarrierForm(container, existingNames);
    AppDialogParts parts;
    parts.title = trText(u"ضيف شركة شحن"_s, u"Add a carrier"_s);
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = glyphIcon(AppGlyph::truck);
    return AppDialog::run<SellerCarrier>(context, std::move(parts));
}

}  // namespace tarvo
