#pragma once

#include "core/printing/layout/pdf_block.h"
#include "features/shipment/data/documents/awb_page_input.h"

namespace tarvo {

// The hand-placed elements of the configuration's layout, scaled from their canvas onto `printable`
// (the page inside its margins) by one factor. Entries that are not objects and unknown kinds are
// skipped; a number or flag of the wrong kind throws TypeError. No display switch applies.
pdf::BlockPtr customVisualPage(const AwbPageInput& input, QSizeF printable);

}  // namespace tarvo
