#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <memory>
#include <optional>

namespace tarvo::host {

// Where the 44-byte window placement lives between runs. Failures are silent: nothing is saved.
class PlacementStore {
public:
    virtual ~PlacementStore() = default;
    virtual std::optional<QByteArray> read() const = 0;
    virtual bool write(const QByteArray& record) = 0;
};

// A file in the user's configuration folder (every system but Windows).
class FilePlacementStore : public PlacementStore {
public:
    explicit FilePlacementStore(QString path);
    static QString defaultPath();
    std::optional<QByteArray> read() const override;
    bool write(const QByteArray& record) override;

private:
    QString path_;
};

// The registry value on Windows, the file elsewhere.
std::unique_ptr<PlacementStore> makePlatformPlacementStore();

}  // namespace tarvo::host
