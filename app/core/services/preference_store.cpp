/*
 * Keeps typed values and ordered text lists in two tables of one SQLite file. The constructor
 * opens a connection under a name of its own, creates the tables and prepares the statements; when
 * a step fails the statements are dropped, and their absence is what later calls test before
 * touching the database. The typed getters and setters share one read and one write that carry a
 * type number. A write outside inTransaction() commits by itself, while calls inside it join the
 * open transaction, tracked by a depth counter.
 */
#include "core/services/preference_store.h"

#include "core/services/preference_store_recovery.h"

#include <QtCore/QAtomicInteger>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QLoggingCategory>
#include <QtCore/QStandardPaths>
#include <QtCore/QThreadPool>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <cmath>

Q_LOGGING_CATEGORY(lcPreferences, "tarvo.preferences")

namespace tarvo {

namespace {

// Stored next to each value, so a value comes back as the type it was written with.
enum ValueType : int { boolType = 1, intType = 2, doubleType = 3, stringType = 4, stringListType = 5 };

// Qt registers connections by name for the whole process, and adding a name again replaces the
// earlier connection, so each store needs its own. The counter is atomic because stores can be
// made on several threads; relaxed order is enough for uniqueness.
QString nextConnectionName() {
    static QAtomicInteger<quint64> counter;
    return u"tarvo_preferences_%1"_s.arg(counter.fetchAndAddRelaxed(1));
}

// An empty list becomes "[]", so it reads back as an empty list and not as a missing key.
QString encodeList(const QStringList& list) {
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact));
}

// All or nothing: ["a",1] gives no list at all instead of a shortened one.
std::optional<QStringList> decodeList(const QString& text) {
    const auto document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray()) return std::nullopt;
    QStringList list;
    for (const auto& item : document.array()) {
        if (!item.isString()) return std::nullopt;
        list.append(item.toString());
    }
    return list;
}

}  // namespace

// Prepared once per store; they must go before their connection does.
struct PreferenceStore::Statements {
    explicit Statements(const QSqlDatabase& db)
        : select(db), upsert(db), erase(db), exists(db), keysFrom(db), appendEntry(db), entries(db),
          replaceEntry(db), removeEntry(db), transaction(db) {}

    QSqlQuery select;
    QSqlQuery upsert;
    QSqlQuery erase;
    QSqlQuery exists;
    QSqlQuery keysFrom;
    QSqlQuery appendEntry;
    QSqlQuery entries;
    QSqlQuery replaceEntry;
    QSqlQuery removeEntry;
    // Not prepared like the others, because it runs three different texts: BEGIN IMMEDIATE, COMMIT
    // and ROLLBACK.
    QSqlQuery transaction;
};

PreferenceStore::PreferenceStore(const QString& filePath, std::chrono::milliseconds busyTimeout)
    : filePath_(filePath), busyTimeout_(busyTimeout), connectionName_(nextConnectionName()) {
    if (!open(busyTimeout)) {
        // Drops statements that may be only partly prepared, before their connection closes. The
        // connection name stays registered until the destructor removes it.
        statements_.reset();
        QSqlDatabase::database(connectionName_, false).close();
    }
}

PreferenceStore::~PreferenceStore() {
    // The order matters: Qt expects no query or database handle to use a connection when
    // removeDatabase() is called. The `false` below keeps database() from opening a closed
    // connection just to close it.
    statements_.reset();
    QSqlDatabase::database(connectionName_, false).close();
    QSqlDatabase::removeDatabase(connectionName_);
}

