#pragma once

#include "features/shipment/data/models/intake/parsed_order.h"
#include "features/shipment/data/models/zone.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// How an order pasted into the create form fills it.

// The delivery zone the order names, among the active zones only: the single one whose name is the
// order's area, else the single one whose name resolves to the order's governorate; none when two or
// more match, or none.
std::optional<Zone> pastedOrderZone(const ParsedOrder& order, const QList<Zone>& zones);
// The amount as the COD field takes it: a whole amount without decimals, any other with two.
QString pastedAmountText(double amount);
// The lines the order adds after the courier note, in the interface language: its notes, its second
// phone and its number of pieces, those it has.
QStringList pastedNoteLines(const ParsedOrder& order);

}  // namespace tarvo
