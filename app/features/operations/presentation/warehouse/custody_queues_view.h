#pragma once

#include "features/operations/data/models/warehouse/warehouse_bucket.h"
#include "features/operations/presentation/providers/warehouse_queue_controller.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <functional>
#include <optional>

class QPushButton;

namespace tarvo {

class RebuiltRegion;
class ThemedText;

// The warehouse's second tab: the ageing shortcuts into the shipment table, one chip per bucket with
// the day's count, the chosen bucket's queue a page at a time, and the way to a courier's returns. The
// bucket chosen stays while the view lives; each bucket's page stays in its queue.
class CustodyQueuesView : public ConsumerView {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit CustodyQueuesView(std::optional<WarehouseBucket> initialBucket, Clock now = &QDateTime::currentDateTime,
                               QWidget* parent = nullptr);

    WarehouseBucket bucket() const { return bucket_; }
    void showBucket(WarehouseBucket bucket);

protected:
    void retranslateUi() override;

private:
    void watchQueue();
    void showQueue(const WarehouseQueueState& state);
    QWidget* queueHeader(qint64 total);
    QWidget* shipmentRow(const Shipment& shipment);
    void open(const QString& location);

    WarehouseBucket bucket_;
    Clock now_;
    QList<QPushButton*> bucketChips_;
    RebuiltRegion* list_;
    std::optional<WarehouseQueueState> shown_;
    qint64 counts_[4] = {0, 0, 0, 0};
};

}  // namespace tarvo
