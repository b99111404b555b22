/*
 * Runs the three follow-up dialogs: recording a delivery attempt, sending or checking a delivery
 * code, and assigning shipments automatically. Each show function builds a form, hands its fields
 * and buttons to AppDialog through followUpDialogParts and awaits the result. A form's button
 * starts a coroutine that reads the fields, then sends through the operations controller inside
 * runChange. The attempt and assignment forms close their dialog with a value on success, and the
 * show function turns that value into a snackbar; the code form closes with no result. Widgets can
 * go away during an await, so what is touched afterwards is guarded.
 */
#include "features/operations/presentation/follow_up/follow_up_dialogs.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_date_picker.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "features/operations/data/models/follow_up/delivery_attempt_form.h"
#include "features/operations/presentation/follow_up/follow_up_texts.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "features/operations/presentation/shared/arabic_text.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int attemptNotesLines = 3;
// Counted from the day the dialog opens: opened on 1 March, the last day offered is 15 April.
constexpr qint64 nextAttemptDaysAhead = 45;
constexpr qint64 routeDayDaysBack = 7;
constexpr qint64 routeDayDaysAhead = 30;
// The capital MM is the month; in Qt formats a lower-case mm means minutes.
const QString followUpDayPattern = u"yyyy/MM/dd"_s;

// A missing text gives an empty string here, not the "-" of the cards, because the result is used
// as an id for requests or as part of a dialog heading, where a dash would pass for a real value.
QString shipmentText(const Json& shipment, const char* key) {
    return anyTextField(presentField(shipment, key)).value_or(QString());
}

// The button is made without a press handler. The forms set it in their constructor bodies, once
// all of their fields exist.
AppButton* dialogButton(const QString& label, AppButtonVariant variant, const QString& key) {
    return withKey(new AppButton(label, {}, variant), key);
}

// A button that names the day picked (or asks for one) and opens the date picker within its days.
class FollowUpDayButton : public View {
public:
    // With no initial day the button shows the unpicked text, which is also the picker's title.
    // opensAt only decides where the picker opens while nothing is picked; it does not count as a
    // choice.
    struct Days {
        std::optional<QDate> initial;
        QString unpicked;
        QDate first;
        QDate last;
        QDate opensAt;
        QString key;
    };

    // The argument is moved into days_ first, so the later initializers read days_ and not the
    // emptied parameter. This relies on days_ being declared before picked_ and button_.
    explicit FollowUpDayButton(Days days)
        : days_(std::move(days)),
          picked_(days_.initial),
          button_(withKey(new AppButton(
                              {}, [this] { launch(pick(), "Picking a follow-up day"); }, AppButtonVariant::secondary),
                          days_.key)) {
        button_->setIcon(materialIcon(u"event"_s, [] { return AppPalette::blue600; }));
        Column{button_}.attachTo(this);
        showPicked();
    }

    // Empty until a day is chosen, unless an initial day was given. Nothing in this class empties
    // it again, so a form that passes an initial day may dereference it.
    const std::optional<QDate>& picked() const { return picked_; }

private:
    void showPicked() { button_->setText(picked_ ? picked_->toString(followUpDayPattern) : days_.unpicked); }

    // Opens the picker on the current choice, or on opensAt without one, and stores the answer.
    // Leaving the picker without a day keeps the earlier choice.
    QCoro::Task<> pick() {
        // The button may be destroyed while the picker is open, so the members are touched after
        // the await only if this pointer still holds.
        QPointer self(this);
        const std::optional<QDate> chosen = co_await pickDate(this, {.title = days_.unpicked,
                                                                     .selected = picked_.value_or(days_.opensAt),
                                                                     .first = days_.first,
                                                                     .last = days_.last,
                                                                     .keyPrefix = days_.key});
        if (!self || !chosen) co_return;
        picked_ = *chosen;
        showPicked();
    }

    // Must stay the first member: picked_ and button_ are initialized from it.
    Days days_;
    std::optional<QDate> picked_;
    AppButton* button_;
};

