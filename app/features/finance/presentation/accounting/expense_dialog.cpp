/*
 * Collects a company expense in a form, checks it, records it through the operations controller
 * and reports the outcome to whoever opened the dialog. showExpenseDialog hosts the form and
 * waits; save() closes the dialog with true after a successful change, and that value brings the
 * success message. A refused or failed save leaves the dialog open with its fields and retry key
 * intact. The chosen day lives in the form as well as in the date button, and both are updated
 * together.
 */
#include "features/finance/presentation/accounting/expense_dialog.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/typed_amount.h"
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
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "features/finance/presentation/shared/accounting_date_button.h"
#include "features/finance/presentation/wallet/wallet_texts.h"
#include "features/operations/data/models/accounting/company_expense_form.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

// The dialog's texts are Arabic in both languages, except the amount's label.
namespace tarvo {

namespace {

constexpr int expenseDescriptionLines = 2;

// Wraps a fixed text as a source that gives the same answer in either language, which is how these
// labels stay Arabic.
TextSource arabicLabel(QString text) {
    return [text = std::move(text)] { return text; };
}

}  // namespace

// today is called here for the first day and is moved into the date button only later, in the
// body; moving it earlier would leave nothing to call.
ExpenseForm::ExpenseForm(ProviderContainer& container, std::function<QDate()> today, QWidget* parent)
    : View(parent),
      container_(container),
      expenseDate_(today()),
      amount_(withKey(new QLineEdit, u"expense_amount"_s)),
      category_(withKey(new QLineEdit(u"تشغيل"_s), u"expense_category"_s)),
      description_(multiLineField(u"expense_description"_s, expenseDescriptionLines)),
      paymentMethod_(withKey(new QLineEdit, u"expense_payment_method"_s)),
      date_(nullptr),
      cancel_(withKey(new AppButton(u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                      u"expense_cancel"_s)),
      save_(withKey(new AppButton(u"حفظ"_s, [this] { launch(save(), "Recording a company expense"); },
                                  AppButtonVariant::primary),
                    u"expense_save"_s)) {
    save_->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));
    // The hint only steers on-screen keyboards and does not validate, so save() still has to parse
    // the text.
    amount_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    amount_->addAction(materialIcon(u"payments"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    category_->setPlaceholderText(u"إيجار / رواتب / وقود / تشغيل"_s);
    paymentMethod_->setPlaceholderText(u"كاش / تحويل / خزنة"_s);
    date_ = withKey(new AccountingDateButton([] { return QString(); }, expenseDate_, nullptr, std::move(today)),
                    u"expense_date"_s);
    // expenseDate_ is what save() sends and the button is what the user sees; updating just one
    // would record a day other than the one shown.
    date_->setOnPicked([this](QDate day) {
        expenseDate_ = day;
        date_->setDate(day);
    });
    auto* currency = new QLabel(AppCurrencyBuildContext().currencyLabel());
    // The line edit stays the field's control, while the row with the currency label beside it is
    // what gets laid out.
    const FormField amount{.control = amount_,
                           .label = [] { return languagePick(u"المبلغ"_s, u"Amount"_s); },
                           .shown = Row{Flex{1, amount_}, currency}.spacing(AppSpace::s8)};
    // Focus given to the form lands in the amount field.
    setFocusProxy(amount_);
    Column{amount.layout(), FormField{.control = category_, .label = arabicLabel(u"التصنيف"_s)}.layout(),
           FormField{.control = description_, .label = arabicLabel(u"الوصف"_s)}.layout(),
           FormField{.control = paymentMethod_, .label = arabicLabel(u"طريقة الدفع"_s)}.layout(), date_}
        .spacing(AppSpace::s12)
        .attachTo(this);
}

// The buttons are left out of the form's own layout and handed to the dialog. The form keeps its
// pointers because save() changes their state.
QList<QWidget*> ExpenseForm::actions() const { return {cancel_, save_}; }

QCoro::Task<> ExpenseForm::save() {
    // Unreadable text becomes 0 and fails the same test as a typed 0 or -5. Writing it as !(amount
    // > 0) also refuses NaN, which amount <= 0 would let through.
    const double amount = parseTypedAmount(amount_->text()).value_or(0);
    if (!(amount > 0) || description_->toPlainText().trimmed().isEmpty()) {
        AppSnackbars::error(this, u"اكتب مبلغ ووصف واضح للمصروف"_s);
        co_return;
    }
    CompanyExpenseForm expense{.amount = amount,
                               .category = category_->text(),
                               .description = description_->toPlainText(),
                               .expenseDate = expenseDate_,
                               .paymentMethod = paymentMethod_->text()};
    // The key is taken last because it depends on the JSON of the filled fields; a field set after
    // this call would not count towards it.
    expense.idempotencyKey = key_.forAttempt(expense.toJson());
    AdvancedOperationsController& controller = container_.read(advancedOperationsControllerProvider.notifier());
    // The lambda borrows expense and controller by reference. That holds because expense lives in
    // this coroutine's frame, which stays alive while the change is awaited. Cancel is disabled
    // for as long as the save button is busy.
    const auto change = co_await runChange(this, {.busy = save_, .setBusy = [this](bool busy) { cancel_->setEnabled(!busy); }},
                                           [&] { return controller.recordCompanyExpense(expense); });
    // On failure nothing is closed or cleared, so pressing save again with the same fields reuses
    // the key held in key_.
    if (change.succeeded()) AppDialog::closeWith(this, true);
}

QCoro::Task<bool> showExpenseDialog(QWidget* context, ProviderContainer& container, std::function<QDate()> today) {
    auto* form = new ExpenseForm(container, std::move(today));
    AppDialogParts parts;
    parts.title = u"إضافة مصروف"_s;
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"receipt"_s, [] { return AppPalette::white; });
    // The page may be destroyed while the dialog is open. The guard then turns null and the
    // message is skipped, yet the result is still returned.
    QPointer guard(context);
    const std::optional<bool> recorded = co_await AppDialog::run<bool>(context, std::move(parts));
    if (recorded && guard) AppSnackbars::success(context, u"تم تسجيل المصروف"_s);
    // A dialog that ends without a value, as when it is dismissed, counts as not recorded.
    co_return recorded.value_or(false);
}

}  // namespace tarvo
