/*
 * Keeps the window's placement record as raw bytes, in a file or in the Windows registry, behind
 * one interface picked at compile time. The bytes are not checked here; the window judges what it
 * reads before using it.
 */
#include "placement_store.h"

#include "windows_integration.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>

namespace tarvo::host {

FilePlacementStore::FilePlacementStore(QString path) : path_(std::move(path)) {}

QString FilePlacementStore::defaultPath() {
    // The folder depends on the organisation and application names, so those must be set before
    // this is called.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/window_placement.bin";
}

std::optional<QByteArray> FilePlacementStore::read() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // The cap bounds what a damaged or foreign file can load. An empty file gives an empty array,
    // not nullopt.
    return file.read(4096);
}

bool FilePlacementStore::write(const QByteArray& record) {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    // The old record stays in place until commit replaces it. A failed write also makes commit
    // return false, so write's own result needs no check.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(record);
    return file.commit();
}

namespace {
#ifdef Q_OS_WIN
class RegistryPlacementStore : public PlacementStore {
public:
    std::optional<QByteArray> read() const override { return readPlacementFromRegistry(); }
    bool write(const QByteArray& record) override { return writePlacementToRegistry(record); }
};
#endif
}  // namespace

std::unique_ptr<PlacementStore> makePlatformPlacementStore() {
#ifdef Q_OS_WIN
    return std::make_unique<RegistryPlacementStore>();
#else
    return std::make_unique<FilePlacementStore>(FilePlacementStore::defaultPath());
#endif
}

}  // namespace tarvo::host