// The content of the attempt dialog. It keeps the shipment's id and reads the widgets only when
// save is pressed; its two buttons are shown by the dialog, not in its own column.
class AttemptRecordForm : public View {
public:
    AttemptRecordForm(ProviderContainer& container, QString shipmentId, QDate today)
        : container_(container),
          shipmentId_(std::move(shipmentId)),
          outcome_(withKey(new QComboBox, u"attempt-outcome"_s)),
          reason_(withKey(new QLineEdit, u"attempt-reason"_s)),
          nextDay_(new FollowUpDayButton({.unpicked = u"ميعاد المحاولة الجاية"_s,
                                          .first = today,
                                          .last = today.addDays(nextAttemptDaysAhead),
                                          .opensAt = today.addDays(1),
                                          .key = u"attempt-next-day"_s})),
          notes_(multiLineField(u"attempt-notes"_s, attemptNotesLines)),
          cancel_(dialogButton(u"إلغاء"_s, AppButtonVariant::tertiary, u"attempt-cancel"_s)),
          save_(dialogButton(u"حفظ"_s, AppButtonVariant::primary, u"attempt-save"_s)) {
        // The label is what staff see, while the item data is the value sent. save() reads the
        // data, so the interface language never changes what is recorded.
        for (const AttemptOutcomeChoice& choice : attemptOutcomeChoices()) outcome_->addItem(choice.label, choice.value);
        // Selected by value and not by position, so the choices can be reordered freely. Were
        // "failed" dropped from them, findData would give -1 and the box would start with nothing
        // selected.
        outcome_->setCurrentIndex(outcome_->findData(u"failed"_s));
        cancel_->setOnPressed([this] { AppDialog::dismissHolding(this); });
        save_->setOnPressed([this] { launch(save(), "Recording a delivery attempt"); });
        setFocusProxy(reason_);
        Column{FormField{.control = outcome_, .label = arabicText(u"نتيجة المحاولة"_s)}.layout(),
               FormField{.control = reason_, .label = arabicText(u"السبب"_s)}.layout(), nextDay_,
               FormField{.control = notes_, .label = arabicText(u"ملاحظات"_s)}.layout()}
            .spacing(AppSpace::s12)
            .attachTo(this);
    }

    // For followUpDialogParts, which places them in the dialog's action row. The form keeps its
    // own pointers to switch them while a request runs.
    QList<QWidget*> actions() const { return {cancel_, save_}; }

private:
    // Collects the form into one DeliveryAttemptForm before sending, so later edits to the fields
    // do not change the request under way.
    QCoro::Task<> save() {
        DeliveryAttemptForm attempt{.shipmentId = shipmentId_,
                                    .status = outcome_->currentData().toString(),
                                    .reason = reason_->text(),
                                    .nextAttemptAt = std::nullopt,
                                    .notes = notes_->toPlainText()};
        // A picked day becomes midnight at its start in local time: 10 March is sent as 10 March
        // 00:00. Without a pick the field stays empty, which means no next attempt.
        if (nextDay_->picked()) attempt.nextAttemptAt = QDateTime(*nextDay_->picked(), QTime(0, 0));
        AdvancedOperationsController& controller = container_.read(advancedOperationsControllerProvider.notifier());
        // The lambda takes attempt and controller by reference. Both belong to this coroutine,
        // which stays suspended until the request ends, so they outlive it. Cancel is disabled
        // meanwhile, along with the busy save button.
        QCoro::Task<ChangeOutcome<>> sending =
            runChange(this, {.busy = save_, .setBusy = [this](bool busy) { cancel_->setEnabled(!busy); }},
                      [&] { return controller.recordDeliveryAttempt(attempt); });
        const ChangeOutcome<> change = co_await std::move(sending);
        // The value reaches showDeliveryAttemptDialog as the result of run<bool>, so the two types
        // have to match. Without success the dialog stays open with its input.
        if (change.succeeded()) AppDialog::closeWith(this, true);
    }

    ProviderContainer& container_;
    QString shipmentId_;
    QComboBox* outcome_;
    QLineEdit* reason_;
    FollowUpDayButton* nextDay_;
    QPlainTextEdit* notes_;
    AppButton* cancel_;
    AppButton* save_;
};

