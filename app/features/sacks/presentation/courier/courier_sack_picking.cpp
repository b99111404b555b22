/*
 * Holds the selection rules of the courier's page as functions of their arguments alone. The mode
 * decides which sacks are candidates, the candidates are grouped for the list, and a selection is
 * a plain list of sack ids that is checked against a group or against the candidates.
 */
#include "features/sacks/presentation/courier/courier_sack_picking.h"

#include <QtCore/QSet>
#include <algorithm>

namespace tarvo {

qsizetype sacksWaitingForPickup(const QList<Sack>& sacks) {
    return std::count_if(sacks.begin(), sacks.end(), [](const Sack& sack) { return !sack.pickedUpAt; });
}

SackHandoverMode effectiveSackMode(const std::optional<SackHandoverMode>& chosen, const QList<Sack>& sacks) {
    if (chosen) return *chosen;
    // An empty list has nothing waiting, so without a choice it gives delivery.
    return sacksWaitingForPickup(sacks) > 0 ? SackHandoverMode::pickup : SackHandoverMode::delivery;
}

QList<Sack> sackCandidates(const QList<Sack>& sacks, SackHandoverMode mode) {
    if (mode == SackHandoverMode::delivery) return sacks;
    QList<Sack> waiting;
    for (const Sack& sack : sacks)
        if (!sack.pickedUpAt) waiting.append(sack);
    return waiting;
}

// Each sack joins the group that has its key, else opens one at the end: keys A, B, A give A with
// two sacks, then B with one. No key occurs twice.
QList<CourierSackGroup> courierSackGroups(const QList<Sack>& candidates, SackHandoverMode mode) {
    QList<CourierSackGroup> groups;
    for (const Sack& sack : candidates) {
        const QString key = courierSackGroupKey(sack, mode);
        auto found = std::find_if(groups.begin(), groups.end(), [&](const CourierSackGroup& g) { return g.key == key; });
        if (found == groups.end())
            groups.append({key, {sack}});
        else
            found->sacks.append(sack);
    }
    return groups;
}

SackGroupCheck sackGroupCheck(const CourierSackGroup& group, const QStringList& selected) {
    qsizetype chosen = 0;
    for (const Sack& sack : group.sacks)
        if (selected.contains(sack.id)) ++chosen;
    // Tested before the size comparison, so a group without sacks reads as none and not as all.
    if (chosen == 0) return SackGroupCheck::none;
    return chosen == group.sacks.size() ? SackGroupCheck::all : SackGroupCheck::some;
}

QStringList toggledSackGroup(const CourierSackGroup& group, QStringList selected) {
    if (sackGroupCheck(group, selected) == SackGroupCheck::all) {
        for (const Sack& sack : group.sacks) selected.removeAll(sack.id);
        return selected;
    }
    // A partly selected group is completed, not cleared: sacks 1, 2, 3 with the selection 3, 9
    // give 3, 9, 1, 2. A second press leaves 9.
    for (const Sack& sack : group.sacks)
        if (!selected.contains(sack.id)) selected.append(sack.id);
    return selected;
}

QStringList selectedCandidates(const QList<Sack>& candidates, const QStringList& selected) {
    const QSet<QString> chosen(selected.begin(), selected.end());
    QStringList ids;
    // Walking the candidates, not the selection, sets the order; an id that two candidates share
    // is listed once.
    for (const Sack& sack : candidates)
        if (chosen.contains(sack.id) && !ids.contains(sack.id)) ids.append(sack.id);
    return ids;
}

QList<Sack> sacksMatching(const QList<Sack>& candidates, const QString& code) {
    QList<Sack> found;
    for (const Sack& sack : candidates)
        if (sack.matches(code)) found.append(sack);
    return found;
}

}  // namespace tarvo
