#pragma once

#include "core/models/awb_config.h"
#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"
#include "features/operations/data/documents/runsheet_design.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtGui/QImage>

namespace tarvo {

struct Shipment;

// What a runsheet is printed from; times print as given (no zone is converted here).
struct RunsheetPrintJob {
    qint64 runsheetId = 0;
    QList<Shipment> shipments;
    std::optional<AwbConfig> config;
    std::optional<QString> courierName;
    QDateTime createdAt;
    std::optional<QDateTime> dispatchedAt;
    bool showAddresses = false;
    bool showAmounts = true;
    RunsheetPrintTemplate printTemplate = RunsheetPrintTemplate::visual;
    std::optional<QString> createdByName;
    QDateTime printedAt;  // "now" of the print date and time
};

// The column keys of a runsheet table, with their label, value and width.
QString runsheetColumnLabel(const QString& key);
QString runsheetColumnValue(const QString& key, const Shipment& shipment, int rowNumber);
qreal runsheetColumnWidth(const QString& key);

// The runsheet over as many A4 pages as its table needs, laid out right to left from the design.
pdf::PdfDocument createRunsheetDocument(const RunsheetPrintJob& job, const RunsheetDesign& design, const QImage& logo,
                                        const pdf::PdfFonts& fonts);

}  // namespace tarvo
