/*
 * Fills and shows the courier settings dialog, saves what was typed in it, and re-enables a
 * courier without opening it. editCourierSettings loads the fields from the courier's record and
 * waits for the dialog to close, while a press on save copies the field values into a form and
 * launches saveCourierSettings as a separate task. The save works in a fixed order: the profile
 * update first, then the account action if one is needed. A change that went through invalidates
 * couriersProvider. Since a save may outlive the widgets it started from, it holds the page and
 * the button through QPointer.
 */
#include "features/admin/presentation/couriers/courier_settings_dialog.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/models/courier_settings_form.h"
#include "features/admin/data/repositories/courier_fleet_repository.h"
#include "features/admin/presentation/couriers/courier_fleet_texts.h"
#include "features/admin/presentation/providers/courier_fleet_providers.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "framework/async/launch.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// Wraps a fixed text as a source that gives the same text on every call, for labels that do not
// follow the language.
TextSource settingsText(QString text) {
    return [text = std::move(text)] { return text; };
}

// The input hint only steers an on-screen keyboard. The form carries the field's content as text,
// and courierSettingsBody receives it just as it was typed.
QLineEdit* settingsNumberField(const QString& key, const QString& text, const QString& icon) {
    auto* field = withKey(new QLineEdit(text), key);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field->addAction(materialIcon(icon, [] { return AppPalette::slate500; }), QLineEdit::LeadingPosition);
    return field;
}

ThemedText* settingsNote(const QString& key, const QString& text) {
    auto* line = new ThemedText(
        key, [] { return AppType::caption().withColor(AppColors::textSubOn()); }, 3);
    line->setText(text);
    return line;
}

// Plain pointers to the dialog's input widgets. Copying the struct copies the pointers and not the
// values, so a copy held by the save handler still sees later typing.
struct CourierSettingsFields {
    QLineEdit* cashLimit;
    QCheckBox* noCashLimit;
    QLineEdit* capacity;
    QLineEdit* delivery;
    QLineEdit* partial;
    QLineEdit* returns;
    QLineEdit* reschedule;
    QCheckBox* active;

    // Reads the widgets as they are at the moment of the call, so it must run while the dialog's
    // fields still exist. The result holds no widget pointers and can be kept after the dialog has
    // gone.
    CourierSettingsForm typed() const {
        return {.cashLimit = cashLimit->text(),
                .noCashLimit = noCashLimit->isChecked(),
                .capacity = capacity->text(),
                .deliveryCommission = delivery->text(),
                .partialCommission = partial->text(),
                .returnCommission = returns->text(),
                .rescheduleCommission = reschedule->text(),
                .active = active->isChecked()};
    }
};

// Takes the record and the form by value because the coroutine goes on after the press handler has
// returned. The two QPointers turn null if their widget is destroyed during a wait, so each is
// tested again before it is used.
QCoro::Task<> saveCourierSettings(QPointer<QWidget> screen, QPointer<AppButton> button, Json courier,
                                  CourierSettingsForm form) {
    ProviderContainer& providers = rootContainer();
    const auto repository = providers.read(courierFleetRepositoryProvider);
    const QString id = anyTextField(presentField(courier, "id")).value_or(QString());
    // Built once before the first wait. The lambda below refers to it, to the id and to the
    // repository by reference, which holds because all three live in this coroutine until it ends.
    const Json body = courierSettingsBody(form, QDateTime::currentDateTimeUtc());
    // The dialog stays open after a failed profile update, with what was typed.
    const auto saved = co_await runChange(button, {.busy = button, .callerShowsFailure = true},
                                          [&] { return repository->updateCourierSettings(id, body); });
    // Two cases stop here. Without an outcome there is nothing to report and the save ends
    // silently; with a failed outcome the error is shown on the page, as callerShowsFailure leaves
    // that to this function. In both, the account action is not tried and the list is not
    // reloaded.
    if (!saved.outcome() || !*saved.outcome()) {
        if (screen && saved.outcome()) AppSnackbars::error(screen, friendlyErrorMessage(saved.error()));
        co_return;
    }
    // Stays null when no account action is needed or when it succeeds, so below it means
    // "something to report".
    std::exception_ptr actionFailure;
    if (const std::optional<CourierAccountAction> action = courierAccountAction(courier, form.active)) {
        AdvancedOperationsController& controller = providers.read(advancedOperationsControllerProvider.notifier());
        // The profile is already stored at this point, so a failure here is kept for later and
        // does not return early: the list must still reload and the dialog still close.
        const auto outcome = co_await controller.runAdminUserAction(action->action, id, std::nullopt, action->reason);
        if (!outcome) actionFailure = outcome.error();
    }
    // Runs even after a failed account action, since the profile update before it has changed the
    // courier's data.
    providers.invalidate(couriersProvider);
    if (screen) {
        if (actionFailure)
            AppSnackbars::error(screen, friendlyErrorMessage(actionFailure));
        else
            AppSnackbars::success(screen, u"تم حفظ إعدادات المندوب"_s);
    }
    // The button is how the dialog is found. If it has been destroyed during the waits, there is
    // nothing left to dismiss.
    if (button) AppDialog::dismissHolding(button);
}

}  // namespace

