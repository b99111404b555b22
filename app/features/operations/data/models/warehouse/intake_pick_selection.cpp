/*
 * Keeps a searchable, tickable pick list over one read of shipments, and settles which branch
 * receives them. A new read rebuilds one search text per shipment at the same index, prunes or
 * drops the ticks, then filters again; a changed search only filters again. Ticks are held twice,
 * as a list for their order and as a set for quick lookup, and the two must change together.
 */
#include "features/operations/data/models/warehouse/intake_pick_selection.h"

namespace tarvo {

namespace {

// Keeps a query from matching across a field border: fields "ab" and "cd" do not answer to "bc".
constexpr QChar fieldSeparator = u'\u0001';

QString intakeHaystack(const Shipment& shipment) {
    const QStringList fields{shipment.trackingNumber,
                             shipment.customerName,
                             shipment.customerPhone,
                             shipment.customerCity,
                             shipment.customerArea.value_or(QString()),
                             shipment.customerAddress,
                             shipment.merchantDisplayName(),
                             shipment.externalReference.value_or(QString())};
    return fields.join(fieldSeparator).toLower();
}

}  // namespace

void IntakePickSelection::setShipments(QList<Shipment> shipments, bool keepTicks) {
    shipments_ = std::move(shipments);
    haystacks_.clear();
    haystacks_.reserve(shipments_.size());
    QSet<QString> present;
    for (const Shipment& shipment : shipments_) {
        haystacks_ << intakeHaystack(shipment);
        present.insert(shipment.id);
    }
    if (!keepTicks) {
        clearTicks();
    } else {
        // The ordered list is pruned first and the set rebuilt from it: ticks A, B, C and a read
        // holding only C and A leave A, C.
        tickOrder_.removeIf([&](const QString& id) { return !present.contains(id); });
        tickedIds_ = QSet<QString>(tickOrder_.cbegin(), tickOrder_.cend());
    }
    refilter();
}

void IntakePickSelection::setSearch(const QString& text) {
    const QString query = text.trimmed().toLower();
    // Compared after trimming and lower-casing, so an added outer space or a change of case
    // filters nothing again.
    if (query == query_) return;
    query_ = query;
    refilter();
}

void IntakePickSelection::refilter() {
    shown_.clear();
    matched_ = 0;
    for (int row = 0; row < haystacks_.size(); ++row) {
        if (!query_.isEmpty() && !haystacks_[row].contains(query_)) continue;
        // Counting goes on past the cap: 250 matches give a count of 250 and 200 rows shown.
        if (++matched_ <= maxShown) shown_ << row;
    }
}

void IntakePickSelection::setTicked(const QString& id, bool ticked) {
    // Stops a repeated tick from entering the id twice in the order list, where removeOne would
    // later take out only one.
    if (ticked == tickedIds_.contains(id)) return;
    if (ticked) {
        tickedIds_.insert(id);
        tickOrder_ << id;
    } else {
        tickedIds_.remove(id);
        tickOrder_.removeOne(id);
    }
}

QList<Shipment> IntakePickSelection::tickedShipments() const {
    QList<Shipment> ticked;
    // The ticks drive the outer loop, which gives the result their order rather than the read's.
    for (const QString& id : tickOrder_)
        for (const Shipment& shipment : shipments_)
            if (shipment.id == id) {
                ticked << shipment;
                break;
            }
    return ticked;
}

void IntakePickSelection::clearTicks() {
    tickOrder_.clear();
    tickedIds_.clear();
}

bool IntakePickSelection::allShownTicked() const {
    // Without this test an empty list would count as fully ticked.
    if (shown_.isEmpty()) return false;
    for (int row : shown_)
        if (!tickedIds_.contains(shipments_[row].id)) return false;
    return true;
}

void IntakePickSelection::setAllShownTicked(bool ticked) {
    for (int row : shown_) setTicked(shipments_[row].id, ticked);
}

std::optional<qint64> intakeBranch(const QList<qint64>& activeBranchIds, std::optional<qint64> chosen) {
    // A choice that is no longer active is passed over: active {4} with 7 chosen gives 4, active
    // {4, 9} with 7 chosen gives none.
    if (chosen && activeBranchIds.contains(*chosen)) return chosen;
    if (activeBranchIds.size() == 1) return activeBranchIds.first();
    return std::nullopt;
}

bool intakeNeedsBranchChoice(const QList<qint64>& activeBranchIds, std::optional<qint64> chosen) {
    return activeBranchIds.size() >= 2 && !intakeBranch(activeBranchIds, chosen);
}

}  // namespace tarvo
