#pragma once

#include "framework/state/consumer_view.h"

#include <optional>

namespace tarvo {

class FinanceChoiceChips;
class RebuiltRegion;

// "/finance/settlements": the queue of runsheet settlements, filtered by settlement state (the route's
// "state" to begin with) and paged 20 at a time, one card per runsheet leading to its settlement. The
// same roles as courier custody read it; anyone else sees that the page is not theirs.
class RunsheetSettlementScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit RunsheetSettlementScreen(std::optional<QString> initialState = std::nullopt, QWidget* parent = nullptr);

    int pageIndex() const { return page_; }
    const std::optional<QString>& stateFilter() const { return state_; }

private:
    void showLocked();
    void showQueue();
    void showPage(int page, std::optional<QString> state);
    QWidget* pageState();
    void reload();

    RebuiltRegion* region_;
    RebuiltRegion* pageState_ = nullptr;
    FinanceChoiceChips* chips_ = nullptr;
    int page_ = 0;
    std::optional<QString> state_;
    bool locked_ = false;
    bool shown_ = false;
};

}  // namespace tarvo
