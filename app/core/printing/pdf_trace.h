#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

namespace pdf {
class PdfDocument;
}

// The values a trace record carries, each written only when given.
struct PdfTraceValues {
    std::optional<qint64> shipments;
    std::optional<qint64> pages;
    std::optional<qint64> bytes;
    std::optional<qint64> elapsedMilliseconds;
};

// "stage=<stage> shipments=.. pages=.. bytes=.. elapsed_ms=..", in that order, to the printing log.
QString pdfTraceLine(const QString& stage, const PdfTraceValues& values);
void tracePdf(const QString& stage, const PdfTraceValues& values);

// The document saved, the start and end of its save traced with its size and time.
QByteArray savedWithTrace(const pdf::PdfDocument& document, const QString& title);

}  // namespace tarvo
