/*
 * Turns a runsheet job or a returns record into a title and a layout callback, and hands both to
 * showLaidOutDocument(). The callback receives the logo and fonts and builds the document from
 * data it owns.
 */
#include "features/operations/data/documents/operations_printing.h"

#include "core/printing/documents/record_blocks.h"
#include "core/printing/layout/pdf_document.h"
#include "features/operations/data/documents/return_label_document.h"

namespace tarvo::PrinterService {

QCoro::Task<> printRunsheet(QWidget* context, RunsheetPrintJob job) {
    // Design and config are taken out here, before `job` is moved into the callback below.
    const RunsheetDesign design =
        RunsheetDesign::read(job.config, job.printTemplate, job.showAddresses, job.showAmounts);
    const QString title = u"Runsheet-%1"_s.arg(job.runsheetId);
    const std::optional<AwbConfig> config = job.config;
    // Laid out once the logo is in, which is when the print time is taken.
    auto layout = [job = std::move(job), design](const QImage& logo, const pdf::PdfFonts& fonts) mutable {
        // A print time set by the caller is kept. Filling it in changes the captured job, hence
        // the `mutable` lambda.
        if (!job.printedAt.isValid()) job.printedAt = QDateTime::currentDateTime();
        return createRunsheetDocument(job, design, logo, fonts);
    };
    return showLaidOutDocument(context, config, title, std::move(layout), design.fontFamily);
}

QCoro::Task<> printReturnAWB(QWidget* context, Json record, std::optional<AwbConfig> config) {
    const QString title = u"Return-"_s + recordText(record, "return_awb");
    return showLaidOutDocument(context, config, title,
                               [record, config](const QImage& logo, const pdf::PdfFonts& fonts) {
                                   return createReturnLabelDocument(record, config, logo, fonts);
                               });
}

}  // namespace tarvo::PrinterService
