#pragma once

#include "core/utils/json.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <exception>
#include <functional>
#include <memory>

namespace tarvo {

class LaravelReverbClient;

// One live watch of a company's courier rows: the REST snapshot, then the events of the company's
// courier-tracking channel (which this build registers but never connects, so none arrive). It keeps
// one row per courier (the later replaces the earlier; rows without a "courier_id" are dropped) and
// hands out every change as the whole list, sorted by the text of "last_seen_at", newest first.
// Failures go to onError and the watch carries on; once stopped it hands out nothing more.
class CourierLiveRowsWatch : public std::enable_shared_from_this<CourierLiveRowsWatch> {
public:
    using OnRows = std::function<void(QList<Json>)>;
    using OnError = std::function<void(std::exception_ptr)>;

    // Without a company (an empty id) the watch hands out one empty list and asks for nothing.
    CourierLiveRowsWatch(QString companyId, std::shared_ptr<LaravelReverbClient> channel, OnRows onRows,
                         OnError onError);

    // GET /api/v1/couriers/locations {"company_id"}, then the channel's subscription.
    QCoro::Task<void> start();
    // Unsubscribes the channel (a failure is ignored) and disposes of its client.
    void stop();
    // A channel event: stored with its "updated_at" (or its "last_seen_at" without one) as the row's
    // "updated_at"; ignored without a "courier_id".
    void applyEvent(const Json& event);

    bool stopped() const { return stopped_; }
    const QString& companyId() const { return companyId_; }
    // Null without a company.
    const LaravelReverbClient* channel() const { return channel_.get(); }

private:
    void store(const QString& courierId, Json row);
    void emitRows();

    QString companyId_;
    std::shared_ptr<LaravelReverbClient> channel_;
    OnRows onRows_;
    OnError onError_;
    QList<QString> order_;  // courier ids in the order first seen
    QHash<QString, Json> rows_;
    bool stopped_ = false;
};

}  // namespace tarvo
