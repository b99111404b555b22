#pragma once

#include "features/shipment/data/models/shipment.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct BranchDirectoryEntry;

// How runsheet creation picks its branch and lists its shipments, apart from the page that shows them.

// The page has one branch to offer: for a company-wide user exactly one active entry, for anyone else
// fewer than two entries.
bool isSingleBranchCreation(const QList<BranchDirectoryEntry>& directory, bool companyWide);
// The branch chosen without asking on a single-branch page: the one active entry's hub for a
// company-wide user, the only entry's for anyone else; none when there is nothing to choose.
std::optional<qint64> automaticCreationBranch(const QList<BranchDirectoryEntry>& directory, bool companyWide);

// The picked shipments in the order they were picked, each at most once.
class RunsheetPick {
public:
    const QList<Shipment>& shipments() const { return shipments_; }
    bool contains(const QString& id) const { return ids_.contains(id); }
    qsizetype size() const { return shipments_.size(); }
    bool isEmpty() const { return shipments_.isEmpty(); }
    QStringList ids() const;
    // The sum of the picked shipments' cash to collect, from 0.
    double totalToCollect() const;

    // Adds at the end when not picked yet.
    void add(const Shipment& shipment);
    void remove(const QString& id);
    void toggle(const Shipment& shipment, bool picked);
    // Ticking "select all" adds every shown shipment not picked yet, in the shown order; clearing it
    // takes every shown one off. Shipments the search hides keep their state.
    void setAllShown(const QList<Shipment>& shown, bool picked);
    // Whether every shown shipment is picked (none shown: false).
    bool allPicked(const QList<Shipment>& shown) const;
    void clear();

private:
    QList<Shipment> shipments_;
    QSet<QString> ids_;
};

// The list part: the picked shipments that are not in the ready list, in pick order, then the ready
// ones as they came.
QList<Shipment> runsheetPickList(const RunsheetPick& pick, const QList<Shipment>& ready);
// The shipments of the list that the search (trimmed, any letter case) finds in the tracking number,
// the customer's name, phone, city, area or address, the merchant's display name or the external
// reference; the whole list for an empty search.
QList<Shipment> runsheetPickSearch(const QList<Shipment>& list, const QString& search);

}  // namespace tarvo
