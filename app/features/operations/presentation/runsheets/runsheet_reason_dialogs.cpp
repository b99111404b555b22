/*
 * Asks the user for a reason in a dialog and runs a runsheet action with it.
 * showRunsheetReasonDialog builds the form, hands it and its two buttons to AppDialog::run and
 * waits. Confirming checks the typed text with runsheetReasonRefusal, then runs the caller's
 * action through runChange. A success closes the dialog with true, which resumes the waiting
 * coroutine and leads to the success message. The texts and styling for a reason come from
 * reasonLook, so the form itself has no branch for them except the icon and help line it may leave
 * out.
 */
#include "features/operations/presentation/runsheets/runsheet_reason_dialogs.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "features/operations/presentation/runsheets/runsheet_view_parts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

// The defaults suit a plain dialog, so a reason names just what differs. An empty confirmIcon or
// help leaves that part out, and key is the prefix of the widget keys: "runsheet-reopen" gives
// "runsheet-reopen-text", "-cancel" and "-confirm".
struct ReasonDialogLook {
    QString title;
    QString subtitle;
    QString icon;
    bool destructive = false;
    QString label;
    QString hint;
    QString help;
    bool warningIcon = false;
    int lines = 3;
    QString confirm;
    QString confirmIcon;
    AppButtonVariant confirmVariant = AppButtonVariant::primary;
    QString key;
};

// Designated initializers have to follow the order in which the struct declares its fields, so a
// new field needs the same place in both. Cancelling the dispatch breaks out to the return after
// the switch, which gives the function a value on each path; a reason added without a case of its
// own would get the cancellation texts.
ReasonDialogLook reasonLook(RunsheetReason reason) {
    switch (reason) {
    case RunsheetReason::reopenAccounting:
        return {.title = u"افتح الشيت تاني لمراجعة الحساب"_s,
                .subtitle = u"التسوية وعمولات الشيت هيتلغوا، والفلوس هترجع على عهدة المندوب. راجع وصحح وبعدين سوي الحساب تاني."_s,
                .icon = u"restore"_s,
                .label = u"سبب إعادة فتح الشيت (إجباري)"_s,
                .hint = u"مثال: تصحيح مبلغ التحصيل المسدد أو مراجعة شحنة مرفوضة"_s,
                .warningIcon = true,
                .confirm = u"تأكيد إعادة فتح الشيت"_s,
                .confirmIcon = u"restore"_s,
                .key = u"runsheet-reopen"_s};
    case RunsheetReason::completeReturns:
        return {.title = u"إنهاء استلام المرتجعات"_s,
                .subtitle = u"اللي متفحصش هيتقفل ناقص على المندوب"_s,
                .icon = u"assignment_turned_in"_s,
                .label = u"ملاحظات التشغيل"_s,
                .help = u"البنود غير المفحوصة ستتقفل ناقص وتفضل في عهدة المندوب"_s,
                .confirm = u"إغلاق الشيت"_s,
                .key = u"runsheet-complete-returns"_s};
    case RunsheetReason::cancelDispatch:
        break;
    }
    return {.title = u"إلغاء إرسال الشيت للمندوب"_s,
            .subtitle = u"بعد الإلغاء تقدر تعدل الشيت وتبعته تاني"_s,
            .icon = u"cancel_schedule_send"_s,
            .destructive = true,
            .label = u"سبب الإلغاء"_s,
            .help = u"بعد الإلغاء تقدر تعدل الشيت وتضيف شحنات وتبعته تاني"_s,
            .lines = 2,
            .confirm = u"تأكيد الإلغاء"_s,
            .confirmVariant = AppButtonVariant::danger,
            .key = u"runsheet-cancel-dispatch"_s};
}

