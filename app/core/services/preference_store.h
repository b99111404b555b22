#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QVariant;

namespace tarvo {

// The application's typed key-value store: one SQLite table in WAL mode, one transaction per write,
// so a write touches only its own key and a killed process keeps the last committed value. Beside the
// keys it keeps entry lists, whose entries are rows of their own.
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
    std::chrono::milliseconds busyTimeout() const { return busyTimeout_; }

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

    // Entry lists: texts in the order they were appended, one row each, so appending, changing or
    // removing an entry writes that entry alone, and entries several connections append at once are all
    // kept. Entry ids grow with every append and are never reused.
    struct Entry {
        qint64 id = 0;
        QString text;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    // The new entry's id; nothing when the write did not reach the disk.
    std::optional<qint64> appendEntry(const QString& list, const QString& text);
    // Empty also when the store cannot be read (logged).
    QList<Entry> entries(const QString& list) const;
    // True also when the entry is gone (another connection removed it); it is never brought back.
    bool replaceEntry(qint64 id, const QString& text);
    bool removeEntry(qint64 id);

    // Runs `work` inside one write transaction, so what it reads and writes no other connection changes
    // in between; commits when it returns true and the commit reaches the disk, else rolls back. Calls
    // inside `work` join the transaction.
    bool inTransaction(const std::function<bool()>& work);

private:
    struct Statements;

    bool open(std::chrono::milliseconds busyTimeout);
    std::optional<QVariant> read(const QString& key, int type) const;
    bool write(const QString& key, int type, const QVariant& value);

    QString filePath_;
    std::chrono::milliseconds busyTimeout_;
    QString connectionName_;
    std::unique_ptr<Statements> statements_;
    int transactionDepth_ = 0;
};

// The process's store, in the application data folder.
PreferenceStore& preferences();
// Loads the stores' database driver on a pool thread, touching no store, so the first preferences() finds it
// loaded.
void loadPreferenceDriverAhead();

// `id` made safe to put inside a preference key: ".", "/", "%" and control characters are
// percent-encoded, so an id can neither end its key early nor reach another key.
QString preferenceKeySegment(const QString& id);

}  // namespace tarvo
