#pragma once

#include "features/admin/data/models/merchant_pricing.h"
#include "framework/view/lazy_list_model.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>
#include <optional>

class QLineEdit;
class QStackedWidget;

namespace tarvo {

class AppEmptyView;
class LazyList;

// One merchant tile as the sidebar shows it.
struct MerchantTileItem {
    PricingMerchant merchant;
    bool selected = false;
    int ruleCount = 0;  // shown on the selected tile when above 0

    friend bool operator==(const MerchantTileItem&, const MerchantTileItem&) = default;
};

// The searchable list of the company's merchants. Each keystroke of the search filters the list again;
// only the tiles in view are made, and a keystroke binds only the tiles whose merchant or mark changed.
// While merchants load and none are listed it shows the loading view; with none to show, the empty view.
class MerchantPricingSidebar : public View {
    Q_OBJECT
public:
    explicit MerchantPricingSidebar(std::function<void(const PricingMerchant&)> onSelect, QWidget* parent = nullptr);

    void setMerchants(QList<PricingMerchant> merchants);
    void setLoading(bool loading);
    // The selected merchant and its rule count, marked on its tile.
    void setSelection(std::optional<QString> merchantId, int ruleCount);

    QLineEdit* search() const { return search_; }
    LazyList* list() const { return list_; }
    // The merchants the search leaves, in order.
    QList<PricingMerchant> shownMerchants() const;

private:
    void showList();

    std::function<void(const PricingMerchant&)> onSelect_;
    QList<PricingMerchant> merchants_;
    std::optional<QString> selected_;
    int ruleCount_ = 0;
    bool loading_ = false;
    LazyListItems<MerchantTileItem> shown_;
    QLineEdit* search_;
    QStackedWidget* pages_;
    AppEmptyView* empty_;
    LazyList* list_;
};

}  // namespace tarvo
