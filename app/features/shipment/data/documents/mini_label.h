#pragma once

#include "core/printing/layout/pdf_block.h"
#include "features/shipment/data/documents/awb_page_input.h"

namespace tarvo {

// The 2 x 1 inch label: logo, barcode with its digits, the number, and city with the amount (or "COD
// Hidden"), centred.
pdf::BlockPtr miniLabel(const AwbPageInput& input);

}  // namespace tarvo
