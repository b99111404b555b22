#pragma once

#include "framework/platform/printing_plugin.h"
#include "pdf_page_printing.h"

#include <functional>
#include <memory>
#include <optional>

namespace tarvo::host {

// Prints finished PDF bytes: the system print dialog, then each chosen page rendered with QtPdf off the
// UI thread, on paper of the page's own size.
class QtPdfPrinting : public PrintingPlugin {
public:
    // What the print dialog settled on: the printer and the pages (from 0).
    struct Choice {
        std::unique_ptr<PageSink> sink;
        int first = 0;
        int last = 0;
    };
    // Asks for a printer and the pages of a document of `pageCount` pages; none when cancelled.
    using AskPrinter =
        std::function<QCoro::Task<std::optional<Choice>>(QString jobName, int pageCount, QWidget* parent)>;

    QtPdfPrinting();
    explicit QtPdfPrinting(AskPrinter askPrinter);

    bool isAvailable() const override { return true; }
    QCoro::Task<PrintOutcome> printPdf(QByteArray pdf, QString jobName, QWidget* parent) override;

private:
    AskPrinter askPrinter_;
};

}  // namespace tarvo::host
