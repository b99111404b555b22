/*
 * Lets the user choose how a runsheet is printed and runs the print from inside the dialog. The
 * form holds the data and the controls, while its two buttons are handed to the dialog separately
 * as its actions. Confirming starts print(), which gathers the data and the current choices into
 * one job and runs printWithConfig() as a change step that keeps the button busy. That second
 * coroutine waits for the label configuration, adds it to the job and passes the job to the
 * printer service.
 */
#include "features/operations/presentation/runsheets/runsheet_print_dialog.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/operations/data/documents/operations_printing.h"
#include "framework/async/launch.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

// In the order the drop-down lists them.
const std::pair<RunsheetPrintTemplate, const char16_t*> printTemplates[] = {
    {RunsheetPrintTemplate::visual, u"التصميم المحفوظ"},  {RunsheetPrintTemplate::dataRunSheet, u"شيت بيانات"},
    {RunsheetPrintTemplate::standard, u"تفصيلي"},         {RunsheetPrintTemplate::compact, u"مختصر"},
    {RunsheetPrintTemplate::cashReview, u"حسابات"},
};

// Works on its own copies of the runsheet and shipments, so a reload of the page behind the dialog
// does not alter what is printed.
class RunsheetPrintForm : public View {
public:
    RunsheetPrintForm(Runsheet runsheet, QList<Shipment> shipments, std::optional<QString> courierName)
        : runsheet_(std::move(runsheet)),
          shipments_(std::move(shipments)),
          courierName_(std::move(courierName)),
          layout_(withKey(new QComboBox, u"runsheet-print-template"_s)),
          amounts_(withKey(new QCheckBox(u"إظهار مبالغ التحصيل"_s), u"runsheet-print-amounts"_s)),
          addresses_(withKey(new QCheckBox(u"إظهار العنوان"_s), u"runsheet-print-addresses"_s)),
          cancel_(withKey(new AppButton(
                              u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                          u"runsheet-print-cancel"_s)),
          print_(withKey(new AppButton(
                             u"طباعة"_s, [this] { launch(print(), "Printing a runsheet"); }, AppButtonVariant::primary),
                         u"runsheet-print-confirm"_s)) {
        print_->setIcon(materialIcon(u"print"_s, [] { return AppPalette::white; }));
        // The enum value travels as item data and print() reads it back from there, so the choice
        // does not depend on a row number matching the enum's order.
        for (const auto& [printTemplate, label] : printTemplates)
            layout_->addItem(QString::fromUtf16(label), int(printTemplate));
        // Row 0 is the first entry of printTemplates, so reordering that table also changes the
        // layout a new dialog starts with.
        layout_->setCurrentIndex(0);
        amounts_->setChecked(true);
        addresses_->setChecked(false);
        auto* label = new QLabel(u"شكل الطباعة"_s);
        // Ties the caption to the drop-down, which lets accessibility tools name the field by it.
        label->setBuddy(layout_);
        Column{label,
               Row{new TintedIconView(materialIcon(u"view_quilt"_s, {}), 20, [] { return AppColors::textSubOn(); }),
                   Flex{1, layout_}}
                   .spacing(AppSpace::s8),
               amounts_, addresses_}
            .spacing(AppSpace::s8)
            .attachTo(this);
    }

    // The buttons are not in the form's own layout; the dialog places them. The form keeps its
    // pointers because print() marks print_ as busy.
    QList<QWidget*> actions() const { return {cancel_, print_}; }

private:
    QCoro::Task<> print() {
        // Lives in this coroutine's frame until the awaited step is over, which is why the lambda
        // below may capture it by reference and move from it.
        RunsheetPrintJob job;
        job.runsheetId = runsheet_.id;
        // Copied rather than moved, so the form still has its shipments for another attempt after
        // a failed print.
        job.shipments = shipments_;
        job.courierName = courierName_;
        job.createdAt = runsheet_.createdAt;
        job.dispatchedAt = runsheet_.dispatchedAt;
        job.showAddresses = addresses_->isChecked();
        job.showAmounts = amounts_->isChecked();
        // Reverses the int cast made when the rows were added: choosing the third row returns the
        // value stored for RunsheetPrintTemplate::standard.
        job.printTemplate = RunsheetPrintTemplate(layout_->currentData().toInt());
        job.createdByName = runsheet_.createdBy;
        const QPointer self(this);
        // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
        QCoro::Task<ChangeOutcome<>> printing =
            runChange(this, ChangeStep{.busy = print_}, [&] { return printWithConfig(std::move(job)); });
        const ChangeOutcome<> printed = co_await std::move(printing);
        if (printed.succeeded()) AppDialog::closeWith(this, true);
    }

    // The document is laid out with the company's label configuration once it has been read.
    QCoro::Task<> printWithConfig(RunsheetPrintJob job) {
        // A weak pointer taken before the wait, since the dialog may be closed and the form
        // destroyed while the configuration is being read.
        const QPointer self(this);
        const FutureHandle<std::optional<AwbConfig>> config = awbConfigProvider.future();
        job.config = co_await rootContainer().read(config);
        // Without this check the call below would pass a destroyed widget to the printer service.
        // Leaving here ends the task without printing.
        if (!self) co_return;
        co_await PrinterService::printRunsheet(this, std::move(job));
    }

    Runsheet runsheet_;
    QList<Shipment> shipments_;
    std::optional<QString> courierName_;
    QComboBox* layout_;
    QCheckBox* amounts_;
    QCheckBox* addresses_;
    AppButton* cancel_;
    AppButton* print_;
};

}  // namespace

QCoro::Task<> showRunsheetPrintDialog(QWidget* context, Runsheet runsheet, QList<Shipment> shipments,
                                      std::optional<QString> courierName) {
    // The form must exist before the parts are filled, because both the content and the action
    // buttons come from it.
    auto* form = new RunsheetPrintForm(std::move(runsheet), std::move(shipments), std::move(courierName));
    AppDialogParts parts;
    parts.title = u"طباعة شيت المندوب"_s;
    parts.subtitle = u"اختار شكل الطباعة وبعدين اطبع"_s;
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"print"_s, [] { return AppPalette::white; });
    // Waits until the dialog has closed. The bool result is dropped, so the caller cannot tell a
    // finished print from a cancelled one.
    co_await AppDialog::run<bool>(context, std::move(parts));
}

}  // namespace tarvo
