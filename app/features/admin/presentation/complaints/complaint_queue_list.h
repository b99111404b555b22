#pragma once

#include "features/admin/data/models/complaint.h"
#include "features/admin/presentation/providers/complaint_providers.h"
#include "framework/state/consumer_view.h"

#include <functional>

namespace tarvo {

class RebuiltRegion;

// One tab of the complaint queue on one page: the loading, error (with retry) and empty views, else a
// card per complaint in the order received and, with a total above 0, the pager. It reads its own
// member of the queue and releases it when it goes; F5 reads it again.
class ComplaintQueueList : public ConsumerView {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(int page)> setPage;
        std::function<void(const QString& id)> open;
    };

    // `finished` is the tab of resolved and closed complaints.
    ComplaintQueueList(ComplaintQueueKey key, bool finished, Actions actions, QWidget* parent = nullptr);
    ~ComplaintQueueList() override;

    const ComplaintQueueKey& key() const { return key_; }

private:
    QWidget* pageView(const ComplaintQueuePage& page) const;

    ComplaintQueueKey key_;
    Actions actions_;
    RebuiltRegion* rows_;
    QWidget* state_;
};

}  // namespace tarvo
