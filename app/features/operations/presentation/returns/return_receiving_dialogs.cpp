/*
 * Asks the two questions that can come before a return is marked: why an item is short, and how
 * many pieces of a partial return came back. Each form owns its input, its error line and its
 * buttons, and the request function hands form and buttons to AppDialog, then waits for the
 * result. A confirm runs the matching refusal check first: a refusal is written to the error line
 * and the dialog stays open, while an accepted answer closes it with a value. The type given to
 * closeWith has to be the type the request function runs the dialog with, QString for the reason
 * and qint64 for the count.
 */
#include "features/operations/presentation/returns/return_receiving_dialogs.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/icons/material_icon.h"
#include "features/operations/presentation/returns/return_receiving_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int missingReasonLimit = 160;
constexpr int missingReasonLines = 3;

// The buddy ties the label to its input, so assistive tools can name the input by the label's
// text.
QLabel* returnFieldLabel(const QString& text, QWidget* field) {
    auto* label = new QLabel(text);
    label->setBuddy(field);
    return label;
}

// The shortage's reason, never longer than its limit however it is typed or pasted.
class MissingReasonForm : public View {
public:
    MissingReasonForm()
        : reason_(multiLineField(u"return-missing-reason"_s, missingReasonLines)),
          error_(fieldErrorLine(u"return-missing-reason-error"_s)),
          cancel_(withKey(new AppButton(
                              u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                          u"return-missing-cancel"_s)),
          confirm_(withKey(new AppButton(u"تأكيد العجز"_s, [this] { confirm(); }, AppButtonVariant::primary),
                           u"return-missing-confirm"_s)) {
        reason_->setPlaceholderText(u"مثال: المندوب مسلمش الشحنة"_s);
        // Cutting the text calls setPlainText, which emits textChanged again and re-enters this
        // handler. The nested call ends at the size check: 200 pasted characters are cut to 160,
        // and the second pass returns. Without that check before the cut, the handler would call
        // itself without end.
        connect(reason_, &QPlainTextEdit::textChanged, this, [this] {
            const QString text = reason_->toPlainText();
            if (text.size() <= missingReasonLimit) return;
            reason_->setPlainText(text.left(missingReasonLimit));
            // setPlainText puts the cursor back at the start, so it is moved to the end for typing
            // to go on from there.
            reason_->moveCursor(QTextCursor::End);
        });
        setFocusProxy(reason_);
        Column{plainLabel(u"العجز هيفضل ظاهر في عهدة المندوب وفي السجل."_s, {}),
               returnFieldLabel(u"سبب العجز (إجباري)"_s, reason_), reason_, error_}
            .spacing(AppSpace::s6)
            .attachTo(this);
    }
    // The buttons are not part of the form's own column; the dialog receives them through its
    // parts.
    QList<QWidget*> actions() const { return {cancel_, confirm_}; }

protected:
    void showEvent(QShowEvent* event) override {
        View::showEvent(event);
        reason_->setFocus(Qt::OtherFocusReason);
    }

private:
    // The check and the result both read the field anew. The result is trimmed, so the spaces
    // around a reason count towards the 160 while typing but are not passed on.
    void confirm() {
        const std::optional<QString> refusal = missingReasonRefusal(reason_->toPlainText());
        showFieldError(error_, refusal.value_or(QString()));
        if (!refusal) AppDialog::closeWith(this, reason_->toPlainText().trimmed());
    }

    QPlainTextEdit* reason_;
    QLabel* error_;
    AppButton* cancel_;
    AppButton* confirm_;
};

// The typed piece count, which must equal the expected one.
class PartialCountForm : public View {
public:
    explicit PartialCountForm(qint64 expected)
        : expected_(expected),
          count_(withKey(new QLineEdit, u"return-partial-count"_s)),
          error_(fieldErrorLine(u"return-partial-count-error"_s)),
          cancel_(withKey(new AppButton(
                              u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                          u"return-partial-cancel"_s)),
          confirm_(withKey(new AppButton(u"تأكيد استلام القطع"_s, [this] { confirm(); }, AppButtonVariant::primary),
                           u"return-partial-confirm"_s)) {
        // The hint only suggests a digit keyboard to input methods and filters nothing, so letters
        // can still arrive and are turned down in confirm.
        count_->setInputMethodHints(Qt::ImhDigitsOnly);
        connect(count_, &QLineEdit::returnPressed, this, [this] { confirm(); });
        setFocusProxy(count_);
        Column{plainLabel(u"الباقي من الشحنة: "_s + QString::number(expected_) + u" قطعة"_s, u"return-partial-expected"_s),
               returnFieldLabel(u"عدد القطع المستلمة"_s, count_), count_, error_}
            .spacing(AppSpace::s6)
            .attachTo(this);
    }
    QList<QWidget*> actions() const { return {cancel_, confirm_}; }

protected:
    void showEvent(QShowEvent* event) override {
        View::showEvent(event);
        count_->setFocus(Qt::OtherFocusReason);
    }

private:
    // Closing with the expected count instead of the typed text needs no second parse, because an
    // accepted text has already been read as that same number: with 3 expected, a typed "٣" and a
    // typed "3" both give 3.
    void confirm() {
        const std::optional<QString> refusal = partialCountRefusal(count_->text(), expected_);
        showFieldError(error_, refusal.value_or(QString()));
        if (!refusal) AppDialog::closeWith(this, expected_);
    }

    qint64 expected_;
    QLineEdit* count_;
    QLabel* error_;
    AppButton* cancel_;
    AppButton* confirm_;
};

}  // namespace

// The AWB is taken by value because the coroutine is suspended while the dialog is open, and a
// reference could outlive the caller's string.
QCoro::Task<std::optional<QString>> requestMissingReason(QWidget* context, QString awb) {
    auto* form = new MissingReasonForm;
    AppDialogParts parts;
    parts.title = u"تسجيل عجز على المندوب"_s;
    parts.subtitle = u"البوليصة: "_s + awb;
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"report_problem"_s, [] { return AppPalette::white; });
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

QCoro::Task<std::optional<qint64>> confirmPartialReturnQuantity(QWidget* context, RunsheetReturnItem item) {
    // A missing count and a count below 1 both end here, before any form is built, so the
    // dereference below has a value and the form is never made for 0 pieces. The caller gets the
    // same empty result as for a cancel.
    if (!item.expectedQuantity || *item.expectedQuantity < 1) {
        AppSnackbars::warning(context, u"عدد القطع الباقية مش متسجل. راجع بيانات الشحنة"_s);
        co_return std::nullopt;
    }
    auto* form = new PartialCountForm(*item.expectedQuantity);
    AppDialogParts parts;
    parts.title = u"تأكيد عدد قطع المرتجع الجزئي"_s;
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"inventory_2"_s, [] { return AppPalette::white; });
    co_return co_await AppDialog::run<qint64>(context, std::move(parts));
}

}  // namespace tarvo
