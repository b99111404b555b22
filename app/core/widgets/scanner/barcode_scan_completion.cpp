/*
 * Trims scan candidates and lets the first non-blank one through; completed_ then turns later ones
 * away. completeCapture() hands complete() at most one value per capture.
 */
#include "core/widgets/scanner/barcode_scan_completion.h"

namespace tarvo {

std::optional<QString> BarcodeScanCompletion::complete(const QString& candidate) {
    const QString code = candidate.trimmed();
    if (code.isEmpty() || completed_) return std::nullopt;
    completed_ = true;
    return code;
}

std::optional<QString> BarcodeScanCompletion::completeCapture(const QStringList& rawValues) {
    for (const QString& raw : rawValues)
        if (!raw.trimmed().isEmpty()) return complete(raw);
    return std::nullopt;
}

}  // namespace tarvo
