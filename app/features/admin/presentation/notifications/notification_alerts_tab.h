#pragma once

#include "core/utils/json.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppEmptyView;
class LazyList;
class RebuiltRegion;
class ThemedText;

// The notifications page's second tab: the open, urgent and high counts, "توليد تنبيهات الآن", then the
// open alerts and the closed or reviewed ones under their headers (an alert without a status among the
// latter), each group in the backend's order, only the tiles in view made. Each change reports its own
// outcome; a list read for another user is not shown while the next one loads.
class NotificationAlertsTab : public ConsumerView {
    Q_OBJECT
public:
    explicit NotificationAlertsTab(QWidget* parent = nullptr);

    LazyList* openList() const { return openList_; }
    LazyList* closedList() const { return closedList_; }

private:
    void showAlerts(const QList<Json>& alerts);
    QCoro::Task<> generate();
    QCoro::Task<> resolve(QString id, QString status);

    LazyListItems<Json> open_;
    LazyListItems<Json> closed_;
    RebuiltRegion* counts_;
    AppEmptyView* empty_;
    QWidget* openGroup_;
    QWidget* closedGroup_;
    RebuiltRegion* openHeader_;
    RebuiltRegion* closedHeader_;
    LazyList* openList_;
    LazyList* closedList_;
    std::optional<QString> shownFor_;
};

}  // namespace tarvo
