#pragma once

#include "core/utils/json.h"
#include "features/branches/data/models/branch_page_result.h"
#include "features/branches/data/models/branch_warehouse_models.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

// A branch warehouse's counters, pages and merchant intake, through the process's REST client; holds
// nothing and passes every failure on.
class BranchWarehouseRepository {
public:
    // Five counts at once: the inWarehouse, processing and returns queues ("meta" "total", else 0), the
    // open transfers addressed to the branch and the runsheets in "returns_receiving" ("meta" "total",
    // else the rows, else 0); `total` is the sum of the three queues. Any failing count fails it.
    QCoro::Task<BranchWarehouseSummary> fetchWarehouseSummary(qint64 hubId) const;
    // GET /api/v1/shipments: "current_hub_id", "page", "per_page" 20, the trimmed "search" when not
    // blank, then the queue's statuses and flag. Total "meta" "total", else (page - 1) x 20 + rows.
    QCoro::Task<BranchPageResult<BranchWarehouseShipmentItem>> fetchWarehouseShipments(qint64 hubId, qint64 page,
                                                                                       BranchWarehouseQueue queue,
                                                                                       QString search) const;
    // POST /api/v1/shipments/scan-by-code with the tracking number trimmed and upper-cased, "scan_type"
    // "receive_pickup", "hub_id" and the trimmed notes when not blank. A blank number throws
    // std::invalid_argument "Tracking number is required" before any request.
    QCoro::Task<Json> receiveShipmentFromMerchant(qint64 hubId, std::optional<QString> notes,
                                                  QString trackingNumber) const;
};

}  // namespace tarvo
