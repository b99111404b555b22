#pragma once

#include "features/sacks/data/models/sack.h"
#include "features/sacks/presentation/sack_texts.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// What the courier's sacks page picks from, apart from drawing it.

// The mode chosen, else pickup while any sack still waits for its pickup photo, else delivery.
SackHandoverMode effectiveSackMode(const std::optional<SackHandoverMode>& chosen, const QList<Sack>& sacks);
// The sacks that can be selected: those waiting for pickup, or every sack for delivery.
QList<Sack> sackCandidates(const QList<Sack>& sacks, SackHandoverMode mode);
qsizetype sacksWaitingForPickup(const QList<Sack>& sacks);

// The candidates grouped by where they are collected (pickup) or delivered, groups in the order of their
// first sack, sacks in list order.
struct CourierSackGroup {
    QString key;
    QList<Sack> sacks;

    bool operator==(const CourierSackGroup&) const = default;
};
QList<CourierSackGroup> courierSackGroups(const QList<Sack>& candidates, SackHandoverMode mode);

// A group header's state: all of its sacks selected, none, or some.
enum class SackGroupCheck { none, some, all };
SackGroupCheck sackGroupCheck(const CourierSackGroup& group, const QStringList& selected);

// The selection after a press on a group's header: the whole group off when it was all selected, else
// the whole group on (sacks selected already stay, in their place).
QStringList toggledSackGroup(const CourierSackGroup& group, QStringList selected);

// The ids of the selected candidates, in candidate order; selected ids that are no candidates drop out.
QStringList selectedCandidates(const QList<Sack>& candidates, const QStringList& selected);

// The candidates a typed or scanned code names (by code or tracking number, normalised).
QList<Sack> sacksMatching(const QList<Sack>& candidates, const QString& code);

}  // namespace tarvo
