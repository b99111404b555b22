#pragma once

#include "features/operations/data/models/runsheets/runsheet_return_item.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class LazyList;
class RebuiltRegion;
class ReturnScanBox;

// What the courier brings back of a runsheet waiting for its returns: the counts of pending, received
// and missing items with the progress of the examination, the scan box and one tile per expected
// item, pending first, each markable as received or missing on the courier. The tiles stand on a lazy
// list: a mark re-binds only the tile of its item. It stays while the list
// reloads after a mark, so the scan box keeps its focus and its waiting codes. Leaving it turns the
// runsheet's scan sound on again. Arabic in both languages.
class ReturnReceivingSection : public ConsumerView {
    Q_OBJECT
public:
    explicit ReturnReceivingSection(qint64 runsheetId, QWidget* parent = nullptr);
    ~ReturnReceivingSection() override;

    // A tile's button: a received partial return confirms its pieces first, a shortage asks its reason.
    QCoro::Task<> mark(RunsheetReturnItem item, RunsheetReturnReceiveStatus outcome);

private:
    void showItems(const AsyncValue<QList<RunsheetReturnItem>>& items);
    QWidget* summary(const QList<RunsheetReturnItem>& items);
    void feedback(const QString& event);

    qint64 runsheetId_;
    std::optional<QList<RunsheetReturnItem>> shown_;
    RebuiltRegion* head_;
    ReturnScanBox* scanBox_;
    RebuiltRegion* body_;
    LazyListItems<RunsheetReturnItem> tiles_{[](const RunsheetReturnItem& item) { return item.id; }};
    LazyList* list_;
};

}  // namespace tarvo
