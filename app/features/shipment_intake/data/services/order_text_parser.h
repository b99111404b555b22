#pragma once

#include "features/shipment/data/models/intake/parsed_order.h"

class QString;

namespace tarvo {

// Reads the fields of a new shipment from a customer's chat message, Arabic (Egyptian usage) or English:
// labelled lines ("الاسم: ...", "Phone - ..."), unlabelled ones, Egyptian mobile numbers in any common
// writing, amounts, pieces and Egyptian places. Pure: any text in, the empty text included, never fails;
// what it cannot find stays empty. Its tables and patterns are built once, on first use.
class OrderTextParser {
public:
    static ParsedOrder parse(const QString& text);
};

}  // namespace tarvo
