/*
 * Connects two finance documents to the shared printing flow. Each function picks a title and
 * passes a builder that lays out the document once it is given the logo and fonts.
 */
#include "features/money/data/documents/finance_printing.h"

#include "core/printing/documents/record_blocks.h"
#include "core/printing/layout/pdf_document.h"
#include "features/money/data/documents/record_documents.h"

namespace tarvo::PrinterService {

QCoro::Task<> printMerchantStatement(std::optional<AwbConfig> config, QWidget* context, QList<Json> entries) {
    QString title = u"كشف دفتر الأستاذ"_s;
    // Spaces become hyphens, so the title is one unbroken word like the receipt's.
    title.replace(u' ', u'-');
    return showLaidOutDocument(context, config, title,
                               [entries, config](const QImage& logo, const pdf::PdfFonts& fonts) {
                                   return createMerchantStatementDocument(entries, config, logo, fonts);
                               });
}

QCoro::Task<> printCourierCashReceipt(QWidget* context, Json record, std::optional<AwbConfig> config) {
    const QString title = u"Courier-Receipt-"_s + recordText(record, "receipt_number");
    // The builder captures copies because it may run after this function has returned and its
    // parameters are gone.
    return showLaidOutDocument(context, config, title,
                               [record, config](const QImage& logo, const pdf::PdfFonts& fonts) {
                                   return createCourierCashReceiptDocument(record, config, logo, fonts);
                               });
}

}  // namespace tarvo::PrinterService
