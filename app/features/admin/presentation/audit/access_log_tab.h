#pragma once

#include "core/utils/json.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

namespace tarvo {

class LazyList;

// The security page's third tab: sign-in and account events with the user, address and browser of
// each, in the order received. Only the rows in view are made.
class AccessLogTab : public ConsumerView {
    Q_OBJECT
public:
    explicit AccessLogTab(QWidget* parent = nullptr);

    LazyList* list() const { return list_; }

private:
    LazyListItems<Json> rows_;
    LazyList* list_;
};

}  // namespace tarvo
