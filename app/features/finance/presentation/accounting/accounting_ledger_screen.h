#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QDateTime>
#include <functional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class ProfitTab;

// "/admin/ledger": the company's books in four tabs (profits and expenses, the general ledger with its
// printed statement, the closed days, the couriers' cash receipts). The header closes an accounting
// day and reads every book again. `now` is the moment the dialogs and the profit period count from.
class AccountingLedgerScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit AccountingLedgerScreen(std::function<QDateTime()> now = &QDateTime::currentDateTime,
                                    QWidget* parent = nullptr);

    void refresh();
    QCoro::Task<> closeDay();

private:
    std::function<QDateTime()> now_;
    ProfitTab* profit_;
};

}  // namespace tarvo
