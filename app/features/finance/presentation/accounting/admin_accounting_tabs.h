#pragma once

#include "core/utils/json.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class RebuiltRegion;

// The three lists of the accounting page, each read once for the process and shown as cards with
// the shared loading, error (with retry) and empty views. A tab's snackbars stand on the tab, so a
// card rebuilt by the reload that its own action asked for still reports how the action went.

// The payout requests waiting for approval; "اعتماد" approves one and is busy while it runs.
class AdminPendingRequestsTab : public ConsumerView {
    Q_OBJECT
public:
    explicit AdminPendingRequestsTab(QWidget* parent = nullptr);

    QCoro::Task<> approve(QString requestId, AppButton* pressed);

private:
    RebuiltRegion* list_;
};

// The company's merchant invoices, each with its PDF and workbook exports (busy while their own read
// and file run) and, until its payout is released, "اصرف المستحق", which rests while any wallet change
// runs.
class AdminInvoicesTab : public ConsumerView {
    Q_OBJECT
public:
    explicit AdminInvoicesTab(QWidget* parent = nullptr);

    QCoro::Task<> release(QString invoiceId, AppButton* pressed);

private:
    QWidget* invoiceActions(const Json& invoice);
    void setReleasesEnabled();

    RebuiltRegion* list_;
    QList<AppButton*> releases_;
    bool walletBusy_ = false;
};

// The company's latest transactions with their status.
class AdminTransactionsTab : public ConsumerView {
    Q_OBJECT
public:
    explicit AdminTransactionsTab(QWidget* parent = nullptr);

private:
    RebuiltRegion* list_;
};

}  // namespace tarvo