// The content of the code dialog. Sending and checking are separate requests, each with its own
// busy button, and neither closes the dialog, so staff can send a code, wait for the customer to
// read it out and check it in the same place.
class DeliveryCodeForm : public View {
public:
    DeliveryCodeForm(ProviderContainer& container, QString shipmentId)
        : container_(container),
          shipmentId_(std::move(shipmentId)),
          code_(withKey(new QLineEdit, u"delivery-code-field"_s)),
          close_(dialogButton(u"إغلاق"_s, AppButtonVariant::tertiary, u"delivery-code-close"_s)),
          send_(dialogButton(u"ابعت كود للعميل"_s, AppButtonVariant::secondary, u"delivery-code-send"_s)),
          verify_(dialogButton(u"تأكيد الكود"_s, AppButtonVariant::primary, u"delivery-code-verify"_s)) {
        close_->setOnPressed([this] { AppDialog::dismissHolding(this); });
        send_->setOnPressed([this] { launch(send(), "Sending a delivery code"); });
        verify_->setOnPressed([this] { launch(verify(), "Checking a delivery code"); });
        setFocusProxy(code_);
        Column{FormField{.control = code_, .label = arabicText(u"الكود اللي مع العميل"_s)}.layout()}.attachTo(this);
    }

    QList<QWidget*> actions() const { return {close_, send_, verify_}; }

private:
    AdvancedOperationsController& controller() {
        return container_.read(advancedOperationsControllerProvider.notifier());
    }

    // The code goes to the customer only: the page says that it went, not what it is.
    QCoro::Task<> send() {
        AdvancedOperationsController& operations = controller();
        // The success text is fixed and the QString inside the outcome is left unread, which keeps
        // the code off the screen. Only send_ is passed as busy; this call does not disable the
        // other two buttons.
        QCoro::Task<ChangeOutcome<QString>> sending =
            runChange(this, {.busy = send_, .success = arabicText(u"اتبعت كود التسليم للعميل"_s)},
                      [&] { return operations.createDeliveryOtp(shipmentId_); });
        co_await std::move(sending);
    }

    QCoro::Task<> verify() {
        AdvancedOperationsController& operations = controller();
        // Copied before the request, so typing on while it runs does not change what is checked.
        // It is not trimmed or converted: a leading space is sent along.
        const QString typed = code_->text();
        QCoro::Task<ChangeOutcome<>> checking = runChange(this, {.busy = verify_, .success = arabicText(u"الكود صح"_s)},
                                                          [&] { return operations.verifyDeliveryOtp(shipmentId_, typed); });
        co_await std::move(checking);
    }

    ProviderContainer& container_;
    QString shipmentId_;
    QLineEdit* code_;
    AppButton* close_;
    AppButton* send_;
    AppButton* verify_;
};

// The content of the assignment dialog. Its result is the number of shipments assigned, which the
// caller needs for its message.
class AutoAssignForm : public View {
public:
    // The limit starts as the text "50", the same number autoAssignLimit falls back to; change
    // both together. The route day starts on today, so run() always has a day to send.
    AutoAssignForm(ProviderContainer& container, QDate today)
        : container_(container),
          zone_(withKey(new QLineEdit, u"auto-assign-zone"_s)),
          limit_(withKey(new QLineEdit(u"50"_s), u"auto-assign-limit"_s)),
          routeDay_(new FollowUpDayButton({.initial = today,
                                           .unpicked = u"يوم الخط"_s,
                                           .first = today.addDays(-routeDayDaysBack),
                                           .last = today.addDays(routeDayDaysAhead),
                                           .opensAt = today,
                                           .key = u"auto-assign-day"_s})),
          cancel_(dialogButton(u"إلغاء"_s, AppButtonVariant::tertiary, u"auto-assign-cancel"_s)),
          run_(dialogButton(u"تشغيل"_s, AppButtonVariant::primary, u"auto-assign-run"_s)) {
        // The hint only asks an on-screen keyboard for digits. It does not reject other
        // characters, so run() still has to parse both texts.
        for (QLineEdit* field : {zone_, limit_}) field->setInputMethodHints(Qt::ImhDigitsOnly);
        cancel_->setOnPressed([this] { AppDialog::dismissHolding(this); });
        run_->setOnPressed([this] { launch(run(), "Assigning shipments automatically"); });
        setFocusProxy(zone_);
        Column{FormField{.control = zone_, .label = arabicText(u"رقم المنطقة (اختياري)"_s)}.layout(),
               FormField{.control = limit_, .label = arabicText(u"عدد الشحنات"_s)}.layout(), routeDay_}
            .spacing(AppSpace::s12)
            .attachTo(this);
    }

