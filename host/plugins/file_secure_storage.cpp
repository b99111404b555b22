/*
 * Stores each value as UTF-8 text in a file named after its key. The coroutines never suspend: the
 * disk work is done within the call.
 */
#include "file_secure_storage.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>

namespace tarvo::host {

QString FileSecureStorage::fileFor(const QString& folder, const QString& key) {
    // Hex digits leave no separators in the name: the key "a/b" becomes "612f62".
    return QDir(folder).filePath(QString::fromLatin1(key.toUtf8().toHex()));  // any key is a safe name
}

QCoro::Task<std::optional<QString>> FileSecureStorage::read(QString key) {
    QFile file(fileFor(folder_, key));
    if (!file.open(QIODevice::ReadOnly)) co_return std::nullopt;
    co_return QString::fromUtf8(file.readAll());
}

QCoro::Task<void> FileSecureStorage::write(QString key, QString value) {
    QSaveFile file(fileFor(folder_, key));
    // The order matters: the folder must exist before the file can be opened in it.
    if (!QDir().mkpath(folder_) || !file.open(QIODevice::WriteOnly) || file.write(value.toUtf8()) < 0 ||
        !file.commit())
        throw PlatformError("secure storage write failed");
    co_return;
}

QCoro::Task<void> FileSecureStorage::remove(QString key) {
    QFile file(fileFor(folder_, key));
    // Removing a key that was never stored counts as success.
    if (file.exists() && !file.remove()) throw PlatformError("secure storage remove failed");
    co_return;
}

}  // namespace tarvo::host
