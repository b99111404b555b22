#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <chrono>
#include <memory>
#include <optional>

class QVariant;

namespace tarvo {

// The application's typed key-value store: one SQLite table in WAL mode, one transaction per write,
// so a write touches only its own key and a killed process keeps the last committed value.
//
// Each key holds one type. A read with another type than the one stored gives nothing (no conversion),
// as does a missing key or a store that cannot be read (logged, never the value). Writes return false
// when they did not reach the disk; the previous value then stays. Use it from the thread that made it.
class PreferenceStore {
public:
    // Opens (creating folder and file when needed) the store at `filePath`. A store that cannot be
    // opened reads as empty and refuses every write. `busyTimeout` bounds the wait for another
    // connection's write lock.
    explicit PreferenceStore(const QString& filePath,
                             std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(1000));
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool isOpen() const;
    const QString& filePath() const { return filePath_; }

    std::optional<bool> getBool(const QString& key) const;
    std::optional<qint64> getInt(const QString& key) const;
    std::optional<double> getDouble(const QString& key) const;
    std::optional<QString> getString(const QString& key) const;
    std::optional<QStringList> getStringList(const QString& key) const;

    bool setBool(const QString& key, bool value);
    bool setInt(const QString& key, qint64 value);
    // Infinite and NaN values are refused (false).
    bool setDouble(const QString& key, double value);
    bool setString(const QString& key, const QString& value);
    bool setStringList(const QString& key, const QStringList& value);

    // True when the key is gone afterwards (also when it was never there).
    bool remove(const QString& key);
    bool contains(const QString& key) const;
    // Every key that starts with `prefix`, in ascending order.
    QStringList keysWithPrefix(const QString& prefix) const;

private:
    struct Statements;

    bool open(std::chrono::milliseconds busyTimeout);
    std::optional<QVariant> read(const QString& key, int type) const;
    bool write(const QString& key, int type, const QVariant& value);

    QString filePath_;
    QString connectionName_;
    std::unique_ptr<Statements> statements_;
};

// The process's store, in the application data folder.
PreferenceStore& preferences();

// `id` made safe to put inside a preference key: ".", "/", "%" and control characters are
// percent-encoded, so an id can neither end its key early nor reach another key.
QString preferenceKeySegment(const QString& id);

}  // namespace tarvo
