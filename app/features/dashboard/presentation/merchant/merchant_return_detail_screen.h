#pragma once

#include "features/dashboard/data/models/merchant_return_row.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QPointer>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class RebuiltRegion;

// One of the merchant's returns ("/merchant/returns/:id"): its waybill and stage, the inspection, the
// condition, a partial return's pieces, the reason, the verified fee and its deduction, the dates, and,
// while its return sheet waits for the merchant, the review and confirmation of the whole sheet. The
// linked shipment opens from here. Opening it reads the return afresh.
class MerchantReturnDetailScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit MerchantReturnDetailScreen(QString returnId, QWidget* parent = nullptr);

    // Asks for the review of the row's sheet and, once the merchant confirms, sends the confirmation;
    // one confirmation at a time.
    QCoro::Task<> confirmReceipt(MerchantReturnRow row);
    bool isConfirming() const { return confirming_; }

private:
    void showRow(const MerchantReturnRow& row);
    QWidget* confirmBlock(const MerchantReturnRow& row);
    QString confirmLabel() const;
    void applyConfirming();

    QString returnId_;
    RebuiltRegion* content_;
    MerchantReturnRow shown_;
    QPointer<AppButton> confirm_;
    bool confirming_ = false;
};

}  // namespace tarvo
