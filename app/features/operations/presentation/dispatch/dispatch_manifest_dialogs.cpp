/*
 * Builds the two dialogs opened for a manifest: one collects a reason for cancelling it, the other
 * edits its transport details. Each dialog is a form that creates its own buttons, and a coroutine
 * puts the form and those buttons into AppDialogParts and waits until the dialog closes. The
 * cancel form sends nothing itself and only hands its text back to the caller. The transport form
 * does its own saving through the operations controller, then closes and reports on the page that
 * opened it.
 */
#include "features/operations/presentation/dispatch/dispatch_manifest_dialogs.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/bound_text.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "features/operations/data/models/dispatch/manifest_transport_details.h"
#include "features/operations/presentation/dispatch/dispatch_targets_texts.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "features/operations/presentation/shared/arabic_text.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int cancelReasonLines = 2;
constexpr int transportNoteLines = 2;
constexpr int transportContentWidth = 480;

// A missing key falls back to a null value, so a missing field and a stored null both give an
// empty string.
QString manifestStoredText(const Json& manifest, const char* key) {
    const Json value = manifest.value(key, Json());
    return value.is_null() ? QString() : jsonText(value);
}

class CancelManifestForm : public View {
public:
    // Confirm reads the field when pressed and closes with the trimmed text, so an empty reason
    // still closes with a value. Back passes none, and that difference is how the caller tells yes
    // from no.
    CancelManifestForm()
        : reason_(multiLineField(u"manifest-cancel-reason"_s, cancelReasonLines)),
          back_(withKey(new AppButton(
                            u"تراجع"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                        u"manifest-cancel-back"_s)),
          confirm_(withKey(new AppButton(
                               u"تأكيد الإلغاء"_s, [this] { AppDialog::closeWith(this, trimmedText(reason_)); },
                               AppButtonVariant::danger),
                           u"manifest-cancel-confirm"_s)) {
        QLabel* note = plainLabel(u"الشحنات هترجع تنفع تتحول تاني. المانيفست اللي اتستلم مينفعش يتلغي."_s, {});
        note->setWordWrap(true);
        Column{note, FormField{.control = reason_, .label = arabicText(u"سبب الإلغاء"_s)}.layout()}
            .spacing(AppSpace::s12)
            .attachTo(this);
    }
    QList<QWidget*> actions() const { return {back_, confirm_}; }

private:
    QPlainTextEdit* reason_;
    AppButton* back_;
    AppButton* confirm_;
};

class TransportDetailsForm : public View {
public:
    // The manifest is read only here: the fields start from its values and manifestId_ keeps the
    // id as text, so the reference need not live longer than the constructor. A missing or null
    // cost starts as 0 instead of blank.
    TransportDetailsForm(QWidget* context, ProviderContainer& container, const Json& manifest)
        : context_(context),
          container_(container),
          manifestId_(jsonText(manifest.value("id", Json()))),
          number_(withKey(new QLineEdit(manifestStoredText(manifest, "external_tracking_number")), u"transport-number"_s)),
          cost_(withKey(new QLineEdit(manifest.value("external_cost", Json()).is_null()
                                          ? u"0"_s
                                          : manifestStoredText(manifest, "external_cost")),
                        u"transport-cost"_s)),
          vehicle_(withKey(new QLineEdit(manifestStoredText(manifest, "vehicle_number")), u"transport-vehicle"_s)),
          driver_(withKey(new QLineEdit(manifestStoredText(manifest, "driver_name")), u"transport-driver"_s)),
          driverPhone_(withKey(new QLineEdit(manifestStoredText(manifest, "driver_phone")), u"transport-driver-phone"_s)),
          notes_(multiLineField(u"transport-notes"_s, transportNoteLines)),
          cancel_(withKey(new AppButton(
                              u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                          u"transport-cancel"_s)),
          save_(withKey(new AppButton(
                            u"حفظ"_s, [this] { launch(save(), "Saving transport details"); },
                            AppButtonVariant::primary),
                        u"transport-save"_s)) {
        save_->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));
        notes_->setPlainText(manifestStoredText(manifest, "notes"));
        // Input method hints steer on-screen keyboards but do not check the text, so letters can
        // still get into the field and save() has to parse it.
        cost_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        driverPhone_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
        setFixedWidth(transportContentWidth);
        QLabel* currency = withKey(plainLabel(AppCurrencyBuildContext().currencyLabel(), {}), u"transport-currency"_s);
        Column{FormField{.control = number_, .label = arabicText(u"رقم التتبع عند الشركة التانية"_s)}.layout(),
               FormField{.control = cost_,
                         .label = bilingual(u"تكلفة النقل"_s, u"Transport cost"_s),
                         .shown = Row{Flex{1, cost_}, currency}.spacing(AppSpace::s8)}
                   .layout(),
               FormField{.control = vehicle_, .label = arabicText(u"رقم السيارة / خط النقل"_s)}.layout(),
               FormField{.control = driver_, .label = arabicText(u"اسم السائق / المسؤول"_s)}.layout(),
               FormField{.control = driverPhone_, .label = arabicText(u"موبايل السائق / المسؤول"_s)}.layout(),
               FormField{.control = notes_, .label = arabicText(u"ملاحظات"_s)}.layout()}
            .spacing(AppSpace::s12)
            .attachTo(this);
    }
    QList<QWidget*> actions() const { return {cancel_, save_}; }

private:
    QCoro::Task<> save() {
        // The test is for a missing number, not for zero: a cost parsed as 0 goes through, while
        // text that gives no number shows the error and leaves the dialog open with everything
        // typed.
        const std::optional<double> cost = typedTransportCost(cost_->text());
        if (!cost) {
            AppSnackbars::error(this, u"اكتب تكلفة النقل بالأرقام"_s);
            co_return;
        }
        ManifestTransportDetails details;
        details.externalNumber = number_->text();
        details.externalCost = *cost;
        details.vehicleNumber = vehicle_->text();
        details.driverName = driver_->text();
        details.driverPhone = driverPhone_->text();
        details.notes = notes_->toPlainText();
        AdvancedOperationsController& controller = container_.read(advancedOperationsControllerProvider.notifier());
        // Cancel is disabled while the change runs, so that button cannot close the form under a
        // pending save. The lambda captures by reference, which holds because details and
        // controller live in this coroutine's frame until the await ends. callerShowsFailure
        // leaves the error message to the code below.
        const ChangeOutcome<> change = co_await runChange(
            this,
            {.busy = save_, .setBusy = [this](bool busy) { cancel_->setEnabled(!busy); }, .callerShowsFailure = true},
            [&] { return controller.updateDispatchManifestExternalDetails(manifestId_, details); });
        // The form may be destroyed during the wait, and then nothing below may touch a member.
        if (change.isViewGone()) co_return;
        // The dialog closes either way; the page under it tells how the save went.
        const QPointer<QWidget> context = context_;
        // The page pointer is copied to a local before this call, since closing the dialog can
        // destroy the form and context_ with it.
        AppDialog::dismissHolding(this);
        if (!context) co_return;
        if (change.succeeded())
            AppSnackbars::success(context, u"بيانات النقل اتحفظت"_s);
        else
            AppSnackbars::error(context, friendlyErrorMessage(change.error()));
    }

