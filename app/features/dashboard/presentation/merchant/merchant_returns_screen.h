#pragma once

#include "features/dashboard/presentation/providers/merchant_returns_query.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <optional>
#include <utility>

namespace tarvo {

class AppButton;
class AppFilterBar;
class RebuiltRegion;
struct MerchantReturnsPage;

// The merchant's returns ("/merchant/returns"): the search (applied on Enter or the search button), the
// stage chips and, below, the current page of merchantReturnsPageProvider with its pager. Every change
// of page, stage or applied search shows a new query read afresh; the page, stage and search start over
// each time the screen opens.
class MerchantReturnsScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit MerchantReturnsScreen(QWidget* parent = nullptr);

    const MerchantReturnsQuery& query() const { return query_; }

private:
    void submitSearch();
    void chooseStage(const std::optional<QString>& stage);
    void showQuery(MerchantReturnsQuery query);
    void showPage(RebuiltRegion* list, const MerchantReturnsPage& page);

    MerchantReturnsQuery query_;
    AppFilterBar* filters_;
    QList<std::pair<AppButton*, std::optional<QString>>> chips_;
    RebuiltRegion* results_;
    bool shown_ = false;
};

}  // namespace tarvo
