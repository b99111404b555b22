#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct Shipment;

// The texts of the runsheet screens that carry values. Unless a line says otherwise they are Arabic in
// both interface languages.

// A pick tile's first line: "{customer} · {city}", then " · {area}" when the trimmed area is not empty.
QString pickTileTitle(const Shipment& shipment);
// A pick tile's merchant: the merchant's display name, then " · {note}" when a note is given.
QString pickTileMerchantLine(const Shipment& shipment, const std::optional<QString>& note);

}  // namespace tarvo
