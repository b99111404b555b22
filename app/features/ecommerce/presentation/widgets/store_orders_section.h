#pragma once

#include "core/widgets/data_table/record_table_model.h"
#include "features/ecommerce/data/models/ecommerce_order.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <functional>

class QStackedWidget;

namespace tarvo {

class AppButton;
class AppStatusChip;
class PremiumDataTable;

// The pulled orders in a table that scrolls sideways, one row per order in the order given, under a
// count of the orders still without a shipment. An order's shipment button is enabled only while not
// busy and when it can become a shipment; its tooltip says why not.
class EcommerceOrdersSection : public View {
    Q_OBJECT
public:
    explicit EcommerceOrdersSection(std::function<void(const EcommerceOrder&)> onDelegate, QWidget* parent = nullptr);

    void setOrders(QList<EcommerceOrder> orders);
    void setBusy(bool busy);
    PremiumDataTable* table() const { return table_; }
    // The orders without a shipment, whether or not they can become one.
    qsizetype readyCount() const;

protected:
    void retranslateUi() override;

private:
    QWidget* actionCell(int row);
    void showReadyCount();

    std::function<void(const EcommerceOrder&)> onDelegate_;
    RecordTableModel<EcommerceOrder>* model_;
    PremiumDataTable* table_;
    AppStatusChip* ready_;
    QStackedWidget* shown_;
    struct MadeButton {
        QPointer<AppButton> button;
        bool offered;
    };
    QList<MadeButton> delegates_;
    bool busy_ = false;
};

}  // namespace tarvo
