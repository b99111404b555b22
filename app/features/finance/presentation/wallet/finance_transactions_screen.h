#pragma once

#include "framework/state/consumer_view.h"

#include <optional>

namespace tarvo {

class FinanceChoiceChips;
class RebuiltRegion;

// The route's scope of a transactions list: a type filter to begin with and the courier, merchant or
// shipment whose movements it shows (each none when the route does not name it).
struct FinanceTransactionsScope {
    std::optional<QString> type;
    std::optional<QString> courierId;
    std::optional<QString> merchantId;
    std::optional<QString> shipmentId;
};

// "/finance/transactions": the money movements of one courier, merchant or shipment over the backend's
// window, filtered by type and paged 20 at a time. Without a scope the list is not read and the page
// says where to pick one; a merchant or courier sees only his own movements.
class FinanceTransactionsScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit FinanceTransactionsScreen(FinanceTransactionsScope scope = {}, QWidget* parent = nullptr);

    int pageIndex() const { return page_; }
    const std::optional<QString>& typeFilter() const { return type_; }

private:
    void showPage(int page, std::optional<QString> type);
    QWidget* pageState();
    void reload();

    FinanceTransactionsScope scope_;
    RebuiltRegion* pageState_;
    FinanceChoiceChips* chips_;
    int page_ = 0;
    std::optional<QString> type_;
};

}  // namespace tarvo
