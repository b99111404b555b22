#include "features/operations/data/documents/operations_printing.h"

#include "core/printing/documents/record_blocks.h"
#include "core/printing/layout/pdf_document.h"
#include "core/printing/print_fonts.h"
#include "core/printing/print_logo.h"
#include "features/operations/data/documents/return_label_document.h"

namespace tarvo::PrinterService {

QCoro::Task<> printRunsheet(QWidget* context, RunsheetPrintJob job) {
    const RunsheetDesign design =
        RunsheetDesign::read(job.config, job.printTemplate, job.showAddresses, job.showAmounts);
    const pdf::PdfFonts fonts = printFonts(design.fontFamily);
    const QImage logo = co_await loadPrintLogo(job.config);
    if (!job.printedAt.isValid()) job.printedAt = QDateTime::currentDateTime();
    const QString title = u"Runsheet-%1"_s.arg(job.runsheetId);
    co_await showDocument(context, createRunsheetDocument(job, design, logo, fonts), title);
}

QCoro::Task<> printReturnAWB(QWidget* context, Json record, std::optional<AwbConfig> config) {
    const pdf::PdfFonts fonts = printFonts();
    const QImage logo = co_await loadPrintLogo(config);
    const QString title = u"Return-"_s + recordText(record, "return_awb");
    co_await showDocument(context, createReturnLabelDocument(record, config, logo, fonts), title);
}

}  // namespace tarvo::PrinterService