class RunsheetReasonForm : public View {
public:
    // The widgets take their key, line count and button texts from look_, so look_ has to be
    // initialised before them. The confirm button starts the coroutine through launch, since a
    // click handler cannot await it.
    RunsheetReasonForm(RunsheetReason reason, RunsheetReasonAction action)
        : reason_(reason),
          look_(reasonLook(reason)),
          action_(std::move(action)),
          text_(multiLineField(look_.key + u"-text"_s, look_.lines)),
          cancel_(withKey(new AppButton(
                              u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                          look_.key + u"-cancel"_s)),
          confirm_(withKey(new AppButton(
                               look_.confirm, [this] { launch(confirm(), "Sending a runsheet reason"); },
                               look_.confirmVariant),
                           look_.key + u"-confirm"_s)) {
        if (!look_.confirmIcon.isEmpty())
            confirm_->setIcon(materialIcon(look_.confirmIcon, [] { return AppPalette::white; }));
        text_->setPlaceholderText(look_.hint);
        auto* label = new QLabel(look_.label);
        label->setBuddy(text_);
        std::vector<LayoutItem> items{label};
        // The warning icon shares a row with the text field, and the Flex gives the field the
        // width the icon leaves.
        if (look_.warningIcon)
            items.push_back(Row{new TintedIconView(materialIcon(u"warning"_s, {}), 20,
                                                   [] { return AppPalette::amber500; }),
                                Flex{1, text_}}
                                .spacing(AppSpace::s8));
        else
            items.push_back(text_);
        if (!look_.help.isEmpty()) items.push_back(mutedLine(look_.help, {}));
        // Giving focus to the form puts the cursor in the text field.
        setFocusProxy(text_);
        Column{std::move(items)}.spacing(AppSpace::s6).attachTo(this);
    }

    // The dialog places these buttons, but the form keeps its pointers: confirm() passes confirm_
    // to runChange as the button to show busy.
    QList<QWidget*> actions() const { return {cancel_, confirm_}; }
    // Refers to a member of the form, so it may be read only while the form exists.
    const ReasonDialogLook& look() const { return look_; }

private:
    // Runs once per press of the confirm button. A refusal returns before the action is touched,
    // so the user can correct the text and press again.
    QCoro::Task<> confirm() {
        const QString typed = text_->toPlainText();
        const QString refusal = runsheetReasonRefusal(reason_, typed);
        if (!refusal.isEmpty()) {
            AppSnackbars::error(this, refusal);
            co_return;
        }
        // Both sent and the lambda's other captures live in this coroutine's frame, which outlasts
        // the suspension below; that is why the lambda may capture by reference.
        const QString sent = reason_ == RunsheetReason::reopenAccounting ? typed.trimmed() : typed;
        // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
        QCoro::Task<ChangeOutcome<>> sending = runChange(this, ChangeStep{.busy = confirm_}, [&] { return action_(sent); });
        const ChangeOutcome<> done = co_await std::move(sending);
        // Closing with true is the one result the form gives, so the waiting side need only test
        // that a result exists.
        if (done.succeeded()) AppDialog::closeWith(this, true);
    }

    RunsheetReason reason_;
    // Members are initialised in declaration order, not in the order of the constructor's list:
    // this one must stay above text_, cancel_ and confirm_, which read it.
    ReasonDialogLook look_;
    // Kept for the life of the form because a failed attempt can be followed by another, and each
    // one calls it anew.
    RunsheetReasonAction action_;
    QPlainTextEdit* text_;
    AppButton* cancel_;
    AppButton* confirm_;
};

}  // namespace

// Spaces at either end do not count towards the length. A trimmed text of 4 characters passes for
// reopening but is refused for cancelling, and one of 5 passes both.
QString runsheetReasonRefusal(RunsheetReason reason, const QString& text) {
    const qsizetype length = text.trimmed().size();
    switch (reason) {
    case RunsheetReason::reopenAccounting:
        return length < 4 ? u"اكتب سبب إعادة فتح الشيت بوضوح (4 أحرف على الأقل)"_s : QString();
    case RunsheetReason::completeReturns:
        // An empty string means accepted, so even a blank note goes through here.
        return {};
    case RunsheetReason::cancelDispatch:
        break;
    }
    return length < 5 ? u"اكتب سبب واضح للإلغاء"_s : QString();
}

QString runsheetReasonDoneText(RunsheetReason reason) {
    switch (reason) {
    case RunsheetReason::reopenAccounting:
        return u"الشيت اتفتح تاني والتسوية اتلغت علشان تراجعها"_s;
    case RunsheetReason::completeReturns:
        return u"شيت المرتجعات اتقفل"_s;
    case RunsheetReason::cancelDispatch:
        break;
    }
    return u"اتلغى إرسال الشيت للمندوب"_s;
}

// The form is made first because the parts are filled from its look. Everything read through that
// reference is taken before the co_await; afterwards only the reason and the context are used, as
// the form may be gone with its dialog.
QCoro::Task<bool> showRunsheetReasonDialog(QWidget* context, RunsheetReason reason, RunsheetReasonAction action) {
    auto* form = new RunsheetReasonForm(reason, std::move(action));
    const ReasonDialogLook& look = form->look();
    AppDialogParts parts;
    parts.title = look.title;
    parts.subtitle = look.subtitle;
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::sm;
    parts.destructive = look.destructive;
    parts.headerIcon = materialIcon(look.icon, [] { return AppPalette::white; });
    // The context can be destroyed while the dialog is open, and the QPointer turns null when that
    // happens.
    const QPointer guard(context);
    const std::optional<bool> done = co_await AppDialog::run<bool>(context, std::move(parts));
    // No result means the dialog ended without a successful action. A vanished context also gives
    // false, since there is no widget left to show the message on.
    if (!done || !guard) co_return false;
    AppSnackbars::success(context, runsheetReasonDoneText(reason));
    co_return true;
}

}  // namespace tarvo
