#pragma once

#include "features/fulfillment/data/models/fulfillment_inventory.h"
#include "features/fulfillment/data/models/fulfillment_product.h"
#include "features/fulfillment/data/models/fulfillment_stock.h"
#include "framework/view/view.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <functional>
#include <qcoro/qcorotask.h>

class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace tarvo {

class AppButton;
class OrderLineEditor;
class ProviderContainer;

// The form of the new fulfillment order: the customer's name, the lines (a stocked product each, its
// quantity within what it has available and its unit price), the phone, address and city, the amount to
// collect and notes. Fields are checked only on "إنشاء الطلب"; a product chosen twice or a quantity past
// the stock is told in a red snackbar on `screen` and nothing is sent. A created order closes the dialog;
// a failure (in this edition always the write refusal) shows "خطأ: " and the error's text in a red
// snackbar and keeps everything typed. Cancel and create are dead while it sends.
class CreateFulfillmentOrderForm : public View {
    Q_OBJECT
public:
    CreateFulfillmentOrderForm(QWidget* screen, ProviderContainer& container, QList<FulfillmentProduct> stocked,
                               const QList<FulfillmentInventory>& stockRows,
                               std::function<QDateTime()> now = &QDateTime::currentDateTime, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;
    // The units available of a product over the stock rows given to the form; 0 without a row.
    qint64 availableFor(const QString& productId) const { return stock_.of(productId).available; }
    int lineCount() const { return int(lines_.size()); }

private:
    void addLine();
    void removeLine(OrderLineEditor* line);
    void renumberLines();
    bool validate();
    QCoro::Task<> submit();
    void setBusy(bool busy);

    QPointer<QWidget> screen_;
    ProviderContainer& container_;
    QList<FulfillmentProduct> stocked_;
    FulfillmentStockTotals stock_;
    std::function<QDateTime()> now_;
    QList<OrderLineEditor*> lines_;
    QLineEdit* customerName_;
    QVBoxLayout* lineBox_;
    AppButton* addLine_;
    QLineEdit* phone_;
    QLineEdit* address_;
    QLineEdit* city_;
    QLineEdit* amount_;
    QPlainTextEdit* notes_;
    QList<std::function<bool()>> checks_;
    AppButton* cancel_;
    AppButton* create_;
    bool busy_ = false;
};

// Opens the order dialog over `screen` (medium, scrollable; a press outside closes it).
QCoro::Task<> showCreateFulfillmentOrderDialog(QWidget* screen, ProviderContainer& container,
                                               QList<FulfillmentProduct> stocked,
                                               QList<FulfillmentInventory> stockRows,
                                               std::function<QDateTime()> now = &QDateTime::currentDateTime);

}  // namespace tarvo
