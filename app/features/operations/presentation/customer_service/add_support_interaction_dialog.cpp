/*
 * Shows a form for logging a customer contact and sends it to the operations controller.
 * showAddSupportInteractionDialog builds the form, hands its buttons to the dialog frame and waits
 * for a result. Pressing save checks the summary, gathers the fields and runs the change with the
 * buttons held; success closes the dialog with true, which the waiting function turns into a
 * snackbar and its return value. A failed save leaves the dialog open with what was typed.
 */
#include "features/operations/presentation/customer_service/add_support_interaction_dialog.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/icons/material_icon.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "features/operations/presentation/shared/arabic_text.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

// The dialog's texts are Arabic in both languages.
namespace tarvo {

namespace {

constexpr int interactionSummaryLines = 4;
constexpr int interactionFormWidth = 500;

// The label is what the user sees, and the value is stored as the item's data and sent to the
// backend. Qt selects the first item added to an empty box, so the first pair in the list is the
// default choice.
QComboBox* interactionChoices(const QString& key, const QList<std::pair<QString, QString>>& choices) {
    auto* box = withKey(new QComboBox, key);
    for (const auto& [label, value] : choices) box->addItem(label, value);
    return box;
}

// The icon is an action inside the field at its leading edge, so it follows the layout direction.
// Its colour is given as a function and not as a fixed value.
QLineEdit* interactionField(const QString& key, const QString& icon) {
    auto* field = withKey(new QLineEdit, key);
    field->addAction(materialIcon(icon, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    return field;
}

// The interactionChoice value, or the fallback when nothing is interactionChoice.
QString interactionChoice(const QComboBox* box, const QString& fallback) {
    // With nothing selected, currentData() is an invalid variant, which converts to an empty
    // string and so leads to the fallback.
    const QString value = box->currentData().toString();
    return value.isEmpty() ? fallback : value;
}

}  // namespace

// Members are initialised in the order the class declares them, so summary_ must be declared
// before summaryField_, which stores it as its control. The summary is the one field with a check:
// it yields a message when the trimmed text is empty and an empty string otherwise. The button
// handlers capture this and therefore rely on the form being alive when they run.
AddSupportInteractionForm::AddSupportInteractionForm(ProviderContainer& container, QWidget* parent)
    : View(parent),
      container_(container),
      direction_(interactionChoices(u"cs-interaction-direction"_s,
                           {{u"وارد"_s, u"inbound"_s}, {u"صادر"_s, u"outbound"_s}, {u"داخلي"_s, u"internal"_s}})),
      channel_(interactionChoices(u"cs-interaction-channel"_s, {{u"واتساب"_s, u"whatsapp"_s},
                                                       {u"مكالمة"_s, u"call"_s},
                                                       {u"SMS"_s, u"sms"_s},
                                                       {u"إيميل"_s, u"email"_s},
                                                       {u"ملاحظة"_s, u"note"_s}})),
      ticketId_(interactionField(u"cs-interaction-ticket"_s, u"confirmation_number"_s)),
      shipmentId_(interactionField(u"cs-interaction-shipment"_s, u"local_shipping"_s)),
      contactName_(interactionField(u"cs-interaction-name"_s, u"person"_s)),
      contactPhone_(interactionField(u"cs-interaction-phone"_s, u"phone"_s)),
      summary_(multiLineField(u"cs-interaction-summary"_s, interactionSummaryLines)),
      summaryField_{.control = summary_,
                    .label = arabicText(u"ملخص التواصل"_s),
                    .error = fieldErrorLine(u"cs-interaction-summary-error"_s),
                    .check = [this] { return trimmedText(summary_).isEmpty() ? u"اكتب ملخص التواصل"_s : QString(); }},
      cancel_(withKey(new AppButton(
                          u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                      u"cs-interaction-cancel"_s)),
      save_(withKey(new AppButton(
                        u"حفظ"_s, [this] { launch(save(), "Recording a customer contact"); }, AppButtonVariant::primary),
                    u"cs-interaction-save"_s)) {
    save_->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));
    setMinimumWidth(interactionFormWidth);
    // Focus given to the form goes to the ticket field, so typing can start there although the two
    // choice boxes come first in the layout.
    setFocusProxy(ticketId_);
    Column{Row{Flex{1, FormField{.control = direction_, .label = arabicText(u"الاتجاه"_s)}.layout()},
               Flex{1, FormField{.control = channel_, .label = arabicText(u"القناة"_s)}.layout()}}
               .spacing(AppSpace::s12),
           FormField{.control = ticketId_, .label = arabicText(u"ID التذكرة (اختياري)"_s)}.layout(),
           FormField{.control = shipmentId_, .label = arabicText(u"ID الشحنة (اختياري)"_s)}.layout(),
           FormField{.control = contactName_, .label = arabicText(u"اسم المتصل"_s)}.layout(),
           FormField{.control = contactPhone_, .label = arabicText(u"رقم الهاتف"_s)}.layout(), summaryField_.layout()}
        .spacing(AppSpace::s12)
        .attachTo(this);
}

// The form creates the buttons but does not lay them out; the dialog places them among its
// actions. The form keeps its pointers because save() has to hold both while a request runs.
QList<QWidget*> AddSupportInteractionForm::actions() const { return {cancel_, save_}; }

QCoro::Task<> AddSupportInteractionForm::save() {
    // A press while a save is already running is ignored, which prevents a second record of the
    // same contact. With a blank summary nothing is sent.
    if (save_->isLoading() || !summaryField_.validate()) co_return;
    // Sent as typed: the repository trims each field and sends the blank optional ones as null.
    SupportInteractionForm interaction{.channel = interactionChoice(channel_, u"whatsapp"_s),
                                       .direction = interactionChoice(direction_, u"inbound"_s),
                                       .ticketId = ticketId_->text(),
                                       .shipmentId = shipmentId_->text(),
                                       .contactName = contactName_->text(),
                                       .contactPhone = contactPhone_->text(),
                                       .summary = summary_->toPlainText()};
    AdvancedOperationsController& controller = container_.read(advancedOperationsControllerProvider.notifier());
    // Save shows the busy state while cancel is disabled alongside it. The lambda captures
    // interaction and controller by reference, which works because both stay in this coroutine's
    // frame until the awaited change has finished.
    const ChangeOutcome<> change = co_await runChange(
        this, {.busy = save_, .setBusy = [this](bool busy) { cancel_->setEnabled(!busy); }},
        [&] { return controller.addSupportInteraction(interaction); });
    // Closing with true is what gives the awaiting AppDialog::run its value; on any other outcome
    // the form stays open.
    if (change.succeeded()) AppDialog::closeWith(this, true);
}

QCoro::Task<bool> showAddSupportInteractionDialog(QWidget* context, ProviderContainer& container) {
    auto* form = new AddSupportInteractionForm(container);
    AppDialogParts parts;
    parts.title = u"تسجيل مكالمة أو واتساب"_s;
    parts.content = form;
    // Taken from the form before parts is moved into the dialog below.
    parts.actions = form->actions();
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"comment"_s, [] { return AppPalette::white; });
    // The widget behind context may be destroyed while the dialog is open. The guard then becomes
    // null, and the snackbar is skipped while the result is still returned.
    QPointer guard(context);
    const std::optional<bool> recorded = co_await AppDialog::run<bool>(context, std::move(parts));
    // Testing that a value exists is enough, since the form closes with no value other than true.
    if (recorded && guard) AppSnackbars::success(context, u"تم تسجيل التواصل"_s);
    // A dialog that ends without a value reads as false, so callers can treat the result as "a
    // contact was recorded".
    co_return recorded.value_or(false);
}

}  // namespace tarvo
