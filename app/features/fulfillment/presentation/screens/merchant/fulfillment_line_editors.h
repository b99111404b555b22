#pragma once

#include "features/fulfillment/data/models/fulfillment_product.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tarvo {

class AppIconButton;
class ThemedText;

// One line of the order dialog: the product among the stocked ones, what it has available once chosen,
// the quantity (1 at first) and the unit price (0 at first). A choice shows at once; the typed numbers
// are read when the form is checked. Its parts are keyed "order-line-<position>-…".
class OrderLineEditor : public View {
    Q_OBJECT
public:
    OrderLineEditor(const QList<FulfillmentProduct>& products, std::function<qint64(const QString&)> availableFor,
                    std::function<void(OrderLineEditor*)> onRemove, QWidget* parent = nullptr);

    void setPosition(int position);
    // The remove icon shows only while the form holds two lines or more.
    void setRemovable(bool removable);
    const QString& productId() const { return productId_; }
    QString quantityText() const;
    QString priceText() const;
    // Shows each field's message; true when all are right.
    bool validate();

private:
    void choose(int index);

    std::function<qint64(const QString&)> availableFor_;
    QString productId_;
    QComboBox* product_;
    AppIconButton* remove_;
    ThemedText* available_;
    QLineEdit* quantity_;
    QLineEdit* price_;
    QLabel* productError_;
    QLabel* quantityError_;
    QLabel* priceError_;
};

// One line of the inbound dialog: the product among all the merchant's, labelled with its position, and
// the quantity expected (1 at first). Its parts are keyed "inbound-line-<position>-…".
class InboundLineEditor : public View {
    Q_OBJECT
public:
    InboundLineEditor(const QList<FulfillmentProduct>& products, std::function<void(InboundLineEditor*)> onRemove,
                      QWidget* parent = nullptr);

    void setPosition(int position);
    void setRemovable(bool removable);
    const QString& productId() const { return productId_; }
    QString quantityText() const;
    bool validate();

private:
    QString productId_;
    QLabel* productLabel_;
    QComboBox* product_;
    AppIconButton* remove_;
    QLineEdit* quantity_;
    QLabel* productError_;
    QLabel* quantityError_;
};

// A product as the dialogs list it: its name, then its SKU in parentheses.
QString fulfillmentProductChoice(const FulfillmentProduct& product);

}  // namespace tarvo
