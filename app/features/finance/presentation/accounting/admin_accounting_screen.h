#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QDate>
#include <functional>
#include <qcoro/qcorotask.h>

namespace tarvo {

// "/admin-accounting": the accounting staff's page of payout requests to approve, merchant invoices to
// export or pay out, and the company's latest transactions, in three tabs; the header's button issues a
// merchant invoice. `today` is the day the invoice dialog's period counts from.
class AdminAccountingScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit AdminAccountingScreen(std::function<QDate()> today = &QDate::currentDate, QWidget* parent = nullptr);

    QCoro::Task<> generateInvoice();

private:
    std::function<QDate()> today_;
};

}  // namespace tarvo
