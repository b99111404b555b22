#pragma once

#include "features/shipment/data/models/shipment.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// What the intake pick list shows and holds ticked: the shipments read, those the search matches (the
// first 200 of them shown) and the ticked ones by id in ticking order. A search matches when the
// trimmed, lower-cased text occurs in the lower-cased AWB, customer name, phone, city, area, address,
// merchant display name or external reference.
class IntakePickSelection {
public:
    static constexpr int maxShown = 200;

    // A new read. With `keepTicks` the ticks of shipments still in it stay (in their order), else none.
    void setShipments(QList<Shipment> shipments, bool keepTicks);
    void setSearch(const QString& text);

    const QList<Shipment>& shipments() const { return shipments_; }
    bool isSearching() const { return !query_.isEmpty(); }
    // Positions in shipments() of the rows shown, in the read's order.
    const QList<int>& shown() const { return shown_; }
    int matchedCount() const { return matched_; }

    bool isTicked(const QString& id) const { return tickedIds_.contains(id); }
    void setTicked(const QString& id, bool ticked);
    int tickedCount() const { return int(tickOrder_.size()); }
    // The ticked shipments in ticking order.
    QList<Shipment> tickedShipments() const;
    void clearTicks();

    // True when at least one row is shown and every shown row is ticked.
    bool allShownTicked() const;
    // Ticks or unticks every shown row; rows not shown keep their ticks.
    void setAllShownTicked(bool ticked);

private:
    void refilter();

    QList<Shipment> shipments_;
    QStringList haystacks_;  // each shipment's eight fields, lower-cased, joined by a separator no query holds
    QString query_;
    QList<int> shown_;
    int matched_ = 0;
    QStringList tickOrder_;
    QSet<QString> tickedIds_;
};

// The receiving branch: the chosen one while it is among the active branches, else the only active
// branch, else none.
std::optional<qint64> intakeBranch(const QList<qint64>& activeBranchIds, std::optional<qint64> chosen);
// Two or more active branches and none of them chosen.
bool intakeNeedsBranchChoice(const QList<qint64>& activeBranchIds, std::optional<qint64> chosen);

}  // namespace tarvo
