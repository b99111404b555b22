#pragma once

#include "features/shipment/data/models/shipment_page.h"
#include "features/shipment/data/models/shipment_query.h"
#include "features/shipment/presentation/providers/shipment_page_stack.h"
#include "framework/state/paged_list_controller.h"

#include <exception>
#include <memory>
#include <optional>

namespace tarvo {

class ShipmentRepository;

// One warehouse queue: the page of its query on show, none while a page is read.
struct WarehouseQueueState {
    ShipmentQuery query;
    std::optional<ShipmentPage> page;
    bool isLoading = false;
    std::exception_ptr error;
    ShipmentPageStack paging;

    friend bool operator==(const WarehouseQueueState&, const WarehouseQueueState&) = default;
};

// The shipments of one fixed query, a page at a time in the server's order. A next page replaces the
// page on show (nothing is appended), and every read, failed ones too, first clears it: a failure shows
// the error, never the rows of before. Only the newest read writes its answer or failure. It starts
// afresh for another signed-in user.
class WarehouseQueueController : public PagedListController<WarehouseQueueState, ShipmentPage> {
public:
    explicit WarehouseQueueController(ShipmentQuery query);
    ~WarehouseQueueController() override;

protected:
    State build() override;
    QCoro::Task<ShipmentPage> fetch(const State& loading) override;
    void take(State& state, ShipmentPage page) override;

private:
    ShipmentQuery query_;
    std::shared_ptr<const ShipmentRepository> repository_;
};

}  // namespace tarvo
