/*
 * Provides the editor rows of the two create dialogs: an order line with product, quantity and
 * price, and an inbound line with product and quantity. Picking a product stores its id in
 * productId_, which stays empty until then and is what validation looks at. validate() checks the
 * texts as they stand, shows a message under each wrong field and returns whether the line is
 * right. The owner sets the position and whether the line can be removed; the remove button only
 * calls back with the line itself, so the owner does the removal.
 */
#include "features/fulfillment/presentation/screens/merchant/fulfillment_line_editors.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/collapse.h"
#include "core/widgets/text/themed_text.h"
#include "features/fulfillment/presentation/fulfillment_texts.h"
#include "features/fulfillment/presentation/screens/merchant/fulfillment_form_checks.h"
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// Counted in characters; the picker takes its width from this and not from the longest product
// name, which could stretch the dialog.
constexpr int lineProductChoiceLength = 16;

// Each entry carries the product id as its item data, which is how a chosen index is turned back
// into a product.
QComboBox* lineProductPicker(const QList<FulfillmentProduct>& products) {
    auto* box = new QComboBox;
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(lineProductChoiceLength);
    for (const FulfillmentProduct& product : products) box->addItem(fulfillmentProductChoice(product), product.id);
    // Qt selects the first item added to an empty combo box, so the selection is cleared after
    // filling. Otherwise a product would appear chosen while productId_ is still empty.
    box->setCurrentIndex(-1);
    return box;
}

// The hints only guide an on-screen keyboard and do not stop other characters, so the text still
// has to pass validate(). The direction is fixed so that numbers keep their order in the Arabic
// layout too.
QLineEdit* lineNumberField(const QString& text, Qt::InputMethodHints hints) {
    auto* field = new QLineEdit(text);
    field->setInputMethodHints(hints);
    field->setLayoutDirection(Qt::LeftToRight);
    return field;
}

AppIconButton* lineRemoveButton(std::function<void()> onPressed) {
    auto* button = new AppIconButton(materialIcon(u"remove_circle_outline"_s, [] { return AppPalette::red500; }),
                                     QString(), std::move(onPressed), 20, AppPalette::red500);
    return bindToolTip(button, u"حذف"_s, u"Remove"_s);
}

QLabel* lineFieldLabel(const QString& ar, const QString& en, QWidget* field) {
    return bindLabel(plainLabel(QString(), QString()), field, ar, en);
}

TextStyle lineAvailableStyle() { return fulfillmentBoldStyle().withColor(AppPalette::emerald500); }

}  // namespace

// A product named "Tea" with SKU "T-10" reads "Tea (T-10)", which tells apart products that share
// a name.
QString fulfillmentProductChoice(const FulfillmentProduct& product) { return product.name + u" ("_s + product.sku + u')'; }

OrderLineEditor::OrderLineEditor(const QList<FulfillmentProduct>& products,
                                 std::function<qint64(const QString&)> availableFor,
                                 std::function<void(OrderLineEditor*)> onRemove, QWidget* parent)
    : View(parent),
      availableFor_(std::move(availableFor)),
      product_(lineProductPicker(products)),
      remove_(lineRemoveButton([this, onRemove = std::move(onRemove)] { onRemove(this); })),
      available_(new ThemedText(QString(), &lineAvailableStyle)),
      quantity_(lineNumberField(u"1"_s, Qt::ImhDigitsOnly)),
      price_(lineNumberField(u"0"_s, Qt::ImhFormattedNumbersOnly)),
      productError_(fieldErrorLine(QString())),
      quantityError_(fieldErrorLine(QString())),
      priceError_(fieldErrorLine(QString())) {
    // activated fires only when the user picks an entry, not when code sets the index, so
    // productId_ changes only by a real choice.
    connect(product_, &QComboBox::activated, this, [this](int index) { choose(index); });
    auto* frame = new CardFrame;
    Column{Row{Flex{1, Column{lineFieldLabel(u"المنتج"_s, u"Product"_s, product_), product_, productError_}.spacing(AppSpace::s4)},
               Align{Qt::AlignBottom, remove_}}
               .spacing(AppSpace::s8),
           available_,
           Row{Flex{1, Column{lineFieldLabel(u"الكمية"_s, u"Quantity"_s, quantity_), quantity_, quantityError_}.spacing(AppSpace::s4)},
               Flex{1, Column{lineFieldLabel(u"سعر القطعة"_s, u"Unit price"_s, price_), price_, priceError_}.spacing(AppSpace::s4)}}
               .spacing(AppSpace::s12)}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s12)
        .attachTo(frame);
    Column{frame}.attachTo(this);
    // No product is chosen yet, so the line of available units takes no room until choose() fills
    // it.
    collapseWhenEmpty(available_, true);
    setPosition(0);
}

