#pragma once

#include "features/operations/presentation/providers/warehouse_receipt.h"
#include "framework/view/view.h"

#include <QtCore/QList>

class QVBoxLayout;

namespace tarvo {

// The last batch's results, one tinted row per shipment in the order they were sent: the tracking
// number, then the message with the customer and city that are known. Rows are added as results come.
class ReceiveResultsPanel : public View {
    Q_OBJECT
public:
    explicit ReceiveResultsPanel(QWidget* parent = nullptr);

    void append(const MerchantReceiveResult& result);
    void clear();
    int rowCount() const { return rows_; }

private:
    QVBoxLayout* list_;
    int rows_ = 0;
};

// A row's colour: green received, blue-grey already received, red failed.
quint32 receiveResultColour(MerchantReceiveStatus status);

}  // namespace tarvo
