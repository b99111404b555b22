#pragma once

#include "features/shipment/data/models/shipment_page.h"
#include "features/shipment/data/models/shipment_query.h"
#include "features/shipment/data/models/shipment_summary.h"
#include "framework/async/outcome.h"

#include <qcoro/qcorotask.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tarvo {

class ShipmentRepository;

// The reads of a shipment list, of which only the newest counts: an answer that arrives after a newer
// read was started, or after this object is gone, is dropped. Reads are not cancelled.
class LatestShipmentRead {
public:
    struct Answer {
        detail::Outcome<ShipmentPage> page;
        std::optional<detail::Outcome<ShipmentSummary>> summary;  // when asked for

        // The page's failure, else the summary's; none when both were read.
        std::exception_ptr failure() const;
    };
    using Apply = std::function<void(Answer)>;

    LatestShipmentRead();
    ~LatestShipmentRead();
    LatestShipmentRead(const LatestShipmentRead&) = delete;
    LatestShipmentRead& operator=(const LatestShipmentRead&) = delete;

    // Reads the page the cursor names and, `withSummary`, the query's summary side by side; `apply`
    // gets the answer once both have ended, unless the read is stale by then.
    void start(std::shared_ptr<const ShipmentRepository> repository, ShipmentQuery query,
               std::optional<ShipmentPageCursor> cursor, bool withSummary, Apply apply);

private:
    struct Reads;
    static QCoro::Task<void> readAndApply(std::shared_ptr<Reads> reads, std::uint64_t read,
                                          std::shared_ptr<const ShipmentRepository> repository, ShipmentQuery query,
                                          std::optional<ShipmentPageCursor> cursor, bool withSummary, Apply apply);

    std::shared_ptr<Reads> reads_;
};

}  // namespace tarvo