// The position counts from 0 and prefixes the name of every part, as in "order-line-0-quantity".
// All of them have to be renamed together, or a part would be found under the number of another
// line.
void OrderLineEditor::setPosition(int position) {
    const QString key = u"order-line-%1"_s.arg(position);
    setObjectName(key);
    product_->setObjectName(key + u"-product"_s);
    remove_->setObjectName(key + u"-remove"_s);
    available_->setObjectName(key + u"-available"_s);
    quantity_->setObjectName(key + u"-quantity"_s);
    price_->setObjectName(key + u"-price"_s);
    productError_->setObjectName(key + u"-product-error"_s);
    quantityError_->setObjectName(key + u"-quantity-error"_s);
    priceError_->setObjectName(key + u"-price-error"_s);
}

void OrderLineEditor::setRemovable(bool removable) { remove_->setVisible(removable); }

QString OrderLineEditor::quantityText() const { return quantity_->text(); }

QString OrderLineEditor::priceText() const { return price_->text(); }

// A negative index clears the choice. Otherwise the id is stored before availableFor_ is asked,
// and the units line is shown again with the number for that product.
void OrderLineEditor::choose(int index) {
    productId_ = index < 0 ? QString() : product_->itemData(index).toString();
    const bool chosen = !productId_.isEmpty();
    available_->setText(chosen ? availableNowText(availableFor_(productId_)) : QString());
    collapseWhenEmpty(available_, !chosen);
}

bool OrderLineEditor::validate() {
    // Without a product there is no stock to compare with, so nullopt leaves the limit out and the
    // user sees the missing product as the problem, not the quantity.
    const std::optional<qint64> available =
        productId_.isEmpty() ? std::nullopt : std::optional<qint64>(availableFor_(productId_));
    const QString productProblem = productChoiceProblem(productId_);
    const QString quantityProblem = orderQuantityProblem(quantity_->text(), available);
    const QString priceProblem = unitPriceProblem(price_->text());
    // All three results are shown before returning, so the user sees every wrong field at once.
    // Empty ones are passed as well, so that a message from an earlier attempt does not stay.
    showFieldError(productError_, productProblem);
    showFieldError(quantityError_, quantityProblem);
    showFieldError(priceError_, priceProblem);
    return productProblem.isEmpty() && quantityProblem.isEmpty() && priceProblem.isEmpty();
}

// productLabel_ is a member, unlike the other labels, because its text holds the line's number and
// changes when lines are renumbered. It gets its first text from setPosition(0) at the end.
InboundLineEditor::InboundLineEditor(const QList<FulfillmentProduct>& products,
                                     std::function<void(InboundLineEditor*)> onRemove, QWidget* parent)
    : View(parent),
      productLabel_(plainLabel(QString(), QString())),
      product_(lineProductPicker(products)),
      remove_(lineRemoveButton([this, onRemove = std::move(onRemove)] { onRemove(this); })),
      quantity_(lineNumberField(u"1"_s, Qt::ImhDigitsOnly)),
      productError_(fieldErrorLine(QString())),
      quantityError_(fieldErrorLine(QString())) {
    productLabel_->setBuddy(product_);
    connect(product_, &QComboBox::activated, this, [this](int index) {
        productId_ = index < 0 ? QString() : product_->itemData(index).toString();
    });
    Row{Flex{3, Column{productLabel_, product_, productError_}.spacing(AppSpace::s4)},
        Flex{1, Column{lineFieldLabel(u"الكمية"_s, u"Quantity"_s, quantity_), quantity_, quantityError_}.spacing(AppSpace::s4)},
        Align{Qt::AlignVCenter, remove_}}
        .spacing(AppSpace::s8)
        .attachTo(this);
    setPosition(0);
}

void InboundLineEditor::setPosition(int position) {
    const QString key = u"inbound-line-%1"_s.arg(position);
    setObjectName(key);
    product_->setObjectName(key + u"-product"_s);
    remove_->setObjectName(key + u"-remove"_s);
    quantity_->setObjectName(key + u"-quantity"_s);
    productError_->setObjectName(key + u"-product-error"_s);
    quantityError_->setObjectName(key + u"-quantity-error"_s);
    // The label counts from 1 while the keys count from 0, so position 1 reads "Product 2". The
    // lambda captures the position by value, so the text can be built again after this call has
    // returned.
    bindLabel(productLabel_, product_, [position] { return trText(u"المنتج %1"_s, u"Product %1"_s).arg(position + 1); });
}

void InboundLineEditor::setRemovable(bool removable) { remove_->setVisible(removable); }

QString InboundLineEditor::quantityText() const { return quantity_->text(); }

// No stock limit applies here: the quantity is what the merchant expects to deliver, so any whole
// number from 1 up passes. Both fields are checked before returning.
bool InboundLineEditor::validate() {
    const QString productProblem = productChoiceProblem(productId_);
    const QString quantityProblem = inboundQuantityProblem(quantity_->text());
    showFieldError(productError_, productProblem);
    showFieldError(quantityError_, quantityProblem);
    return productProblem.isEmpty() && quantityProblem.isEmpty();
}

}  // namespace tarvo
