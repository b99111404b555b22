#pragma once

#include "core/models/awb_config.h"
#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"
#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtGui/QImage>
#include <optional>

namespace tarvo {

// Money documents printed from records the screens already hold (see record_blocks.h).

// A4 pages left to right: the ledger entries as a table over as many pages as it needs.
pdf::PdfDocument createMerchantStatementDocument(const QList<Json>& entries, const std::optional<AwbConfig>& config,
                                                 const QImage& logo, const pdf::PdfFonts& fonts);
// One A4 page, right to left: the receipt of cash a courier handed over.
pdf::PdfDocument createCourierCashReceiptDocument(const Json& record, const std::optional<AwbConfig>& config,
                                                  const QImage& logo, const pdf::PdfFonts& fonts);

}  // namespace tarvo
