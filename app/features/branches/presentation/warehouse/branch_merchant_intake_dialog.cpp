/*
 * Runs a form that receives pasted shipment numbers and shows the answers as they come. show()
 * puts the form and its two buttons into an AppDialog; the receive button launches submit(), which
 * hands the numbers to receiveMerchantIntake and waits. Each result goes through a callback into
 * results_, the model behind the list. The dialog can close during the wait, so submit() holds a
 * guarded pointer to itself and checks it before touching any member again.
 */
#include "features/branches/presentation/warehouse/branch_merchant_intake_dialog.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int contentWidth = 480;
constexpr int resultIconSize = 18;

// One result line: a green check or a red cross, then the number and its message.
class IntakeResultRow : public QWidget {
public:
    // Both icons are made once and setResult shows one of them, so a row can take a different
    // result later. The text colour is a function reading success_, not a fixed value.
    IntakeResultRow()
        : done_(toneIcon(u"check_circle"_s, AppPalette::emerald500, resultIconSize)),
          failed_(toneIcon(u"cancel"_s, AppPalette::red500, resultIconSize)),
          text_(new ThemedText(
              u"intake-result-text"_s,
              [this] { return AppType::secondary().withColor(success_ ? AppPalette::slate500 : AppPalette::red500); },
              3)) {
        Row{Align{Qt::AlignTop, done_}, Align{Qt::AlignTop, failed_}, Flex{1, text_}}
            .spacing(AppSpace::s8)
            .attachTo(this);
    }
    void setResult(const MerchantIntakeResult& result) {
        // Set before the text is refreshed, since the colour function reads it; the closing
        // update() asks for a repaint even if the text itself is the same as before.
        success_ = result.success;
        setObjectName(u"intake-result-"_s + result.trackingNumber);
        done_->setVisible(result.success);
        failed_->setVisible(!result.success);
        text_->setText(result.trackingNumber + u": "_s + result.message);
        text_->update();
    }

private:
    bool success_ = true;
    QWidget* done_;
    QWidget* failed_;
    ThemedText* text_;
};

}  // namespace

BranchMerchantIntakeDialog::BranchMerchantIntakeDialog(Hub branch, std::function<void()> onReceived, QWidget* parent)
    : ConsumerView(parent),
      branch_(std::move(branch)),
      onReceived_(std::move(onReceived)),
      numbers_(multiLineField(u"merchant-intake-numbers"_s, 2)),
      notes_(withKey(new QLineEdit, u"merchant-intake-notes"_s)),
      list_(withKey(new LazyList, u"merchant-intake-results"_s)),
      close_(withKey(new AppButton(
                         u"إغلاق"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                     u"merchant-intake-close"_s)),
      receive_(withKey(new AppButton(
                           u"استلام في المخزن"_s, [this] { launch(submit(), "Receiving from a merchant"); },
                           AppButtonVariant::primary),
                       u"merchant-intake-receive"_s)) {
    setObjectName(u"merchant-intake-dialog"_s);
    setMinimumWidth(contentWidth);
    receive_->setIcon(materialIcon(u"move_to_inbox"_s, [] { return AppPalette::white; }));
    // Shipment numbers read from left to right, also inside this Arabic form.
    numbers_->setLayoutDirection(Qt::LeftToRight);
    numbers_->setPlaceholderText(u"AWB001\nAWB002"_s);
    const int line = numbers_->fontMetrics().lineSpacing();
    // Lets the field grow to four lines of text plus a margin; with a line spacing of 20 that is
    // 80 plus s24. Longer lists scroll inside the field.
    numbers_->setMaximumHeight(line * 4 + AppSpace::s24);
    const FormField numbersField{.control = numbers_, .label = [] { return u"أرقام الشحنات"_s; }};
    const FormField notesField{.control = notes_, .label = [] { return u"ملاحظات الاستلام (اختياري)"_s; }};

    list_->setSpacing(AppSpace::s6);
    list_->setModel(&results_);
    // The first function creates an empty row widget, the second fills it from results_ by index.
    list_->setRows<IntakeResultRow>([] { return new IntakeResultRow; },
                                    [this](IntakeResultRow& row, int index) { row.setResult(results_.at(index)); });
    resultsArea_ = Column{new ThemeDivider,
                          styledText(u"merchant-intake-results-title"_s, u"نتائج الاستلام:"_s,
                                     [] { return AppType::cardTitle(); }),
                          list_}
                       .spacing(AppSpace::s8)
                       .build();
    // The divider, title and list stay hidden together until the first result arrives.
    resultsArea_->setVisible(false);
    Column{numbersField.layout(), notesField.layout(), resultsArea_}.spacing(AppSpace::s12).attachTo(this);
    // Focus given to the form lands in the numbers field.
    setFocusProxy(numbers_);
}

QCoro::Task<> BranchMerchantIntakeDialog::submit() {
    const QStringList numbers = merchantIntakeNumbers(numbers_->toPlainText());
    // There is no suspension between this test and setSubmitting(true), so a second press finds
    // the flag set and returns.
    if (numbers.isEmpty() || submitting_) co_return;
    QPointer self(this);
    setSubmitting(true);
    // Results of an earlier run are removed first, so the list only ever shows the current one.
    results_.setItems({});
    resultsArea_->setVisible(false);
    // The last function tells the run whether the dialog still exists. The result callback uses
    // the widget directly, so it must not be called once that answer is false.
    const int received = co_await receiveMerchantIntake(
        container(), branch_, notes_->text(), numbers,
        [this](const MerchantIntakeResult& result) {
            resultsArea_->setVisible(true);
            results_.append(result);
        },
        [self] { return !self.isNull(); });
    // With the dialog gone, its members are gone too: neither onReceived_ nor the reset below may
    // run.
    if (!self) co_return;
    // One success is enough: with 3 numbers and 1 received, all 3 leave the field and the 2
    // failures remain readable in the result lines. With none received the text stays for another
    // try.
    if (received > 0) {
        if (onReceived_) onReceived_();
        numbers_->clear();
    }
    setSubmitting(false);
}

// Keeps the flag and both buttons in step; submit() calls it in pairs, so the close button is
// usable again after a run with failures as well.
void BranchMerchantIntakeDialog::setSubmitting(bool submitting) {
    submitting_ = submitting;
    receive_->setLoading(submitting);
    close_->setEnabled(!submitting);
}

QCoro::Task<> BranchMerchantIntakeDialog::show(QWidget* context, Hub branch, std::function<void()> onReceived) {
    // Built before the branch is moved into the form, after which its name could no longer be
    // relied on.
    const QString subtitle = u"المخزن: "_s + branch.name;
    auto* form = new BranchMerchantIntakeDialog(std::move(branch), std::move(onReceived));
    AppDialogParts parts;
    parts.title = u"استلام شحنات من التاجر"_s;
    parts.subtitle = subtitle;
    parts.content = form;
    // The buttons are members of the form but are placed in the dialog's action area, so the form
    // keeps steering them through its own pointers.
    parts.actions = form->actions();
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"move_to_inbox"_s, [] { return AppPalette::white; });
    co_await AppDialog::run(context, std::move(parts));
}

}  // namespace tarvo
