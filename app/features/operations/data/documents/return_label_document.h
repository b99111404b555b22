#pragma once

#include "core/models/awb_config.h"
#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"
#include "core/utils/json.h"

#include <QtGui/QImage>
#include <optional>

namespace tarvo {

// One A4 page, right to left: the return waybill of a returns record, with its barcode, parties, details
// and signatures, printed from the record as the backend sent it (see record_blocks.h).
pdf::PdfDocument createReturnLabelDocument(const Json& record, const std::optional<AwbConfig>& config,
                                           const QImage& logo, const pdf::PdfFonts& fonts);

}  // namespace tarvo
