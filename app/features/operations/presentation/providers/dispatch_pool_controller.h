#pragma once

#include "core/models/shipment_status.h"
#include "features/shipment/data/models/shipment_page.h"
#include "features/shipment/data/models/shipment_query.h"
#include "features/shipment/presentation/providers/shipment_page_stack.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/paged_list_controller.h"

#include <QtCore/QSet>
#include <QtCore/QString>
#include <exception>
#include <memory>
#include <optional>

namespace tarvo {

class ShipmentRepository;

// The dispatch desk's pool: one page of its filter on show, none while a page is read or after a failed
// read, and the ticked shipments of that page.
struct DispatchPoolState {
    ShipmentQuery query;
    std::optional<ShipmentPage> page;
    bool isLoading = false;
    std::exception_ptr error;
    QSet<QString> selectedIds;
    ShipmentPageStack paging;

    // 0 for the first page.
    int pageIndex() const { return paging.currentPageIndex; }

    friend bool operator==(const DispatchPoolState&, const DispatchPoolState&) = default;
};

// Whether a shipment in this status may go to a courier or onto a runsheet from the desk. The pool lists
// the others too; the desk only blocks its actions while one is ticked.
bool isDispatchableSource(ShipmentStatus status);

// The shipments the desk picks from, a page at a time, every active shipment newest first until a filter
// is set. Every read first clears the page and the selection, so the selection only ever holds ids of the
// page on show; only the newest read writes its answer or failure. It starts afresh from the default
// filter for another signed-in user or after a sign-out.
class DispatchPoolController : public PagedListController<DispatchPoolState, ShipmentPage> {
public:
    DispatchPoolController();
    ~DispatchPoolController() override;

    // The first page of `query`.
    void setQuery(ShipmentQuery query);
    // Adds the id, or takes it off when it was ticked.
    void toggleSelected(const QString& id);
    const DispatchPoolState& clearSelection();

protected:
    State build() override;
    QCoro::Task<ShipmentPage> fetch(const State& loading) override;
    void take(State& state, ShipmentPage page) override;
    void resetForLoad(State& state) const override { state.selectedIds.clear(); }

private:
    std::shared_ptr<const ShipmentRepository> repository_;
};

// Kept while no view shows it, so the desk finds its pool as it was left while the same user stays in.
extern const NotifierProvider<DispatchPoolController> dispatchPoolProvider;

}  // namespace tarvo
