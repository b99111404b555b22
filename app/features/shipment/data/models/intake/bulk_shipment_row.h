#pragma once

#include "core/utils/json.h"

class QString;

namespace tarvo {

// A spreadsheet row as the bulk creation sends it: only the 38 columns a new shipment may carry, each
// present and not blank (texts keep their spaces), "notes" as the admin notes when none are given,
// numbers, integers and yes/no columns read tolerantly (localized digits; a column that does not read
// is dropped, never sent as text), the trimmed tracking number (none when blank), the merchant and
// the row's "_items" as clean items.
Json bulkShipmentRow(const Json& row, const QString& merchantId);

}  // namespace tarvo