    // Becomes null if the page is deleted while the dialog is open, in which case the outcome is
    // not shown.
    QPointer<QWidget> context_;
    // Held by reference, so the container has to outlive the form.
    ProviderContainer& container_;
    QString manifestId_;
    QLineEdit* number_;
    QLineEdit* cost_;
    QLineEdit* vehicle_;
    QLineEdit* driver_;
    QLineEdit* driverPhone_;
    QPlainTextEdit* notes_;
    AppButton* cancel_;
    AppButton* save_;
};

}  // namespace

QCoro::Task<std::optional<QString>> askManifestCancelReason(QWidget* context) {
    auto* form = new CancelManifestForm;
    AppDialogParts parts;
    parts.title = u"إلغاء المانيفست"_s;
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"cancel"_s, [] { return AppPalette::white; });
    parts.destructive = true;
    // Gives the text that confirm passes to closeWith; an empty optional means the dialog closed
    // without one.
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

// The manifest is taken by value so the coroutine owns its copy, whatever the caller does with its
// own. The page serves twice: the dialog is run on it, and the form keeps it for the final
// snackbar.
QCoro::Task<> showManifestTransportDialog(QWidget* context, ProviderContainer& container, Json manifest) {
    auto* form = new TransportDetailsForm(context, container, manifest);
    AppDialogParts parts;
    parts.title = u"بيانات النقل"_s;
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"local_shipping"_s, [] { return AppPalette::white; });
    co_await AppDialog::run(context, std::move(parts));
}

}  // namespace tarvo