    QList<QWidget*> actions() const { return {cancel_, run_}; }

private:
    QCoro::Task<> run() {
        // Text that is no usable whole number gives 50, so clearing the field does not block the
        // run. Localized digits work too: "٢٠" gives 20.
        const int limit = autoAssignLimit(limit_->text());
        // A blank field gives no value, which asks for all zones.
        const std::optional<qint64> zone = autoAssignZone(zone_->text());
        const QDate day = *routeDay_->picked();  // it starts on today and cannot be cleared
        AdvancedOperationsController& controller = container_.read(advancedOperationsControllerProvider.notifier());
        QCoro::Task<ChangeOutcome<qint64>> assigning =
            runChange(this, {.busy = run_, .setBusy = [this](bool busy) { cancel_->setEnabled(!busy); }},
                      [&] { return controller.autoAssignShipments(limit, day, zone); });
        const ChangeOutcome<qint64> change = co_await std::move(assigning);
        // Closes with the count, which run<qint64> hands to showAutoAssignDialog. A count of 0 is
        // still a success and closes the dialog.
        if (change.succeeded()) AppDialog::closeWith(this, change.value());
    }

    ProviderContainer& container_;
    QLineEdit* zone_;
    QLineEdit* limit_;
    FollowUpDayButton* routeDay_;
    AppButton* cancel_;
    AppButton* run_;
};

// Gathers what the three dialogs have in common. The form is passed as content and its buttons
// separately, so content and actions must come from the same form.
AppDialogParts followUpDialogParts(const QString& title, const QString& subtitle, QWidget* content,
                                   QList<QWidget*> actions, AppDialogSize size, const QString& icon) {
    AppDialogParts parts;
    parts.title = title;
    parts.subtitle = subtitle;
    parts.content = content;
    parts.actions = std::move(actions);
    parts.size = size;
    parts.headerIcon = materialIcon(icon, [] { return AppPalette::white; });
    return parts;
}

}  // namespace

// The shipment is taken by value because a coroutine can outlive its caller's variables. The
// container is kept by reference and has to outlive the dialog.
QCoro::Task<> showDeliveryAttemptDialog(QWidget* context, ProviderContainer& container, Json shipment,
                                        FollowUpToday today) {
    // The clock is read once, on opening. A dialog left open past midnight keeps the range of days
    // it started with.
    auto* form = new AttemptRecordForm(container, shipmentText(shipment, "id"), today());
    QPointer guard(context);
    const std::optional<bool> recorded = co_await AppDialog::run<bool>(
        context, followUpDialogParts(u"محاولة تسليم "_s + shipmentText(shipment, "tracking_number"),
                                     u"سجل نتيجة المحاولة والميعاد الجاي لو فيه"_s, form, form->actions(),
                                     AppDialogSize::md, u"delivery_dining"_s));
    // An empty result means the dialog closed without a recorded attempt, so nothing is announced.
    // The guard covers a page that went away while the dialog was open.
    if (recorded && guard) AppSnackbars::success(context, u"تم تسجيل المحاولة"_s);
}

QCoro::Task<> showDeliveryCodeDialog(QWidget* context, ProviderContainer& container, Json shipment) {
    auto* form = new DeliveryCodeForm(container, shipmentText(shipment, "id"));
    // There is no result to wait for, since the form shows its own messages. Nothing here touches
    // context after the await, so it needs no guard.
    co_await AppDialog::run(context, followUpDialogParts(u"كود التسليم"_s, shipmentText(shipment, "tracking_number"),
                                                         form, form->actions(), AppDialogSize::sm, u"password"_s));
}

QCoro::Task<> showAutoAssignDialog(QWidget* context, ProviderContainer& container, FollowUpToday today) {
    auto* form = new AutoAssignForm(container, today());
    QPointer guard(context);
    const std::optional<qint64> assigned = co_await AppDialog::run<qint64>(
        context, followUpDialogParts(u"توزيع تلقائي على المناديب"_s, u"اختار المنطقة، أو سيبها فاضية لكل المناطق"_s,
                                     form, form->actions(), AppDialogSize::sm, u"alt_route"_s));
    // Tests whether there is a count, not whether it is above zero: a run that assigned 0
    // shipments still says so, while a cancelled dialog says nothing.
    if (assigned && guard) AppSnackbars::success(context, shipmentsAutoAssignedText(*assigned));
}

}  // namespace tarvo
