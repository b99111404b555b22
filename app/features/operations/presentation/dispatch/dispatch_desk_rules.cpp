/*
 * Works out what the ticked shipments allow and which couriers a runsheet may go to, from its
 * arguments alone. tickedRows cuts the page down to the ticked rows, and mayDispatch and
 * runsheetBranchOf can then judge such a list.
 */
#include "features/operations/presentation/dispatch/dispatch_desk_rules.h"

#include "features/operations/presentation/providers/dispatch_pool_controller.h"

namespace tarvo {

QList<Shipment> tickedRows(const QList<Shipment>& rows, const QSet<QString>& selectedIds) {
    QList<Shipment> ticked;
    for (const Shipment& row : rows)
        if (selectedIds.contains(row.id)) ticked << row;
    return ticked;
}

bool hasUndispatchableRow(const QList<Shipment>& ticked) {
    for (const Shipment& row : ticked)
        if (!isDispatchableSource(row.status)) return true;
    return false;
}

bool mayDispatch(const QList<Shipment>& ticked) { return !ticked.isEmpty() && !hasUndispatchableRow(ticked); }

RunsheetBranch runsheetBranchOf(const QList<Shipment>& rows) {
    std::optional<qint64> hub;
    for (const Shipment& row : rows) {
        if (!row.currentHubId) continue;
        // Hubs 4, none, 4 give branch 4; hubs 4, none, 7 stop here, as two different branches
        // cannot share a runsheet.
        if (hub && *hub != *row.currentHubId) return {RunsheetBranch::Kind::several, 0};
        hub = row.currentHubId;
    }
    if (!hub) return {};
    return {RunsheetBranch::Kind::one, *hub};
}

std::optional<QList<CourierChoice>> runsheetCourierChoices(const AsyncValue<QList<BranchCourierItem>>& branch,
                                                           const AsyncValue<QList<CourierProfileSummary>>& directory) {
    QList<CourierChoice> choices;
    if (branch.hasValue() && !branch.hasError())
        for (const BranchCourierItem& courier : branch.value())
            if (courier.isOperationalActive()) choices << CourierChoice{courier.profileId, courier.fullName};
    if (!choices.isEmpty()) return choices;
    const bool directoryLoaded = directory.hasValue() && !directory.hasError();
    // Waits only while both lists load. Once the branch has answered without an active courier,
    // the result is the directory's couriers, or an empty list until they are in.
    if (!directoryLoaded && branch.isLoading() && directory.isLoading()) return std::nullopt;
    if (directoryLoaded)
        for (const CourierProfileSummary& courier : directory.value()) choices << CourierChoice{courier.id, courier.fullName};
    return choices;
}

}  // namespace tarvo
