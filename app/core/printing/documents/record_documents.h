#pragma once

#include "core/models/awb_config.h"
#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"
#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtGui/QImage>
#include <optional>

namespace tarvo {

struct AwbConfig;

// Documents printed from records the screens already hold, values printed as the backend sent them
// ("-" for a missing one, 0 for a missing amount); the configuration gives only the company name.

// One A4 page, right to left: the return waybill with its barcode, parties, details and signatures.
pdf::PdfDocument createReturnLabelDocument(const Json& record, const std::optional<AwbConfig>& config,
                                           const QImage& logo, const pdf::PdfFonts& fonts);
// A4 pages left to right: the ledger entries as a table over as many pages as it needs.
pdf::PdfDocument createMerchantStatementDocument(const QList<Json>& entries, const std::optional<AwbConfig>& config,
                                                 const QImage& logo, const pdf::PdfFonts& fonts);
// One A4 page, right to left: the receipt of cash a courier handed over.
pdf::PdfDocument createCourierCashReceiptDocument(const Json& record, const std::optional<AwbConfig>& config,
                                                  const QImage& logo, const pdf::PdfFonts& fonts);

// "-" for a missing or null value, else its plain text.
QString recordText(const Json& object, const char* key, const QString& missing = u"-"_s);

}  // namespace tarvo
