#pragma once

#include "core/printing/layout/pdf_block.h"
#include "features/shipment/data/documents/awb_page_input.h"

#include <optional>

namespace tarvo {

// The landscape label of square paper and of the 3-up and 6-up sheets: header, codes beside (or, compact,
// above) the consignee details, the amount box and three places to sign. Only the phone, city, address,
// merchant, barcode, QR and amount switches apply to it.
pdf::BlockPtr labelStrip(const AwbPageInput& input, const std::optional<QString>& copyLine, bool compact);

}  // namespace tarvo
