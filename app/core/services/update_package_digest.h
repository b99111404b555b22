#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

class QIODevice;

namespace tarvo {

// Exactly 64 hexadecimal digits once trimmed, in either case.
bool isSha256Digest(const QString& text);

// Whether a downloaded package may be started: only when the release carries a well-formed SHA-256
// digest and the package's bytes (read from the device's current position to its end) hash to it.
// `hashed` hears the bytes hashed so far after each chunk; the work is long (hundreds of megabytes), so
// it belongs off the UI thread.
bool packageMatchesSha256(QIODevice& package, const std::optional<QString>& expectedDigest,
                          const std::function<void(qint64 hashed)>& hashed = {});

// packageMatchesSha256 of the file at `path`, worked out in the pool while the calling thread goes on;
// `checked` hears the bytes hashed so far on the calling thread, at most once a percent, the last report
// before the task ends. False when the file cannot be read.
QCoro::Task<bool> packageFileMatchesSha256(QString path, std::optional<QString> expectedDigest,
                                           std::function<void(qint64 checked, qint64 total)> checked = {});

}  // namespace tarvo
