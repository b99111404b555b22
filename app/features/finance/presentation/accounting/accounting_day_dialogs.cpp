/*
 * Provides two small dialogs, one asking for a day to close and one for a transaction number. Each
 * ask function creates a form, hands the form and its buttons to the dialog, and waits. The
 * confirm button closes the dialog with a typed value, which the ask function returns; the cancel
 * button dismisses it, which gives an empty optional. Neither form carries out the accounting
 * change itself.
 */
#include "features/finance/presentation/accounting/accounting_day_dialogs.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "features/finance/presentation/accounting/accounting_panel_tile.h"
#include "features/finance/presentation/shared/accounting_date_button.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int closingNotesLines = 3;
constexpr int closingNotesIcon = 20;

// The form pointer is how the dialog to dismiss is found, so it must be the form shown as that
// dialog's content.
AppButton* cancelButton(QWidget* form, const QString& key) {
    return withKey(new AppButton(u"إلغاء"_s, [form] { AppDialog::dismissHolding(form); }, AppButtonVariant::tertiary), key);
}

// The button starts with no action because the form's members are still being initialised; each
// constructor sets the action in its body, once the fields it reads exist.
AppButton* primaryButton(const QString& key, const QString& label, const QString& icon) {
    auto* button = withKey(new AppButton(label, nullptr, AppButtonVariant::primary), key);
    button->setIcon(materialIcon(icon, [] { return AppPalette::white; }));
    return button;
}

AppDialogParts smallDialog(const QString& title, const QString& icon, QWidget* content, QList<QWidget*> actions) {
    AppDialogParts parts;
    parts.title = title;
    parts.content = content;
    parts.actions = std::move(actions);
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(icon, [] { return AppPalette::white; });
    return parts;
}

}  // namespace

// Members are initialised in their declared order, so date_ already holds the start day when the
// button showing that day is made.
CloseDayForm::CloseDayForm(QDate start, std::function<QDate()> today, QWidget* parent)
    : View(parent),
      date_(start),
      day_(withKey(new AccountingDateButton([] { return QString(); }, start, nullptr, std::move(today)),
                   u"close_day_date"_s)),
      notes_(multiLineField(u"close_day_notes"_s, closingNotesLines)),
      cancel_(cancelButton(this, u"close_day_cancel"_s)),
      close_(primaryButton(u"close_day_confirm"_s, u"تقفيل"_s, u"lock"_s)) {
    setObjectName(u"close_day_form"_s);
    // date_ is the value sent and the button is only its display, so a pick must update both or
    // the dialog would return a day other than the one shown.
    day_->setOnPicked([this](QDate day) {
        date_ = day;
        day_->setDate(day);
    });
    // The day and notes are read at the press, so the last pick and edit count. The notes go out
    // untrimmed, and empty notes do not block closing.
    close_->setOnPressed([this] { AppDialog::closeWith(this, DayClosingRequest{date_, notes_->toPlainText()}); });
    auto* notesIcon = new TintedIconView(materialIcon(u"notes"_s, [] { return AppColors::textSubOn(); }), closingNotesIcon,
                                         [] { return AppColors::textSubOn(); });
    // The control is the field itself, while the shown part is the row that holds it with its
    // icon; top alignment keeps the icon level with the first of the three lines.
    const FormField notes{.control = notes_,
                          .label = bilingual(u"ملاحظات اليومية"_s, u"Day notes"_s),
                          .shown = Row{Align{Qt::AlignTop, notesIcon}, Flex{1, notes_}}.spacing(AppSpace::s8)};
    Column{day_, Space{AppSpace::s12}, notes.layout()}.attachTo(this);
}

// The buttons belong to the form, which sets their actions, but are left out of its column: the
// dialog receives them separately as its actions.
QList<QWidget*> CloseDayForm::actions() const { return {cancel_, close_}; }

QCoro::Task<std::optional<DayClosingRequest>> askDayClosing(QWidget* context, QDate start,
                                                            std::function<QDate()> today) {
    auto* form = new CloseDayForm(start, std::move(today));
    // The type given to run must match the one the form passes to closeWith, here
    // DayClosingRequest and in the receipt dialog QString.
    co_return co_await AppDialog::run<DayClosingRequest>(
        context, smallDialog(u"تقفيل يومية المحاسبة"_s, u"lock_clock"_s, form, form->actions()));
}

CreateReceiptForm::CreateReceiptForm(QWidget* parent)
    : View(parent),
      transaction_(withKey(new QLineEdit, u"create_receipt_transaction"_s)),
      cancel_(cancelButton(this, u"create_receipt_cancel"_s)),
      create_(primaryButton(u"create_receipt_confirm"_s, u"إنشاء"_s, u"save"_s)) {
    setObjectName(u"create_receipt_form"_s);
    transaction_->addAction(materialIcon(u"receipt"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    // An empty or blank field still closes with a value, the empty string, so callers must tell it
    // apart from the empty optional of a dismissed dialog.
    create_->setOnPressed([this] { AppDialog::closeWith(this, transaction_->text().trimmed()); });
    // Focus given to the form goes on to the number field, so typing can start there.
    setFocusProxy(transaction_);
    Column{FormField{.control = transaction_,
                     .label = bilingual(u"رقم حركة تحصيل المندوب"_s, u"Courier collection transaction number"_s)}
               .layout()}
        .attachTo(this);
}

QList<QWidget*> CreateReceiptForm::actions() const { return {cancel_, create_}; }

QCoro::Task<std::optional<QString>> askReceiptTransaction(QWidget* context) {
    auto* form = new CreateReceiptForm;
    co_return co_await AppDialog::run<QString>(
        context, smallDialog(u"إنشاء إيصال عهدة"_s, u"add_card"_s, form, form->actions()));
}

}  // namespace tarvo
