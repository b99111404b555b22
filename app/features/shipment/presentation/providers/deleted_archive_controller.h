#pragma once

#include "features/shipment/presentation/providers/latest_shipment_read.h"
#include "features/shipment/presentation/providers/shipment_table_state.h"
#include "framework/async/debouncer.h"
#include "framework/state/notifier.h"
#include "framework/state/state_during_build.h"

#include <chrono>
#include <memory>
#include <optional>

namespace tarvo {

class ShipmentRepository;

// The archive of soft-deleted shipments: a search and a status filter, the page shown and the cursors
// back to the first page. Only the newest load writes its answer or failure; a failed load keeps the
// rows shown. It keeps its filters while the same user stays signed in and starts afresh for another.
class DeletedArchiveController : public Notifier<DeletedArchiveState> {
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
    void refresh();
    // Neither moves while a load runs.
    void nextPage();
    void prevPage();

protected:
    State build() override;

private:
    // The page that the state's cursors end on.
    void load(State loading);
    void loadFirstPage(State loading);
    void apply(LatestShipmentRead::Answer answer);
    State current() const;
    void publish(State next);

    std::shared_ptr<const ShipmentRepository> repository_;
    Debouncer searchDebouncer_;
    StateDuringBuild<State> duringBuild_;
    LatestShipmentRead reads_;  // last: its answers stop before the members they use go
};

}  // namespace tarvo
