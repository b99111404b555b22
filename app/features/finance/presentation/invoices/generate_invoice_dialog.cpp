/*
 * Lets the user issue an invoice for one merchant over a range of dates. The form watches the
 * merchant list and shows a failure text, a spinner or the picker with two date buttons. Picking a
 * merchant gives the confirm button its handler, which runs generate(). A successful change closes
 * the dialog with true, and showGenerateInvoiceDialog then reports it and returns true to its
 * caller.
 */
#include "features/finance/presentation/invoices/generate_invoice_dialog.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/shared/accounting_date_button.h"
#include "features/finance/presentation/shared/merchant_picker.h"
#include "features/money/presentation/providers/wallet_controller.h"
#include "features/money/presentation/providers/wallet_providers.h"
#include "framework/async/launch.h"
#include "framework/state/consumer.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>

// The dialog's texts are Arabic in both languages.
namespace tarvo {

namespace {

constexpr int generateInvoiceWidth = 460;
constexpr int generateInvoiceSpinner = 28;

// Wraps a fixed text as a TextSource that returns the same words whatever the language is.
TextSource arabic(QString text) {
    return [text = std::move(text)] { return text; };
}

}  // namespace

// Holds the Consumer behind a pointer, so the subscription lives exactly as long as the form.
struct GenerateInvoiceForm::Watch {
    explicit Watch(ProviderContainer& container) : consumer(container) {}
    Consumer consumer;
};

GenerateInvoiceForm::GenerateInvoiceForm(ProviderContainer& container, std::function<QDate()> today, QWidget* parent)
    : View(parent),
      container_(container),
      today_(std::move(today)),
      content_(new RebuiltRegion),
      cancel_(withKey(new AppButton(u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                      u"generate_invoice_cancel"_s)),
      generate_(withKey(new AppButton(u"اعمل الفاتورة"_s, nullptr, AppButtonVariant::primary),
                        u"generate_invoice_confirm"_s)) {
    setObjectName(u"generate_invoice_form"_s);
    // The range starts as the whole current month: on 10 February 2024 it runs from 1 to 29
    // February, since daysInMonth() knows leap years.
    const QDate day = today_();
    start_ = QDate(day.year(), day.month(), 1);
    end_ = QDate(day.year(), day.month(), day.daysInMonth());
    generate_->setIcon(materialIcon(u"receipt_long"_s, [] { return AppPalette::white; }));
    setFixedWidth(generateInvoiceWidth);
    Column{content_}.attachTo(this);
    watch_ = std::make_unique<Watch>(container_);
    // Subscribing comes last because showMerchants() uses the content region, the dates and the
    // confirm button, which must be ready by then.
    watch_->consumer.watch(merchantsProvider, [this](const AsyncValue<QList<Json>>& merchants) { showMerchants(merchants); });
}

// Defined here, where Watch is a complete type, because destroying the unique_ptr needs its
// definition.
GenerateInvoiceForm::~GenerateInvoiceForm() = default;

// The buttons belong to the dialog's action row and not to the form's layout, but the form keeps
// the pointers to drive them.
QList<QWidget*> GenerateInvoiceForm::actions() const { return {cancel_, generate_}; }

void GenerateInvoiceForm::showMerchants(const AsyncValue<QList<Json>>& merchants) {
    // The error is tested before the value, so a failed reload shows its message even if an
    // earlier list is still held.
    if (merchants.hasError()) {
        auto* failure = new ThemedText(u"generate_invoice_error"_s, [] { return AppType::body(); }, 3);
        failure->setText(u"مقدرناش نحمل التجار: "_s + friendlyErrorMessage(merchants.error()));
        content_->setContent(failure);
        return;
    }
    if (!merchants.hasValue()) {
        content_->setContent(Row{Stretch{}, withKey(new ProgressSpinner(generateInvoiceSpinner, 3, AppPalette::blue600), u"generate_invoice_loading"_s), Stretch{}}.build());
        return;
    }
    // The current choice is passed back in, as the dates are below, so a reloaded merchant list
    // does not lose what the user picked.
    QComboBox* picker = merchantPicker(u"generate_invoice_merchant"_s, merchants.value(), merchantId_,
                                       [this](const QString& id) {
                                           merchantId_ = id;
                                           // The confirm button has no handler until a merchant is
                                           // picked. The handler reads the fields when pressed, so
                                           // a later pick or date change is used as well.
                                           generate_->setOnPressed([this] { launch(generate(), "Generating an invoice"); });
                                       });
    auto* from = withKey(new AccountingDateButton(arabic(u"من"_s), start_, nullptr, today_), u"generate_invoice_start"_s);
    auto* to = withKey(new AccountingDateButton(arabic(u"لحد"_s), end_, nullptr, today_), u"generate_invoice_end"_s);
    // Attached after construction because the handler needs the button's own pointer to show the
    // new day.
    from->setOnPicked([this, from](QDate day) {
        start_ = day;
        from->setDate(day);
    });
    to->setOnPicked([this, to](QDate day) {
        end_ = day;
        to->setDate(day);
    });
    content_->setContent(Column{FormField{.control = picker, .label = arabic(u"التاجر"_s)}.layout(),
                                Row{Flex{1, from}, Flex{1, to}}.spacing(AppSpace::s12)}
                             .spacing(AppSpace::s16)
                             .build());
}

QCoro::Task<> GenerateInvoiceForm::generate() {
    if (!merchantId_) co_return;
    WalletController& controller = container_.read(walletControllerProvider.notifier());
    // Copied before the wait, so the request keeps the merchant and dates that were set when the
    // button was pressed.
    const QString merchantId = *merchantId_;
    const QDateTime start(start_, QTime(0, 0));
    const QDateTime end(end_, QTime(0, 0));
    // The confirm button is busy and cancel is disabled while the change runs. The lambda may
    // capture by reference because this coroutine's locals live on until the awaited change is
    // done.
    const auto change = co_await runChange(
        this, {.busy = generate_, .setBusy = [this](bool busy) { cancel_->setEnabled(!busy); }},
        [&] { return controller.generateMerchantInvoice(merchantId, start, end); });
    // After a failure the dialog stays open with its choices, so the user can try again.
    if (change.succeeded()) AppDialog::closeWith(this, true);
}

// The form keeps `container` by reference, so the container must outlive the dialog.
QCoro::Task<bool> showGenerateInvoiceDialog(QWidget* context, ProviderContainer& container,
                                            std::function<QDate()> today) {
    auto* form = new GenerateInvoiceForm(container, std::move(today));
    AppDialogParts parts;
    parts.title = u"فاتورة تاجر جديدة"_s;
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"receipt_long"_s, [] { return AppPalette::white; });
    // The context widget may be destroyed while the dialog is open; the guard turns null then, and
    // the success message is skipped.
    QPointer guard(context);
    const std::optional<bool> issued = co_await AppDialog::run<bool>(context, std::move(parts));
    if (issued && guard) AppSnackbars::success(context, u"الفاتورة اتعملت"_s);
    // A dismissed dialog gives no value, which the caller receives as false.
    co_return issued.value_or(false);
}

}  // namespace tarvo
