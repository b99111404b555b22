#pragma once

#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// Decides which scanned or typed text ends a scan: trimmed, blanks ignored, and only the first code
// counts, so a second capture arriving while the dialog closes returns nothing further.
class BarcodeScanCompletion {
public:
    // The trimmed code when this candidate completes the scan.
    std::optional<QString> complete(const QString& candidate);
    // The first usable value of one camera capture, in the order the barcodes were reported.
    std::optional<QString> completeCapture(const QStringList& rawValues);

    bool isCompleted() const { return completed_; }

private:
    bool completed_ = false;
};

}  // namespace tarvo
