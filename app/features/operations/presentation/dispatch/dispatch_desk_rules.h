#pragma once

#include "features/branches/data/models/branch_courier_item.h"
#include "features/courier_tracking/data/models/courier_profile_summary.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/state/async_value.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// How the dispatch desk decides on the ticked shipments, apart from the page that shows them.

// The rows of the page whose ids are ticked, in the page's order.
QList<Shipment> tickedRows(const QList<Shipment>& rows, const QSet<QString>& selectedIds);
// Some ticked row may not go to a courier.
bool hasUndispatchableRow(const QList<Shipment>& ticked);
// Assigning and making a runsheet need at least one ticked row, each of them dispatchable.
bool mayDispatch(const QList<Shipment>& ticked);

// The branch a runsheet of these rows belongs to: rows without a branch join the one branch of the
// others; none at all, or two branches, cannot make one.
struct RunsheetBranch {
    enum class Kind { none, several, one };
    Kind kind = Kind::none;
    qint64 hubId = 0;
};
RunsheetBranch runsheetBranchOf(const QList<Shipment>& rows);

// A courier the desk offers: the id a change sends and the name shown.
struct CourierChoice {
    QString id;
    QString name;

    friend bool operator==(const CourierChoice&, const CourierChoice&) = default;
};
// The couriers the runsheet dialog offers: the branch's operationally active couriers, else (also while
// the branch's list loads or fails) the whole directory in its order; none while both still load.
std::optional<QList<CourierChoice>> runsheetCourierChoices(const AsyncValue<QList<BranchCourierItem>>& branch,
                                                           const AsyncValue<QList<CourierProfileSummary>>& directory);

}  // namespace tarvo
