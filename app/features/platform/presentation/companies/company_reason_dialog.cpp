/*
 * Builds a small form with a reason field, runs it in a dialog and hands the typed text back to
 * the awaiting caller. Confirm validates the field and closes the dialog with the trimmed text;
 * Cancel dismisses it without a result. The prompt function then turns an empty text into no
 * result as well, so a caller has one case to test.
 */
#include "features/platform/presentation/companies/company_reason_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/platform/presentation/companies/company_form_rules.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

// The dialog's content, which also makes the two action buttons. It does not lay them out: the
// prompt passes them to the dialog as its actions, while their handlers still use this form to
// find the dialog to close.
class CompanyReasonForm : public View {
public:
    explicit CompanyReasonForm(bool required)
        : required_(required),
          text_(multiLineField(u"company-reason-text"_s, 3)),
          error_(fieldErrorLine(u"company-reason-error"_s)),
          cancel_(withKey(new AppButton(QString(), [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary,
                                        this),
                          u"company-reason-cancel"_s)),
          confirm_(withKey(new AppButton(QString(), [this] { confirm(); }, AppButtonVariant::primary, this),
                           u"company-reason-confirm"_s)) {
        bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
        bindText(confirm_, u"تأكيد"_s, u"Confirm"_s);
        std::vector<LayoutItem> items;
        if (required_) {
            auto* note = new ThemedText(u"company-reason-note"_s, [] { return AppType::secondary(); }, 3);
            bindText(note, &ThemedText::setText, u"السبب إلزامي ويسجل في سجل التدقيق."_s,
                     u"A reason is mandatory and recorded in the audit log."_s);
            items.emplace_back(note);
        }
        // The optional form's check returns an empty text, which counts as passing, so confirm
        // accepts a blank field there.
        field_ = FormField{.control = text_,
                           .label = bilingual(u"السبب"_s, u"Reason"_s),
                           .error = error_,
                           .check = [this] { return required_ ? reasonRequiredCheck(text_->toPlainText()) : QString(); }};
        items.emplace_back(field_.layout());
        // Focus given to the form goes to the text field, so the user can type at once.
        setFocusProxy(text_);
        Column{std::move(items)}.spacing(AppSpace::s12).attachTo(this);
    }

    QList<QWidget*> actions() const { return {cancel_, confirm_}; }

private:
    void confirm() {
        // A failed check returns here and the dialog stays open for another try.
        if (!field_.validate()) return;
        AppDialog::closeWith(this, trimmedText(text_));
    }

    bool required_;
    ChunkedTextEdit* text_;
    QLabel* error_;
    AppButton* cancel_;
    AppButton* confirm_;
    FormField field_;
};

}  // namespace

// Spaces and line breaks alone count as blank: "   " gives the error, " late payment " passes.
QString reasonRequiredCheck(const QString& text) {
    return text.trimmed().isEmpty() ? trText(u"السبب مطلوب"_s, u"Reason is required"_s) : QString();
}

QCoro::Task<std::optional<QString>> promptCompanyReason(QWidget* context, CompanyReasonPrompt prompt) {
    auto* form = withKey(new CompanyReasonForm(prompt.required), u"company-reason-form"_s);
    AppDialogParts parts;
    parts.title = prompt.title;
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"gavel"_s, [] { return AppPalette::white; });
    // Suspends until the dialog closes; the value is the text given to closeWith, or nothing after
    // a dismissal.
    std::optional<QString> reason = co_await AppDialog::run<QString>(context, std::move(parts));
    // An optional form confirmed blank yields an empty text, which ends here as nothing, just like
    // a cancel.
    if (!reason || reason->isEmpty()) co_return std::nullopt;
    co_return reason;
}

}  // namespace tarvo
