#pragma once

#include "features/admin/data/models/complaint.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

namespace tarvo {

// The staff's complaint queue over the backend: pages of the queue, one complaint with its timeline,
// status changes and internal notes. Holds no state but the clock that times records without a
// creation time. Backend failures reach the caller unchanged; ids go into paths as one encoded segment.
class ComplaintRepository {
public:
    static constexpr int pageSize = 25;

    explicit ComplaintRepository(std::function<QDateTime()> clock = {});

    // "limit" 25, "offset", "status" comma-joined (none without statuses), "mine" 0, and "search" only
    // when given and not empty.
    QCoro::Task<ComplaintQueuePage> getComplaintQueue(int offset, std::optional<QString> search,
                                                      QStringList statuses) const;
    QCoro::Task<ComplaintDetailData> getComplaintDetail(QString id) const;
    // The action word is "start", "resolve", "close" or "reopen"; a note given (an empty one included)
    // is sent as "note". Gives the action word back.
    QCoro::Task<QString> transitionComplaint(QString id, QString action, std::optional<QString> note) const;
    // An internal note, sent as both "note" and "summary".
    QCoro::Task<void> addComplaintNote(QString id, QString note) const;

private:
    QDateTime now() const;

    std::function<QDateTime()> clock_;
};

}  // namespace tarvo