bool PreferenceStore::open(std::chrono::milliseconds busyTimeout) {
    // SQLite creates a missing file but not a missing folder. A failure here shows when the
    // database is opened.
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connectionName_);
    db.setDatabaseName(filePath_);
    // Set before open(), which is when the driver reads its options.
    db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=%1"_s.arg(busyTimeout.count()));
    if (!db.open()) {
        qCWarning(lcPreferences) << "cannot open the preference store:" << db.lastError().text();
        return false;
    }
    // WAL keeps readers off the writer's back; FULL sync makes a committed write survive a power cut.
    QSqlQuery setup(db);
    // Run at every open: the journal mode stays with the file, but the sync level belongs to the
    // connection. `value` has no declared type, so SQLite keeps what is bound without converting
    // it, and the text "1" stays text.
    for (const char* statement :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
          "CREATE TABLE IF NOT EXISTS preferences ("
          "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
          // AUTOINCREMENT: an id is never given twice, so a removed entry cannot come back as another.
          "CREATE TABLE IF NOT EXISTS preference_entries ("
          "id INTEGER PRIMARY KEY AUTOINCREMENT, list TEXT NOT NULL, value TEXT NOT NULL)",
          "CREATE INDEX IF NOT EXISTS preference_entries_by_list ON preference_entries (list, id)"}) {
        if (!setup.exec(QString::fromLatin1(statement))) {
            qCWarning(lcPreferences) << "cannot prepare the preference store:" << setup.lastError().text();
            return false;
        }
    }
    // Comes after the setup because SQLite compiles a statement against tables that must already
    // exist.
    statements_ = std::make_unique<Statements>(db);
    auto& s = *statements_;
    // Set before the queries run; rows are then read once in order, and Qt need not cache them.
    for (auto* query : {&s.select, &s.exists, &s.keysFrom, &s.entries}) query->setForwardOnly(true);
    const bool prepared =
        s.select.prepare(u"SELECT type, value FROM preferences WHERE key = ?"_s) &&
        s.upsert.prepare(u"INSERT INTO preferences (key, type, value) VALUES (?, ?, ?) "
                          "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"_s) &&
        s.erase.prepare(u"DELETE FROM preferences WHERE key = ?"_s) &&
        s.exists.prepare(u"SELECT 1 FROM preferences WHERE key = ?"_s) &&
        s.keysFrom.prepare(u"SELECT key FROM preferences WHERE key >= ? ORDER BY key"_s) &&
        s.appendEntry.prepare(u"INSERT INTO preference_entries (list, value) VALUES (?, ?)"_s) &&
        s.entries.prepare(u"SELECT id, value FROM preference_entries WHERE list = ? ORDER BY id"_s) &&
        s.replaceEntry.prepare(u"UPDATE preference_entries SET value = ? WHERE id = ?"_s) &&
        s.removeEntry.prepare(u"DELETE FROM preference_entries WHERE id = ?"_s);
    if (!prepared) {
        qCWarning(lcPreferences) << "cannot prepare the preference statements";
        return false;
    }
    return true;
}

bool PreferenceStore::isOpen() const { return statements_ != nullptr; }

std::optional<QVariant> PreferenceStore::read(const QString& key, int type) const {
    if (!statements_) return std::nullopt;
    auto& query = statements_->select;
    query.bindValue(0, key);
    if (!query.exec()) {
        qCWarning(lcPreferences) << "cannot read the preference" << key << query.lastError().text();
        return std::nullopt;
    }
    std::optional<QVariant> value;
    // The stored type must match: a key written by setInt() has type 2, so getString(), asking for
    // 4, gets nothing.
    if (query.next() && query.value(0).toInt() == type) value = query.value(1);
    // Resets the statement but keeps it prepared. Left active, a SELECT would hold its read
    // snapshot open.
    query.finish();
    return value;
}

// Type and value are replaced together, so a key may change its type: setString() after setInt()
// turns type 2 into 4, and getInt() then gives nothing.
bool PreferenceStore::write(const QString& key, int type, const QVariant& value) {
    if (!statements_) return false;
    auto& query = statements_->upsert;
    query.bindValue(0, key);
    query.bindValue(1, type);
    query.bindValue(2, value);
    const bool written = query.exec();
    if (!written) qCWarning(lcPreferences) << "cannot write the preference" << key << query.lastError().text();
    query.finish();
    return written;
}

std::optional<bool> PreferenceStore::getBool(const QString& key) const {
    const auto value = read(key, boolType);
    return value ? std::optional<bool>(value->toLongLong() != 0) : std::nullopt;
}

std::optional<qint64> PreferenceStore::getInt(const QString& key) const {
    const auto value = read(key, intType);
    return value ? std::optional<qint64>(value->toLongLong()) : std::nullopt;
}

std::optional<double> PreferenceStore::getDouble(const QString& key) const {
    const auto value = read(key, doubleType);
    return value ? std::optional<double>(value->toDouble()) : std::nullopt;
}

