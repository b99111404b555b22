#pragma once

#include "core/printing/layout/pdf_block.h"
#include "features/shipment/data/documents/awb_page_input.h"

namespace tarvo {

// The classic label: header, codes, optional amount banner, consignee, payment, merchant and return
// sections, attempts, signatures and footer; compact on label rolls and with the "compact" style, and
// shrunk onto its one page when too tall.
pdf::BlockPtr classicLabel(const AwbPageInput& input);

}  // namespace tarvo
