/*
 * Shows the dialog that adds a sales representative, or shows an existing one with its fields
 * disabled and no save button. The starting company is settled first, then the fields are filled
 * and laid out, and the dialog runs until it is closed. Saving validates the fields, gathers them
 * into a SalesAgentForm and awaits the caller's save function through runChange. Closing is locked
 * during that wait, and only a successful change dismisses the dialog.
 */
#include "features/admin/presentation/sales/sales_agent_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/fields/chunked_text_edit.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <memory>

namespace tarvo {

namespace {

constexpr int agentDialogWidth = 460;
constexpr int agentNotesLines = 2;

// Without an agent the field starts empty, as it does when the member is missing. `leftToRight` is
// set for the phone and email, which read left to right in the Arabic layout too.
QLineEdit* agentField(const QString& key, const Json* agent, const char* field, bool leftToRight = false) {
    auto* edit = withKey(new QLineEdit, key);
    if (agent) edit->setText(anyTextField(presentField(*agent, field)).value_or(QString()));
    if (leftToRight) edit->setLayoutDirection(Qt::LeftToRight);
    return edit;
}

}  // namespace

// Takes the first usable id in this order: the agent's own company, the current company, the first
// in the list. Empty ids are passed over, so an agent with "" and a current company of "7" gives
// "7". With no company at all the result is empty.
std::optional<QString> startingAgentCompany(const SalesAgentDialogParts& parts) {
    if (parts.agent)
        if (const auto id = anyTextField(presentField(*parts.agent, "company_id")); id && !id->isEmpty()) return id;
    if (parts.currentCompanyId && !parts.currentCompanyId->isEmpty()) return parts.currentCompanyId;
    if (!parts.companies.isEmpty()) return parts.companies.first().id;
    return std::nullopt;
}

QCoro::Task<> showSalesAgentDialog(QWidget* context, SalesAgentDialogParts parts) {
    // Points into `parts`, which is taken by value and so lives in the coroutine's frame until the
    // dialog has finished.
    const Json* agent = parts.agent ? &*parts.agent : nullptr;
    const bool readOnly = agent != nullptr;
    const std::optional<QString> company = startingAgentCompany(parts);

    auto* companyPicker = withKey(new QComboBox, u"agent-company"_s);
    // The id travels as the item's data, and saving reads it back from there, so the visible text
    // can change freely.
    for (const ShippingCompany& each : parts.companies)
        companyPicker->addItem(each.name + u" ("_s + each.code + u")"_s, each.id);
    // findData returns -1 for an id that is not in the list, which leaves nothing selected, just
    // as when there is no company.
    companyPicker->setCurrentIndex(company ? companyPicker->findData(*company) : -1);
    QLabel* companyError = fieldErrorLine(u"agent-company-error"_s);
    auto* name = agentField(u"agent-name"_s, agent, "full_name");
    QLabel* nameError = fieldErrorLine(u"agent-name-error"_s);
    auto* phone = agentField(u"agent-phone"_s, agent, "phone", true);
    phone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    auto* email = agentField(u"agent-email"_s, agent, "email", true);
    email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    ChunkedTextEdit* notes = multiLineField(u"agent-notes"_s, agentNotesLines);
    if (agent) notes->setPlainText(anyTextField(presentField(*agent, "notes")).value_or(QString()));
    auto* active = withKey(new QCheckBox, u"agent-active"_s);
    bindText(active, u"مسؤول المبيعات شغال"_s, u"Active Representative"_s);
    // Ticked for a new representative, and for an existing one unless "is_active" is false.
    active->setChecked(!agent || !isJsonFalse(presentField(*agent, "is_active")));

    // What counts as chosen depends on the viewer: a platform owner needs a selected entry in the
    // picker, anyone else needs the company settled when the dialog opened.
    const FormField companyField{.control = companyPicker,
                                 .label = bilingual(u"شركة الشحن"_s, u"Shipping Company"_s),
                                 .error = companyError,
                                 .check = [parts, companyPicker, company] {
                                     const bool chosen = parts.viewerIsPlatformOwner
                                                             ? companyPicker->currentIndex() >= 0
                                                             : company.has_value();
                                     return chosen ? QString()
                                                   : trText(u"اختار شركة الشحن"_s, u"Select a shipping company"_s);
                                 }};
    const FormField nameField{.control = name,
                              .label = bilingual(u"اسم مسؤول المبيعات"_s, u"Sales Representative Name"_s),
                              .error = nameError,
                              .check = [name] {
                                  // A name made of blanks alone counts as missing.
                                  return name->text().trimmed().isEmpty()
                                             ? trText(u"اسم مسؤول المبيعات مطلوب"_s, u"Representative name is required"_s)
                                             : QString();
                              }};
    std::vector<LayoutItem> items;
    if (readOnly) {
        auto* note = new ThemedText(
            u"agent-read-only"_s, [] { return AppType::secondary().withColor(AppPalette::amber500); }, 4);
        note->setText(trText(u"تعديل مسؤول المبيعات مش متاح لسه، فالبيانات هنا للعرض بس."_s,
                             u"Editing a sales representative is not available yet; these details are read-only."_s));
        items.emplace_back(note);
    }
    // Only a platform owner picks the company; everyone else adds to their own.
    companyPicker->setVisible(parts.viewerIsPlatformOwner);
    // Without the picker, its error line is still laid out by itself; otherwise a missing company
    // would block saving with no message on screen.
    if (parts.viewerIsPlatformOwner) items.emplace_back(companyField.layout());
    else items.emplace_back(companyError);
    items.emplace_back(nameField.layout());
    items.emplace_back(FormField{.control = phone, .label = bilingual(u"رقم الهاتف"_s, u"Phone Number"_s)}.layout());
    items.emplace_back(FormField{.control = email, .label = bilingual(u"البريد الإلكتروني"_s, u"Email Address"_s)}.layout());
    items.emplace_back(FormField{.control = notes, .label = bilingual(u"ملاحظات"_s, u"Notes"_s)}.layout());
    items.emplace_back(active);
    auto* content = new QWidget;
    content->setMaximumWidth(agentDialogWidth);
    Column{std::move(items)}.spacing(AppSpace::s12).attachTo(content);
    // The list type is written out because the controls are of different classes and need a common
    // pointer type.
    for (QWidget* field : std::initializer_list<QWidget*>{companyPicker, name, phone, email, notes, active})
        field->setEnabled(!readOnly);

    auto* cancel = withKey(new AppButton(readOnly ? trText(u"إغلاق"_s, u"Close"_s) : trText(u"إلغاء"_s, u"Cancel"_s), {},
                                         AppButtonVariant::tertiary),
                           u"agent-cancel"_s);
    cancel->setOnPressed([cancel] { AppDialog::dismissHolding(cancel); });
    QList<QWidget*> actions{cancel};
    // In read-only mode no save button is made, so the dialog has no path to the save function.
    if (!readOnly) {
        auto* save = withKey(new AppButton(trText(u"حفظ"_s, u"Save"_s), {}, AppButtonVariant::primary), u"agent-save"_s);
        save->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));
        // Captures by copy, as the handler runs long after this statement, on each press.
        save->setOnPressed([=] {
            // Both checks run, so each field shows its own message.
            const bool companyChosen = companyField.validate();
            const bool named = nameField.validate();
            if (!companyChosen || !named) return;
            // The form is filled before the save starts, so it holds the values as they were at
            // the press. For viewers other than a platform owner the check above has already
            // ensured a company, so the empty fallback is not reached.
            const SalesAgentForm form{
                .companyId = parts.viewerIsPlatformOwner ? companyPicker->currentData().toString() : company.value_or(QString()),
                .fullName = name->text(),
                .phone = phone->text(),
                .email = email->text(),
                .notes = trimmedText(notes),
                .isActive = active->isChecked()};
            // The coroutine takes what it needs as parameters, not captures. Parameters are kept
            // in its frame, whereas captures belong to the lambda object, a temporary that is gone
            // once this statement ends while the save may still be waiting.
            launch(
                [](QPointer<AppButton> button, SalesAgentDialogParts dialogParts, SalesAgentForm typed) -> QCoro::Task<> {
                    if (!button) co_return;
                    // Keeps the dialog open while the save is running, so its outcome still has a
                    // place to be shown.
                    AppDialog::lockClosing(button, true);
                    const auto change = co_await runChange(
                        button,
                        {.busy = button, .setBusy = dialogParts.setSaving},
                        [&] { return dialogParts.save(typed); });
                    // The button may have been destroyed during the wait; the QPointer is then
                    // null and nothing more may be done with the dialog.
                    if (!button) co_return;
                    // Unlocked after a failure as well, so the user can try again or cancel with
                    // the entries still in place. On success this must come before the dismissal.
                    AppDialog::lockClosing(button, false);
                    if (change.succeeded()) AppDialog::dismissHolding(button);
                }(save, parts, form),
                "Saving a sales representative");
        });
        actions << save;
    }

    AppDialogParts dialog;
    dialog.title = readOnly ? trText(u"تعديل مسؤول مبيعات"_s, u"Edit Sales Representative"_s)
                            : trText(u"إضافة مسؤول مبيعات"_s, u"Add Sales Representative"_s);
    dialog.content = content;
    dialog.actions = actions;
    dialog.size = AppDialogSize::md;
    dialog.headerIcon = materialIcon(u"person"_s, [] { return AppPalette::blue600; });
    // Suspends until the dialog is done, so a caller awaiting this function continues only after
    // that.
    co_await AppDialog::run(context, std::move(dialog));
}

}  // namespace tarvo
