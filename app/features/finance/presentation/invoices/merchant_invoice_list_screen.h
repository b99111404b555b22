#pragma once

#include "framework/state/consumer_view.h"

#include <optional>

namespace tarvo {

class FinanceChoiceChips;
class RebuiltRegion;

// How an invoice list is shown: the first payment-state filter, whose invoices (the merchant's own, or
// every merchant's for staff) and whether it is embedded in a page that has its own header.
struct MerchantInvoiceListOptions {
    std::optional<QString> initialState;
    bool merchantView = false;
    bool embedded = false;
};

// "/finance/invoices" (staff), "/merchant/invoices" (the merchant's own) and the invoices tab of the
// merchant's money: one page of 20 invoices at a time, filtered by payment state, under the backend's
// totals, each invoice a card leading to its detail.
class MerchantInvoiceListScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit MerchantInvoiceListScreen(MerchantInvoiceListOptions options = {}, QWidget* parent = nullptr);

    int pageIndex() const { return page_; }
    const std::optional<QString>& stateFilter() const { return state_; }

private:
    void showPage(int page, std::optional<QString> state);
    QWidget* pageState();
    void reload();

    bool merchantView_;
    RebuiltRegion* pageState_;
    FinanceChoiceChips* chips_;
    int page_ = 0;
    std::optional<QString> state_;
};

}  // namespace tarvo
