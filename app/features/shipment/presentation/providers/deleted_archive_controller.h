#pragma once

#include "features/shipment/presentation/providers/shipment_table_state.h"
#include "framework/state/paged_list_controller.h"

#include <chrono>
#include <memory>
#include <optional>

namespace tarvo {

class ShipmentRepository;

// The archive of soft-deleted shipments: a search and a status filter, the page shown and the cursors
// back to the first page. Only the newest load writes its answer or failure; a failed load keeps the
// rows shown, and the pages do not move while a load runs. It keeps its filters while the same user
// stays signed in and starts afresh for another.
class DeletedArchiveController : public PagedListController<DeletedArchiveState, ShipmentPage> {
public:
    static constexpr std::chrono::milliseconds defaultSearchDelay{400};

    explicit DeletedArchiveController(std::chrono::milliseconds searchDelay = defaultSearchDelay);
    ~DeletedArchiveController() override;

    // Another text (compared as typed) takes effect at once and loads the first page once typing has
    // paused for the search delay.
    void setSearch(const QString& text);
    // One status, or none for every status; another choice loads the first page at once.
    void setStatus(std::optional<ShipmentStatus> status);
    // No search and every status, and the first page read again, whatever was set.
    void clearFilters();

protected:
    State build() override;
    QCoro::Task<ShipmentPage> fetch(const State& loading) override;
    void take(State& state, ShipmentPage page) override;

private:
    std::shared_ptr<const ShipmentRepository> repository_;
};

}  // namespace tarvo
