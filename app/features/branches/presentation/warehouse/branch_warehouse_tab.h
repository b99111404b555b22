#pragma once

#include "features/branches/data/models/branch_access_decision.h"
#include "features/branches/data/models/branch_page_result.h"
#include "features/branches/data/models/hub.h"
#include "features/branches/presentation/providers/branch_warehouse_providers.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QPointer>
#include <optional>
#include <qcoro/qcorotask.h>

class QLineEdit;

namespace tarvo {

class AppButton;
class RebuiltRegion;
class WidthClassWatcher;

// The workspace's warehouse tab: six counters, the search with the merchant intake and a refresh, the
// queue chips and a page of the chosen queue, as a table from 1100 pixels and as cards below, with its
// pager. Every change of the search, queue or page forms a new query, read afresh. Texts are Arabic in
// both languages (the card's amount line has an English form).
class BranchWarehouseTab : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int tableFromWidth = 1100;
    static constexpr int pagerOneLineFromWidth = 600;

    BranchWarehouseTab(const Hub& hub, const BranchAccessDecision& decision, QWidget* parent = nullptr);

    // The query of the page shown: the branch, the queue, the trimmed search, the page and 20 a page.
    BranchWarehouseQuery currentQuery() const;
    QLineEdit* searchField() const { return search_; }
    bool showsTable() const;

    // The shipments of the query shown and the branch's counters, read again.
    void refresh();

private:
    void onSearchSubmitted();
    void onQueueChanged(BranchWarehouseQueue queue);
    void setPage(qint64 page);
    void showQuery();
    void showSummary(const BranchWarehouseSummary& summary);
    void showPage(const BranchPageResult<BranchWarehouseShipmentItem>& page);
    void arrangePage();
    void markChips();
    void copyNumber(const QString& trackingNumber, bool fromTable);
    QCoro::Task<> printShipmentAwb(BranchWarehouseShipmentItem row);

    Hub hub_;
    BranchAccessDecision decision_;
    BranchWarehouseQueue queue_ = BranchWarehouseQueue::all;
    qint64 page_ = 1;
    RebuiltRegion* summaryCards_;
    QLineEdit* search_;
    AppButton* intake_;
    QList<std::pair<BranchWarehouseQueue, AppButton*>> chips_;
    RebuiltRegion* shipments_;
    QPointer<RebuiltRegion> pageArea_;  // the data view of the query shown
    std::optional<BranchPageResult<BranchWarehouseShipmentItem>> shownPage_;
    WidthClassWatcher* width_;
};

}  // namespace tarvo
