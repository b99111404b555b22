#pragma once

#include <optional>

class QIODevice;
class QString;

namespace tarvo {

// Exactly 64 hexadecimal digits once trimmed, in either case.
bool isSha256Digest(const QString& text);

// Whether a downloaded package may be started: only when the release carries a well-formed SHA-256
// digest and the package's bytes (read from the device's current position to its end) hash to it.
bool packageMatchesSha256(QIODevice& package, const std::optional<QString>& expectedDigest);

}  // namespace tarvo
