#pragma once

#include "core/utils/json.h"
#include "features/admin/data/models/demo_lead.h"
#include "features/admin/data/models/demo_lead_query.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

namespace tarvo {

// The platform owner's demo requests over the backend. Holds no state but its clock. Backend failures
// reach the caller unchanged; ids go into paths as one encoded segment. Times travel as UTC ISO 8601
// text ending in "Z", so the backend reads the same moment whatever its own zone.
class DemoLeadRepository {
public:
    explicit DemoLeadRepository(std::function<QDateTime()> clock = {});

    // The objects of the answer's "data" list in order (others skipped); "search", "status" and
    // "governorate" trimmed and only when not empty, "from" and "to" each the start of its local day.
    // A "data" that is no list throws FormatError.
    QCoro::Task<QList<Json>> listLeads(DemoLeadQuery query) const;
    QCoro::Task<void> updateStatus(QString id, QString status) const;
    // The trimmed note, which the backend adds to the lead's notes; a blank one sends nothing.
    QCoro::Task<void> addInternalNote(QString id, QString note, std::optional<QString> currentNotes) const;
    QCoro::Task<void> setFollowUp(QString id, QDateTime at) const;
    // Now, by the repository's clock.
    QCoro::Task<void> markLastContacted(QString id) const;
    QCoro::Task<void> deleteLead(QString id) const;

    // Every lead of a list answer; one unreadable lead throws, failing the list.
    static QList<DemoLead> readLeads(const QList<Json>& rows, const QDateTime& now);
    QDateTime now() const;

private:
    QCoro::Task<void> patch(QString id, Json body) const;

    std::function<QDateTime()> clock_;
};

}  // namespace tarvo
