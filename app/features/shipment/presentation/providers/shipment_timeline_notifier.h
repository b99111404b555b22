#pragma once

#include "features/shipment/data/models/shipment_timeline.h"
#include "framework/async/serial_queue.h"
#include "framework/state/async_value.h"
#include "framework/state/notifier.h"
#include "framework/state/state_during_build.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <cstdint>
#include <memory>

namespace tarvo {

class ShipmentRepository;

// One shipment's timeline, read 20 events at a time: loading its first page, then the events loaded
// so far, or the failure of the last read. A detail refresh or another signed-in user reads it again
// from the first page.
class ShipmentTimelineNotifier : public Notifier<AsyncValue<ShipmentTimelineState>> {
public:
    explicit ShipmentTimelineNotifier(QString shipmentId);
    ~ShipmentTimelineNotifier() override;

    // Appends the next page, once a first page still loading has arrived. Does nothing unless more
    // follow, no page is loading already and the shipment id is not empty; a failure becomes the
    // state's error.
    QCoro::Task<void> loadMore();

protected:
    State build() override;

private:
    QCoro::Task<void> readFirstPage(std::uint64_t build, std::shared_ptr<const ShipmentRepository> repository);
    QCoro::Task<void> readNextPage();
    void publish(State next);

    QString shipmentId_;
    std::shared_ptr<const ShipmentRepository> repository_;
    std::uint64_t builds_ = 0;
    SerialQueue reads_;  // the first page before any further one
    StateDuringBuild<State> duringBuild_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);  // a read that outlives us must not touch us
};

}  // namespace tarvo
