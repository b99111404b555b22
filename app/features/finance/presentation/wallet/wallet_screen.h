#pragma once

#include <functional>

#include "features/finance/presentation/wallet/merchant_money_view.h"
#include "features/finance/presentation/wallet/wallet_texts.h"
#include "features/money/data/models/financial_transaction.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

namespace tarvo {

class FinanceKpiBar;
class MerchantMoneySummary;
class RebuiltRegion;

// "/wallet": the signed-in user's own money. A merchant gets the merchant's money view (the balance
// with payout requests and the movements, and the invoices); anyone else the balance (a courier's cash
// custody) and the movements. Every figure is the backend's.
class WalletScreen : public ConsumerView {
    Q_OBJECT
public:
    // The merchant's first tab, fixed for the screen's life.
    explicit WalletScreen(MerchantMoneyTab initialTab = MerchantMoneyTab::wallet, QWidget* parent = nullptr);

    QCoro::Task<> requestPayout(double balance);

private:
    void showFor(WalletViewer viewer);
    QWidget* staffPage();
    QWidget* merchantPage();
    QWidget* transactionList();
    // Back to the page below, when there is one.
    std::function<void()> backAction();
    void refreshMerchant();
    void showEntries();

    MerchantMoneyTab initialTab_;
    std::optional<WalletViewer> viewer_;
    AsyncValue<double> balance_;
    AsyncValue<QList<FinancialTransaction>> transactions_;
    RebuiltRegion* region_;
    FinanceKpiBar* figures_ = nullptr;
    MerchantMoneySummary* summary_ = nullptr;
    RebuiltRegion* entries_ = nullptr;
};

}  // namespace tarvo
