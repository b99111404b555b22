/*
 * Prints four kinds of business record by the same path: choose the fonts, await the logo, lay the
 * document out and await showDocument with a title made from the record. Layout happens in the
 * coroutine itself; only the later counting and saving go through runOffThread. Each operation
 * completes when showDocument does.
 */
#include "core/services/printer_service/printer_service.h"

#include "core/printing/documents/record_documents.h"
#include "core/printing/layout/pdf_document.h"
#include "core/printing/print_fonts.h"
#include "core/printing/print_logo.h"

namespace tarvo {

QCoro::Task<> PrinterService::printRunsheet(QWidget* context, RunsheetPrintJob job) {
    // Read first because the design names the font family, unlike the other documents here, which
    // use the default fonts.
    const RunsheetDesign design =
        RunsheetDesign::read(job.config, job.printTemplate, job.showAddresses, job.showAmounts);
    const pdf::PdfFonts fonts = printFonts(design.fontFamily);
    const QImage logo = co_await loadPrintLogo(job.config);
    // An invalid time means the caller set none; it is filled in before the layout reads the job.
    if (!job.printedAt.isValid()) job.printedAt = QDateTime::currentDateTime();
    const QString title = u"Runsheet-%1"_s.arg(job.runsheetId);
    co_await showDocument(context, createRunsheetDocument(job, design, logo, fonts), title);
}

QCoro::Task<> PrinterService::printReturnAWB(QWidget* context, Json record, std::optional<AwbConfig> config) {
    const pdf::PdfFonts fonts = printFonts();
    const QImage logo = co_await loadPrintLogo(config);
    const QString title = u"Return-"_s + recordText(record, "return_awb");
    co_await showDocument(context, createReturnLabelDocument(record, config, logo, fonts), title);
}

QCoro::Task<> PrinterService::printMerchantStatement(std::optional<AwbConfig> config, QWidget* context,
                                                     QList<Json> entries) {
    const pdf::PdfFonts fonts = printFonts();
    const QImage logo = co_await loadPrintLogo(config);
    QString title = u"كشف دفتر الأستاذ"_s;
    // Joins the three words with two hyphens, so the title holds no spaces, like the other titles
    // here.
    title.replace(u' ', u'-');
    co_await showDocument(context, createMerchantStatementDocument(entries, config, logo, fonts), title);
}

QCoro::Task<> PrinterService::printCourierCashReceipt(QWidget* context, Json record, std::optional<AwbConfig> config) {
    const pdf::PdfFonts fonts = printFonts();
    const QImage logo = co_await loadPrintLogo(config);
    const QString title = u"Courier-Receipt-"_s + recordText(record, "receipt_number");
    co_await showDocument(context, createCourierCashReceiptDocument(record, config, logo, fonts), title);
}

}  // namespace tarvo
