/*
 * Writes the progress of making a PDF to the printing log as lines of name=value pairs, at debug
 * level. savedWithTrace puts such a line before and after a save.
 */
#include "core/printing/pdf_trace.h"

#include "core/printing/layout/pdf_document.h"
#include "core/printing/printing_log.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QStringList>

namespace tarvo {

QString pdfTraceLine(const QString& stage, const PdfTraceValues& values) {
    QStringList parts{u"stage="_s + stage};
    const auto add = [&](const char* name, const std::optional<qint64>& value) {
        // Only a missing value is left out; a given 0 is written, so pages 0 and bytes 1200 add
        // "pages=0 bytes=1200".
        if (value) parts << QString::fromLatin1(name) + u"="_s + QString::number(*value);
    };
    add("shipments", values.shipments);
    add("pages", values.pages);
    add("bytes", values.bytes);
    add("elapsed_ms", values.elapsedMilliseconds);
    return parts.join(u' ');
}

void tracePdf(const QString& stage, const PdfTraceValues& values) {
    // noquote stops Qt from quoting the string. While the category's debug output is off, the line
    // is not even put together.
    qCDebug(printingLog).noquote() << pdfTraceLine(stage, values);
}

QByteArray savedWithTrace(const pdf::PdfDocument& document, const QString& title) {
    QElapsedTimer clock;
    clock.start();
    tracePdf(u"document_save_started"_s, {});
    // An exception from save passes through, leaving a start record with no completed one.
    QByteArray bytes = document.save(title);
    tracePdf(u"document_save_completed"_s, {.bytes = bytes.size(), .elapsedMilliseconds = clock.elapsed()});
    return bytes;
}

}  // namespace tarvo
