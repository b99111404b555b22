#pragma once

#include "framework/platform/printing_plugin.h"

namespace tarvo::host {

// Prints finished PDF bytes: the system print dialog, then each chosen page rendered with QtPdf.
class QtPdfPrinting : public PrintingPlugin {
public:
    bool isAvailable() const override { return true; }
    QCoro::Task<PrintOutcome> printPdf(QByteArray pdf, QString jobName, QWidget* parent) override;
};

}  // namespace tarvo::host
