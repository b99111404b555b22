#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace tarvo {

// Writes the bytes to the path, replacing what was there, whole or not at all: a failed write never
// leaves a half-written file behind. False when the file could not be written.
bool writeFileWhole(const QString& path, const QByteArray& bytes);

}  // namespace tarvo
