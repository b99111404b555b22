#pragma once

#include "core/utils/json.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <optional>

namespace tarvo {

class LazyList;

// The notifications page's first tab: the outbox entries in the backend's order, only those in view
// made. A list read for another user is not shown while the next one loads.
class NotificationOutboxTab : public ConsumerView {
    Q_OBJECT
public:
    explicit NotificationOutboxTab(QWidget* parent = nullptr);

    LazyList* list() const { return list_; }

private:
    LazyListItems<Json> entries_;
    LazyList* list_;
    std::optional<QString> shownFor_;
};

}  // namespace tarvo
