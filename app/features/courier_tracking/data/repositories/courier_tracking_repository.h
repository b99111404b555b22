#pragma once

#include "features/courier_tracking/data/repositories/courier_live_rows_watch.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <functional>
#include <memory>
#include <optional>

namespace tarvo {

class LaravelReverbClient;
struct CourierProfileSummary;

// The couriers' last reported positions and the company's courier directory. It holds no state of its
// own; one serves the process.
class CourierTrackingRepository {
public:
    // Each live watch gets a channel client of its own, with an empty registry.
    using ChannelFactory = std::function<std::shared_ptr<LaravelReverbClient>()>;

    // Channel clients over the process's REST client.
    CourierTrackingRepository();
    explicit CourierTrackingRepository(ChannelFactory channels);

    // Starts watching the company's courier rows: the given company when it is not empty, else the
    // session's (BackendCompanyId); without either the watch hands out one empty list and asks for
    // nothing. The caller stops the watch when it no longer listens.
    std::shared_ptr<CourierLiveRowsWatch> watchLiveLocationRows(std::optional<QString> companyId,
                                                                CourierLiveRowsWatch::OnRows onRows,
                                                                CourierLiveRowsWatch::OnError onError) const;

    // GET /api/v1/couriers ({"company_id"} only when one is given): the couriers in the backend's order,
    // one entry per id (a later row replaces the earlier in its place); rows without a text id are
    // skipped. A row whose phone or city is not a text fails the whole directory with TypeError.
    QCoro::Task<QList<CourierProfileSummary>> getCourierDirectory(std::optional<QString> companyId) const;

private:
    ChannelFactory channels_;
};

}  // namespace tarvo