std::optional<QString> PreferenceStore::getString(const QString& key) const {
    const auto value = read(key, stringType);
    return value ? std::optional<QString>(value->toString()) : std::nullopt;
}

std::optional<QStringList> PreferenceStore::getStringList(const QString& key) const {
    const auto value = read(key, stringListType);
    // A stored text that does not decode as a list of strings reads like a missing key.
    return value ? decodeList(value->toString()) : std::nullopt;
}

bool PreferenceStore::setBool(const QString& key, bool value) {
    return write(key, boolType, QVariant(qint64(value ? 1 : 0)));
}

bool PreferenceStore::setInt(const QString& key, qint64 value) { return write(key, intType, QVariant(value)); }

bool PreferenceStore::setDouble(const QString& key, double value) {
    // Checked before writing because SQLite turns a bound NaN into NULL, which the value column
    // would accept.
    return std::isfinite(value) && write(key, doubleType, QVariant(value));
}

bool PreferenceStore::setString(const QString& key, const QString& value) {
    // A null QString would be bound as SQL NULL; store the empty text it stands for.
    return write(key, stringType, QVariant(value.isNull() ? u""_s : value));
}

bool PreferenceStore::setStringList(const QString& key, const QStringList& value) {
    return write(key, stringListType, QVariant(encodeList(value)));
}

bool PreferenceStore::remove(const QString& key) {
    // Checked first so that removing an absent key (every token read does) costs no write transaction.
    if (!contains(key)) return true;
    // contains() gives true only when the statements exist, so they need no second check here.
    auto& query = statements_->erase;
    query.bindValue(0, key);
    const bool removed = query.exec();
    if (!removed) qCWarning(lcPreferences) << "cannot remove the preference" << key << query.lastError().text();
    query.finish();
    return removed;
}

bool PreferenceStore::contains(const QString& key) const {
    if (!statements_) return false;
    auto& query = statements_->exists;
    query.bindValue(0, key);
    const bool found = query.exec() && query.next();
    query.finish();
    return found;
}

QStringList PreferenceStore::keysWithPrefix(const QString& prefix) const {
    QStringList keys;
    if (!statements_) return keys;
    // Keys sharing a prefix sort next to each other, so the scan stops at the first one that does not.
    auto& query = statements_->keysFrom;
    // A null text would be bound as SQL NULL, and a comparison with NULL matches no row; as empty
    // text it lists every key.
    query.bindValue(0, prefix.isNull() ? u""_s : prefix);
    if (!query.exec()) {
        qCWarning(lcPreferences) << "cannot list the preferences" << query.lastError().text();
        return keys;
    }
    while (query.next()) {
        auto key = query.value(0).toString();
        // With prefix "a." and the keys "a", "a.1", "a.2" and "b", the query starts at "a.1" and
        // the loop ends at "b".
        if (!key.startsWith(prefix)) break;
        keys.append(std::move(key));
    }
    query.finish();
    return keys;
}

std::optional<qint64> PreferenceStore::appendEntry(const QString& list, const QString& text) {
    if (!statements_) return std::nullopt;
    auto& query = statements_->appendEntry;
    query.bindValue(0, list);
    query.bindValue(1, text.isNull() ? u""_s : text);
    if (!query.exec()) {
        qCWarning(lcPreferences) << "cannot append to the preference list" << list << query.lastError().text();
        return std::nullopt;
    }
    // Read before finish(), while the result of this insert is still current. Callers test the
    // optional, not the number, for success.
    const qint64 id = query.lastInsertId().toLongLong();
    query.finish();
    return id;
}

QList<PreferenceStore::Entry> PreferenceStore::entries(const QString& list) const {
    QList<Entry> found;
    if (!statements_) return found;
    auto& query = statements_->entries;
    query.bindValue(0, list);
    if (!query.exec()) {
        qCWarning(lcPreferences) << "cannot read the preference list" << list << query.lastError().text();
        return found;
    }
    while (query.next()) found.append({query.value(0).toLongLong(), query.value(1).toString()});
    // The rows are copied out and the query is closed by now, so a caller can replace or remove
    // entries while walking the list.
    query.finish();
    return found;
}

