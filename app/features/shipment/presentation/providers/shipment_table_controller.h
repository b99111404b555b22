#pragma once

#include "features/shipment/presentation/providers/shipment_list_reads.h"
#include "features/shipment/presentation/providers/shipment_table_state.h"
#include "framework/state/paged_list_controller.h"

#include <chrono>
#include <functional>
#include <memory>

namespace tarvo {

class ShipmentRepository;

// The shipment table of the back office: its query, the page shown with the counts of the whole
// query (read side by side), and the cursors back to the first page. Only the newest load writes its
// answer or failure; a failed load keeps the rows shown. Built afresh, from the query a deep link handed
// over or else the default one, whenever another user signs in, the user signs out or the table is
// invalidated.
//
// nextPage and prevPage do not wait for a running load: the screen's pager is disabled meanwhile.
class ShipmentTableController : public PagedListController<ShipmentTableState, ShipmentPageWithSummary> {
public:
    static constexpr std::chrono::milliseconds defaultSearchDelay{400};

    explicit ShipmentTableController(std::chrono::milliseconds searchDelay = defaultSearchDelay);
    ~ShipmentTableController() override;

    // A query that filters or sorts differently loads its first page at once.
    void setQuery(const std::function<ShipmentQuery(const ShipmentQuery&)>& change);
    // A search that changes the query takes effect at once and loads its first page once typing has
    // paused for the search delay.
    void setSearch(const QString& text);

protected:
    State build() override;
    QCoro::Task<ShipmentPageWithSummary> fetch(const State& loading) override;
    void take(State& state, ShipmentPageWithSummary answer) override;

private:
    std::shared_ptr<const ShipmentRepository> repository_;
};

}  // namespace tarvo
