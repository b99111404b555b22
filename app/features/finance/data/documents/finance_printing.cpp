/*
 * Prints two finance records along the same path: take the fonts, wait for the logo, build the
 * document, then show it under a title. Both are coroutines that take the record data and config
 * by value, so these stay valid in the coroutine across each wait.
 */
#include "features/finance/data/documents/finance_printing.h"

#include "core/printing/documents/record_blocks.h"
#include "core/printing/layout/pdf_document.h"
#include "core/printing/print_fonts.h"
#include "core/printing/print_logo.h"
#include "features/finance/data/documents/record_documents.h"

namespace tarvo::PrinterService {

QCoro::Task<> printMerchantStatement(std::optional<AwbConfig> config, QWidget* context, QList<Json> entries) {
    const pdf::PdfFonts fonts = printFonts();
    const QImage logo = co_await loadPrintLogo(config);
    QString title = u"كشف دفتر الأستاذ"_s;
    // Hyphens replace the spaces, giving a title in one unbroken piece.
    title.replace(u' ', u'-');
    co_await showDocument(context, createMerchantStatementDocument(entries, config, logo, fonts), title);
}

QCoro::Task<> printCourierCashReceipt(QWidget* context, Json record, std::optional<AwbConfig> config) {
    const pdf::PdfFonts fonts = printFonts();
    const QImage logo = co_await loadPrintLogo(config);
    // The receipt number ends the title, so number 1042 gives "Courier-Receipt-1042".
    const QString title = u"Courier-Receipt-"_s + recordText(record, "receipt_number");
    co_await showDocument(context, createCourierCashReceiptDocument(record, config, logo, fonts), title);
}

}  // namespace tarvo::PrinterService
