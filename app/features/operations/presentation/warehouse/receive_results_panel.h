#pragma once

#include "features/operations/presentation/providers/warehouse_receipt.h"
#include "framework/view/lazy_list_model.h"
#include "framework/view/view.h"

#include <QtCore/QList>

namespace tarvo {

class LazyList;

// The last batch's results, one tinted row per shipment in the order they were sent: the tracking
// number, then the message with the customer and city that are known. Rows are added as results come,
// on a lazy list: a batch of thousands makes only the rows in view.
class ReceiveResultsPanel : public View {
    Q_OBJECT
public:
    explicit ReceiveResultsPanel(QWidget* parent = nullptr);

    void append(const MerchantReceiveResult& result);
    void clear();
    int rowCount() const { return results_.count(); }
    const QList<MerchantReceiveResult>& results() const { return results_.items(); }

private:
    LazyListItems<MerchantReceiveResult> results_;  // keyed by place: one number may be sent twice
    LazyList* list_;
};

// A row's colour: green received, blue-grey already received, red failed.
quint32 receiveResultColour(MerchantReceiveStatus status);

}  // namespace tarvo
