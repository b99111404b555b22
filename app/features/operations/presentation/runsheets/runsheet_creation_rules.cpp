/*
 * Decides which branch a new runsheet can take without asking, keeps the shipments picked for it,
 * and builds and searches the list shown to the user. RunsheetPick holds the same shipments twice,
 * as a list for order and as a set of ids for quick membership tests, and its changes keep both in
 * step. The free functions keep no state and work on what they are given.
 */
#include "features/operations/presentation/runsheets/runsheet_creation_rules.h"

#include "features/branches/data/models/branch_access_decision.h"

#include <QtCore/QSet>
#include <algorithm>

namespace tarvo {

namespace {

qsizetype activeEntries(const QList<BranchDirectoryEntry>& directory) {
    return std::count_if(directory.cbegin(), directory.cend(), [](const BranchDirectoryEntry& e) { return e.isActive; });
}

}  // namespace

// For a company-wide user, three entries with one active give true. For anyone else inactive
// entries count too, so the same three give false, while an empty directory gives true.
bool isSingleBranchCreation(const QList<BranchDirectoryEntry>& directory, bool companyWide) {
    return companyWide ? activeEntries(directory) == 1 : directory.size() < 2;
}

std::optional<qint64> automaticCreationBranch(const QList<BranchDirectoryEntry>& directory, bool companyWide) {
    if (!isSingleBranchCreation(directory, companyWide)) return std::nullopt;
    if (companyWide) {
        for (const BranchDirectoryEntry& entry : directory)
            if (entry.isActive) return entry.hub.id;
        return std::nullopt;
    }
    // An empty directory passes the single-branch test above, so it is caught here before first()
    // is called.
    if (directory.isEmpty()) return std::nullopt;
    return directory.first().hub.id;
}

QStringList RunsheetPick::ids() const {
    QStringList ids;
    for (const Shipment& shipment : shipments_) ids << shipment.id;
    return ids;
}

double RunsheetPick::totalToCollect() const {
    double total = 0.0;
    for (const Shipment& shipment : shipments_) total += shipment.amountToCollect;
    return total;
}

// The id test keeps a shipment from entering twice, which would also double its amount in the
// total.
void RunsheetPick::add(const Shipment& shipment) {
    if (contains(shipment.id)) return;
    shipments_ << shipment;
    ids_.insert(shipment.id);
}

void RunsheetPick::remove(const QString& id) {
    // QSet::remove reports whether the id was there, so an unpicked id skips the walk through the
    // list.
    if (!ids_.remove(id)) return;
    shipments_.removeIf([&](const Shipment& s) { return s.id == id; });
}

void RunsheetPick::toggle(const Shipment& shipment, bool picked) {
    picked ? add(shipment) : remove(shipment.id);
}

void RunsheetPick::setAllShown(const QList<Shipment>& shown, bool picked) {
    for (const Shipment& shipment : shown) toggle(shipment, picked);
}

void RunsheetPick::clear() {
    shipments_.clear();
    ids_.clear();
}

bool RunsheetPick::allPicked(const QList<Shipment>& shown) const {
    return !shown.isEmpty() &&
           std::all_of(shown.cbegin(), shown.cend(), [this](const Shipment& s) { return contains(s.id); });
}

// With C then A picked and B, C ready, the result is A, B, C: C keeps its place among the ready
// ones and is not listed twice.
QList<Shipment> runsheetPickList(const RunsheetPick& pick, const QList<Shipment>& ready) {
    QSet<QString> readyIds;
    for (const Shipment& shipment : ready) readyIds.insert(shipment.id);
    QList<Shipment> list;
    for (const Shipment& shipment : pick.shipments())
        if (!readyIds.contains(shipment.id)) list << shipment;
    list << ready;
    return list;
}

// Both sides are lower-cased and a match may sit anywhere in a field, so " AB1 " finds "xab12".
QList<Shipment> runsheetPickSearch(const QList<Shipment>& list, const QString& search) {
    const QString query = search.trimmed().toLower();
    if (query.isEmpty()) return list;
    QList<Shipment> found;
    for (const Shipment& shipment : list) {
        const QString fields[] = {shipment.trackingNumber,
                                  shipment.customerName,
                                  shipment.customerPhone,
                                  shipment.customerCity,
                                  shipment.customerArea.value_or(QString()),
                                  shipment.customerAddress,
                                  shipment.merchantDisplayName(),
                                  shipment.externalReference.value_or(QString())};
        if (std::any_of(std::begin(fields), std::end(fields),
                        [&](const QString& field) { return field.toLower().contains(query); }))
            found << shipment;
    }
    return found;
}

}  // namespace tarvo