QCoro::Task<> editCourierSettings(QWidget* screen, Json courier) {
    const CourierSettingsForm start = courierSettingsForm(courier);
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // new field needs the same place in both.
    CourierSettingsFields fields{
        .cashLimit = settingsNumberField(u"courier-settings-cash-limit"_s, start.cashLimit, u"payments"_s),
        .noCashLimit = withKey(new QCheckBox(u"من غير حد كاش"_s), u"courier-settings-no-limit"_s),
        .capacity = settingsNumberField(u"courier-settings-capacity"_s, start.capacity, u"inventory_2"_s),
        .delivery = settingsNumberField(u"courier-settings-delivery"_s, start.deliveryCommission, u"attach_money"_s),
        .partial = settingsNumberField(u"courier-settings-partial"_s, start.partialCommission, u"call_split"_s),
        .returns = settingsNumberField(u"courier-settings-return"_s, start.returnCommission, u"undo"_s),
        .reschedule =
            settingsNumberField(u"courier-settings-reschedule"_s, start.rescheduleCommission, u"event_repeat"_s),
        .active = withKey(new QCheckBox(u"الحساب متفعل"_s), u"courier-settings-active"_s)};
    // The starting state is set before the toggled handler is connected. The other way round,
    // ticking this box for a courier without a limit would already run the handler and clear the
    // text just loaded.
    fields.noCashLimit->setChecked(start.noCashLimit);
    // Set by hand because the handler that keeps the two in step is not connected yet.
    fields.cashLimit->setEnabled(!start.noCashLimit);
    fields.active->setChecked(start.active);
    // Clears the limit in both directions: with 500 typed, ticking the box leaves an empty
    // disabled field, and unticking it gives an empty enabled one, not 500 again. The field is
    // also the connection's context object, so the handler goes away with it.
    QObject::connect(fields.noCashLimit, &QCheckBox::toggled, fields.cashLimit, [limit = fields.cashLimit](bool none) {
        limit->clear();
        limit->setEnabled(!none);
    });

    auto* content = new QWidget;
    Column{FormField{.control = fields.cashLimit, .label = settingsText(u"حد الكاش"_s)}.layout(),
           settingsNote(u"courier-settings-limit-note"_s, u"لو المندوب من غير حد، فعل \"من غير حد كاش\" تحت"_s),
           fields.noCashLimit,
           FormField{.control = fields.capacity, .label = settingsText(u"حد عدد الشحنات"_s)}.layout(),
           FormField{.control = fields.delivery, .label = settingsText(u"عمولة التسليم الكامل"_s)}.layout(),
           settingsNote(u"courier-settings-delivery-note"_s, u"مثلا: الشحن 60 وعمولة المندوب 25"_s),
           FormField{.control = fields.partial, .label = settingsText(u"عمولة التسليم الجزئي"_s)}.layout(),
           settingsNote(u"courier-settings-partial-note"_s, u"لو كتبت 0 هتتحسب زي عمولة التسليم الكامل"_s),
           Row{Flex{1, FormField{.control = fields.returns, .label = settingsText(u"عمولة المرتجع"_s)}.layout()},
               Flex{1, FormField{.control = fields.reschedule, .label = settingsText(u"عمولة التأجيل"_s)}.layout()}}
               .spacing(AppSpace::s12),
           fields.active}
        .spacing(AppSpace::s12)
        .attachTo(content);

    // Made with an empty handler first, because the handler needs the finished button's pointer to
    // find its dialog.
    auto* cancel = withKey(new AppButton(u"إلغاء"_s, {}, AppButtonVariant::tertiary), u"courier-settings-cancel"_s);
    cancel->setOnPressed([cancel] { AppDialog::dismissHolding(cancel); });
    auto* saveButton = withKey(new AppButton(u"حفظ"_s, {}, AppButtonVariant::primary), u"courier-settings-save"_s);
    saveButton->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));
    const QPointer<QWidget> page(screen);
    // The handler owns a copy of the courier record and of the field pointers. typed() is
    // evaluated at the press, before the coroutine starts, so edits made while the save is running
    // do not change what is sent.
    saveButton->setOnPressed([page, saveButton, courier, fields] {
        launch(saveCourierSettings(page, saveButton, courier, fields.typed()), "Saving courier settings");
    });

    AppDialogParts parts;
    parts.title = courierSettingsTitle(courier);
    parts.subtitle = u"حد الكاش وعدد الشحنات والعمولات والتفعيل"_s;
    parts.content = content;
    parts.actions = {cancel, saveButton};
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"delivery_dining"_s, [] { return AppPalette::sky500; });
    // Waits for the dialog only; a save launched from it is a task of its own and is not awaited
    // here.
    co_await AppDialog::run(screen, std::move(parts));
}

// The id is taken by value so that it stays valid for the lambda, which refers to it while the
// change is running.
QCoro::Task<> enableCourier(QWidget* screen, QWidget* button, QString courierId) {
    ProviderContainer& providers = rootContainer();
    AdvancedOperationsController& controller = providers.read(advancedOperationsControllerProvider.notifier());
    const auto change = co_await runChange(
        screen, {.busy = button, .success = [] { return u"تم تفعيل حساب المندوب"_s; }},
        [&] { return controller.runAdminUserAction(u"enable"_s, courierId, std::nullopt, std::nullopt); });
    // After a failure the list stays as it was loaded, since no change has been confirmed.
    if (change.succeeded()) providers.invalidate(couriersProvider);
}

}  // namespace tarvo
