/*
 * Bytes go to a temporary file that replaces the target only when commit succeeds.
 */
#include "core/printing/file_writing.h"

#include <QtCore/QSaveFile>

namespace tarvo {

bool writeFileWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace tarvo