bool PreferenceStore::replaceEntry(qint64 id, const QString& text) {
    if (!statements_) return false;
    auto& query = statements_->replaceEntry;
    // Bound in the order of the SQL, new text first and id second, the reverse of the parameters.
    query.bindValue(0, text.isNull() ? u""_s : text);
    query.bindValue(1, id);
    const bool written = query.exec();
    if (!written) qCWarning(lcPreferences) << "cannot change a preference list entry" << query.lastError().text();
    query.finish();
    return written;
}

bool PreferenceStore::removeEntry(qint64 id) {
    if (!statements_) return false;
    auto& query = statements_->removeEntry;
    query.bindValue(0, id);
    // An id that matches no row still counts as success, since the statement itself ran.
    const bool removed = query.exec();
    if (!removed) qCWarning(lcPreferences) << "cannot remove a preference list entry" << query.lastError().text();
    query.finish();
    return removed;
}

bool PreferenceStore::inTransaction(const std::function<bool()>& work) {
    if (!statements_) return false;
    // A nested call only runs its work and has no rollback of its own. When it returns false, the
    // outer work must return false too, or what the inner part wrote is committed.
    if (transactionDepth_ > 0) return work();
    auto& query = statements_->transaction;
    // IMMEDIATE takes the write lock first, so no other writer can slip in between what `work` reads
    // and what it writes.
    if (!query.exec(u"BEGIN IMMEDIATE"_s)) {
        qCWarning(lcPreferences) << "cannot start a preference transaction" << query.lastError().text();
        return false;
    }
    // Raised only once BEGIN has succeeded, so a failed start leaves the depth at 0 and the next
    // call tries again.
    ++transactionDepth_;
    bool done = false;
    try {
        done = work();
    } catch (...) {
        // The depth is restored and the transaction ended before rethrowing; otherwise later calls
        // on this store would join a transaction that nobody commits.
        --transactionDepth_;
        query.exec(u"ROLLBACK"_s);
        throw;
    }
    --transactionDepth_;
    if (done && query.exec(u"COMMIT"_s)) return true;
    // Logged before the ROLLBACK, which runs on the same query and would overwrite its last error.
    if (done) qCWarning(lcPreferences) << "cannot commit a preference transaction" << query.lastError().text();
    // Reached both when `work` returned false and when the commit failed, so the connection does
    // not stay inside a transaction.
    query.exec(u"ROLLBACK"_s);
    return false;
}

void loadPreferenceDriverAhead() {
    QThreadPool::globalInstance()->start([] {
        const QString connection = u"tarvo_preferences_driver"_s;
        // Adding a connection is enough to load the driver. It is not opened, so no file is
        // touched, and the returned handle is gone by the end of the statement, before the name is
        // removed.
        QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        QSqlDatabase::removeDatabase(connection);
    });
}

PreferenceStore& preferences() {
    static const QString path =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(u"preferences.sqlite"_s);
    // Checked once, before the first open: a damaged store would read nothing and refuse every write.
    static const std::optional<QString> setAside = setAsideDamagedPreferenceStore(path, QDateTime::currentDateTime());
    // The statics are initialised in the order written, on the first call only, so the damage
    // check is over before this opens the file.
    static PreferenceStore store(path);
    // A static initialiser so that the notice is written at most once per process, and only when a
    // store was set aside.
    static const bool noticeLeft = setAside && store.setString(setAsidePreferencesNoticeKey, *setAside);
    Q_UNUSED(noticeLeft)
    return store;
}

QString preferenceKeySegment(const QString& id) {
    QString segment;
    segment.reserve(id.size());
    for (const QChar c : id) {
        // "%" is encoded as well, so different ids stay different: "a." becomes "a%2E", while an
        // id that already reads "a%2E" becomes "a%252E".
        const bool unsafe = c == u'.' || c == u'/' || c == u'%' || c.category() == QChar::Other_Control;
        if (!unsafe) {
            segment.append(c);
            continue;
        }
        // Works byte by byte on the UTF-8 form, two hex digits each: a tab gives "%09" and the
        // control character U+0085 gives "%C2%85". The uchar cast keeps bytes above 127 from
        // turning negative.
        for (const char byte : QString(c).toUtf8())
            segment.append(u"%%1"_s.arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper());
    }
    return segment;
}

}  // namespace tarvo
