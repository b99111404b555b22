/*
 * Collects a merchant's new order in a dialog and sends it to the fulfillment notifier. Fields
 * register their checks as they are laid out, and product lines are separate editors that can be
 * added and removed. submit() runs the checks, then tests for repeated products and for stock,
 * builds the order and awaits its creation. While that runs the form is busy and the dialog is
 * locked against closing. Success closes the dialog with true; failure is told on the screen and
 * the form becomes usable again with its contents kept.
 */
#include "features/fulfillment/presentation/screens/merchant/create_fulfillment_order_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/utils/error_text_form.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/fulfillment/presentation/fulfillment_texts.h"
#include "features/fulfillment/presentation/providers/fulfillment_notifier.h"
#include "features/fulfillment/presentation/screens/merchant/fulfillment_dialog_parts.h"
#include "features/fulfillment/presentation/screens/merchant/fulfillment_form_checks.h"
#include "features/fulfillment/presentation/screens/merchant/fulfillment_line_editors.h"
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace tarvo {

namespace {

constexpr int orderNotesLines = 2;

}  // namespace

// The buttons' handlers capture this and run only on a press, so they may be created before the
// members they use, such as lineBox_, are set up. The body then builds the layout, and the first
// product line is added last.
CreateFulfillmentOrderForm::CreateFulfillmentOrderForm(QWidget* screen, ProviderContainer& container,
                                                       QList<FulfillmentProduct> stocked,
                                                       const QList<FulfillmentInventory>& stockRows,
                                                       std::function<QDateTime()> now, QWidget* parent)
    : View(parent),
      screen_(screen),
      container_(container),
      stocked_(std::move(stocked)),
      stock_(stockRows),
      now_(std::move(now)),
      customerName_(dialogLineField(u"order-customer-name"_s)),
      addLine_(withKey(bindText(new AppButton(QString(), [this] { addLine(); }, AppButtonVariant::tertiary),
                                u"إضافة منتج آخر"_s, u"Add another product"_s),
                       u"order-add-line"_s)),
      phone_(dialogLineField(u"order-customer-phone"_s, Qt::ImhDialableCharactersOnly)),
      address_(dialogLineField(u"order-customer-address"_s)),
      city_(dialogLineField(u"order-city"_s)),
      amount_(dialogLineField(u"order-amount-to-collect"_s, Qt::ImhFormattedNumbersOnly)),
      notes_(multiLineField(u"order-notes"_s, orderNotesLines)),
      cancel_(withKey(bindText(new AppButton(QString(), [this] { AppDialog::dismissHolding(this); },
                                             AppButtonVariant::tertiary),
                               u"إلغاء"_s, u"Cancel"_s),
                      u"order-cancel"_s)),
      create_(withKey(bindText(new AppButton(
                                   QString(), [this] { launch(submit(), "Creating a fulfillment order"); },
                                   AppButtonVariant::primary),
                               u"إنشاء الطلب"_s, u"Create the order"_s),
                      u"order-create"_s)) {
    addLine_->setIcon(materialIcon(u"add"_s, [] { return AppColors::textOn(); }));
    phone_->setLayoutDirection(Qt::LeftToRight);
    amount_->setText(u"0"_s);
    amount_->setLayoutDirection(Qt::LeftToRight);

    // Wraps a control in its label and error line and, as a side effect, adds its check to
    // checks_. A field laid out without this helper would not be validated. The error line's key
    // comes from the control's object name, so that name must be set beforehand. The form field is
    // copied into the stored check, which therefore outlives this call.
    const auto field = [this](QWidget* control, TextSource label, std::function<QString()> check) {
        const FormField formField{.control = control,
                                  .label = std::move(label),
                                  .error = fieldErrorLine(control->objectName() + u"-error"_s),
                                  .check = std::move(check)};
        checks_.append([formField] { return formField.validate(); });
        return formField.layout();
    };
    auto* heading = fulfillmentLine(u"order-lines-heading"_s, &fulfillmentBoldStyle, 1);
    bindText(heading, u"المنتجات المطلوب تجهيزها"_s, u"Products to prepare"_s);
    auto* lineArea = new QWidget;
    // Product lines get a layout of their own, so that addLine and removeLine can change them
    // without touching the surrounding column.
    lineBox_ = new QVBoxLayout(lineArea);
    lineBox_->setContentsMargins(0, 0, 0, 0);
    lineBox_->setSpacing(AppSpace::s12);

    Column{field(customerName_, bilingual(u"اسم العميل"_s, u"Customer name"_s), [this] { return requiredFieldProblem(customerName_->text()); }),
           heading,
           lineArea,
           Align{Qt::AlignLeading, addLine_},
           field(phone_, bilingual(u"رقم هاتف العميل"_s, u"Customer phone"_s), [this] { return requiredFieldProblem(phone_->text()); }),
           field(address_, bilingual(u"العنوان"_s, u"Address"_s), [this] { return requiredFieldProblem(address_->text()); }),
           Row{Flex{1, field(city_, bilingual(u"المدينة"_s, u"City"_s), [this] { return requiredFieldProblem(city_->text()); })},
               Flex{1, field(amount_, bilingual(u"مبلغ التحصيل"_s, u"Amount to collect"_s), [this] { return amountToCollectProblem(amount_->text()); })}}
               .spacing(AppSpace::s12),
           field(notes_, bilingual(u"ملاحظات (اختياري)"_s, u"Notes (optional)"_s), {})}
        .spacing(AppSpace::s12)
        .attachTo(this);
    // Needs lineBox_, so it comes after the layout is made. From here on the form holds at least
    // one line, which removeLine preserves.
    addLine();
    setFocusProxy(customerName_);
}

QList<QWidget*> CreateFulfillmentOrderForm::actions() const { return {cancel_, create_}; }

// The editor reports its removal by passing itself, not an index, because its position changes
// whenever an earlier line goes.
void CreateFulfillmentOrderForm::addLine() {
    auto* line = new OrderLineEditor(
        stocked_, [this](const QString& id) { return availableFor(id); },
        [this](OrderLineEditor* removed) { removeLine(removed); });
    lines_.append(line);
    lineBox_->addWidget(line);
    renumberLines();
}

void CreateFulfillmentOrderForm::removeLine(OrderLineEditor* line) {
    // Refuses to remove the last remaining line. removeOne also returns false for an editor that
    // is no longer listed, so a second request for the same one does nothing.
    if (lines_.size() < 2 || !lines_.removeOne(line)) return;
    // It leaves at once, so nothing finds it by key any more; its own remove button is what asked.
    lineBox_->removeWidget(line);
    line->hide();
    line->setParent(nullptr);
    // Without a parent nothing else would delete the editor. Deletion waits for the event loop
    // because the call comes from the editor's own button, whose handler is still running.
    line->deleteLater();
    renumberLines();
}

// Must run after every change to lines_. Removing the middle one of three lines turns positions 0,
// 1, 2 into 0, 1, and when a single line is left it loses its remove option; adding a second gives
// it back to both.
void CreateFulfillmentOrderForm::renumberLines() {
    for (int position = 0; position < lines_.size(); ++position) {
        lines_[position]->setPosition(position);
        lines_[position]->setRemovable(lines_.size() > 1);
    }
}

// Each check stands to the left of && so that it runs even after an earlier failure; written as
// right && check(), the first problem would stop the rest and their errors would not appear. With
// a name and a city missing, both are therefore marked in one go.
bool CreateFulfillmentOrderForm::validate() {
    bool right = true;
    for (const auto& check : checks_) right = check() && right;
    for (OrderLineEditor* line : lines_) right = line->validate() && right;
    return right;
}

QCoro::Task<> CreateFulfillmentOrderForm::submit() {
    // A second press while an order is under way ends here, before anything is read or sent.
    if (busy_ || !validate()) co_return;
    setBusy(true);
    const QString merchantId = signedInMerchantId(container_);
    // Taken once, so createdAt and updatedAt of the new order are equal.
    const QDateTime now = now_();
    QStringList productIds;
    for (const OrderLineEditor* line : lines_) productIds << line->productId();
    // Repeats have to be ruled out before the stock check, which looks at one line at a time: with
    // 5 units available, two lines of 3 for the same product would each pass although together
    // they ask for 6.
    if (repeatsAProduct(productIds)) {
        setBusy(false);
        tellOnScreen(screen_, fulfillmentRepeatedProductText());
        co_return;
    }
    QList<FulfillmentOrderItem> items;
    for (const OrderLineEditor* line : lines_) {
        const qint64 quantity = typedQuantity(line->quantityText()).value_or(0);
        // The quantity may equal what is available but not exceed it: with 5 available, 5 passes
        // and 6 stops the whole order. Nothing has been sent at this point, so releasing the busy
        // state is all the undoing needed.
        if (availableFor(line->productId()) < quantity) {
            setBusy(false);
            tellOnScreen(screen_, trText(u"الكمية المطلوبة أكبر من المتاح للمنتج المحدد."_s,
                                         u"The requested quantity is more than the chosen product has available."_s));
            co_return;
        }
        items.append({.productId = line->productId(),
                      .quantity = quantity,
                      .price = typedUnitPrice(line->priceText()).value_or(0)});
    }
    FulfillmentOrder order{.merchantId = merchantId,
                           .customerName = customerName_->text().trimmed(),
                           .customerPhone = phone_->text().trimmed(),
                           .customerAddress = address_->text().trimmed(),
                           .city = city_->text().trimmed(),
                           .notes = trimmedText(notes_),
                           .amountToCollect = typedAmountToCollect(amount_->text()).amount,
                           .createdAt = now,
                           .updatedAt = now,
                           .items = items};
    // The form can be destroyed while the creation is awaited. Both pointers are locals of the
    // coroutine, so they can still be read afterwards, whereas members cannot until self has been
    // tested.
    const QPointer<CreateFulfillmentOrderForm> self(this);
    const QPointer<QWidget> screen = screen_;
    const ActionOutcome<FulfillmentOrder> outcome =
        co_await container_.read(fulfillmentNotifierProvider.notifier()).createOrder(std::move(order));
    // Ends without closing or telling anything, since both would go through a form that is gone;
    // the request itself has already run.
    if (!self) co_return;
    // The busy state is left on after success because the dialog is closing, which also keeps a
    // further press from creating a second order. The message uses the local screen pointer, as
    // the form may not outlast the closing.
    if (outcome) {
        AppDialog::closeWith(this, true);
        if (screen)
            AppSnackbars::success(screen, trText(u"تم إنشاء طلب التجهيز بنجاح"_s, u"The fulfillment order was created"_s));
        co_return;
    }
    tellOnScreen(screen, fulfillmentFailureText(errorTextForm(outcome.error())));
    setBusy(false);
}

// Ties the flag, the buttons and the dialog's lock together. Each way out of submit() that keeps
// the dialog open must call this with false, or the user could neither retry nor close it.
void CreateFulfillmentOrderForm::setBusy(bool busy) {
    busy_ = busy;
    cancel_->setEnabled(!busy);
    create_->setLoading(busy);
    AppDialog::lockClosing(this, busy);
}

// The lists are taken by value, so the coroutine owns them whatever the caller does with its own.
// The form supplies both the content and the action buttons, which keeps the buttons' handlers
// with the fields they read. The dialog's bool result is dropped: the caller learns that the
// dialog has ended, not whether an order was created.
QCoro::Task<> showCreateFulfillmentOrderDialog(QWidget* screen, ProviderContainer& container,
                                               QList<FulfillmentProduct> stocked,
                                               QList<FulfillmentInventory> stockRows, std::function<QDateTime()> now) {
    auto* form = new CreateFulfillmentOrderForm(screen, container, std::move(stocked), stockRows, std::move(now));
    AppDialogParts parts;
    parts.title = trText(u"إنشاء طلب تجهيز جديد"_s, u"New fulfillment order"_s);
    parts.subtitle = trText(u"بيانات العميل والأصناف والتحصيل"_s, u"Customer details, items and cash to collect"_s);
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"checklist"_s, [] { return AppColors::textOn(); });
    co_await AppDialog::run<bool>(screen, std::move(parts));
}

}  // namespace tarvo
