#include "core/services/preference_store.h"

#include <QtCore/QAtomicInteger>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QLoggingCategory>
#include <QtCore/QStandardPaths>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <cmath>

Q_LOGGING_CATEGORY(lcPreferences, "tarvo.preferences")

namespace tarvo {

namespace {

// Stored next to each value, so a value comes back as the type it was written with.
enum ValueType : int { boolType = 1, intType = 2, doubleType = 3, stringType = 4, stringListType = 5 };

QString nextConnectionName() {
    static QAtomicInteger<quint64> counter;
    return u"tarvo_preferences_%1"_s.arg(counter.fetchAndAddRelaxed(1));
}

QString encodeList(const QStringList& list) {
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact));
}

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
    explicit Statements(const QSqlDatabase& db) : select(db), upsert(db), erase(db), exists(db), keysFrom(db) {}

    QSqlQuery select;
    QSqlQuery upsert;
    QSqlQuery erase;
    QSqlQuery exists;
    QSqlQuery keysFrom;
};

PreferenceStore::PreferenceStore(const QString& filePath, std::chrono::milliseconds busyTimeout)
    : filePath_(filePath), connectionName_(nextConnectionName()) {
    if (!open(busyTimeout)) {
        statements_.reset();
        QSqlDatabase::database(connectionName_, false).close();
    }
}

PreferenceStore::~PreferenceStore() {
    statements_.reset();
    QSqlDatabase::database(connectionName_, false).close();
    QSqlDatabase::removeDatabase(connectionName_);
}

bool PreferenceStore::open(std::chrono::milliseconds busyTimeout) {
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connectionName_);
    db.setDatabaseName(filePath_);
    db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=%1"_s.arg(busyTimeout.count()));
    if (!db.open()) {
        qCWarning(lcPreferences) << "cannot open the preference store:" << db.lastError().text();
        return false;
    }
    // WAL keeps readers off the writer's back; FULL sync makes a committed write survive a power cut.
    QSqlQuery setup(db);
    for (const char* statement :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
          "CREATE TABLE IF NOT EXISTS preferences ("
          "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"}) {
        if (!setup.exec(QString::fromLatin1(statement))) {
            qCWarning(lcPreferences) << "cannot prepare the preference store:" << setup.lastError().text();
            return false;
        }
    }
    statements_ = std::make_unique<Statements>(db);
    auto& s = *statements_;
    for (auto* query : {&s.select, &s.exists, &s.keysFrom}) query->setForwardOnly(true);
    const bool prepared =
        s.select.prepare(u"SELECT type, value FROM preferences WHERE key = ?"_s) &&
        s.upsert.prepare(u"INSERT INTO preferences (key, type, value) VALUES (?, ?, ?) "
                          "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"_s) &&
        s.erase.prepare(u"DELETE FROM preferences WHERE key = ?"_s) &&
        s.exists.prepare(u"SELECT 1 FROM preferences WHERE key = ?"_s) &&
        s.keysFrom.prepare(u"SELECT key FROM preferences WHERE key >= ? ORDER BY key"_s);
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
    if (query.next() && query.value(0).toInt() == type) value = query.value(1);
    query.finish();
    return value;
}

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
    return value ? decodeList(value->toString()) : std::nullopt;
}

bool PreferenceStore::setBool(const QString& key, bool value) {
    return write(key, boolType, QVariant(qint64(value ? 1 : 0)));
}

bool PreferenceStore::setInt(const QString& key, qint64 value) { return write(key, intType, QVariant(value)); }

bool PreferenceStore::setDouble(const QString& key, double value) {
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
    query.bindValue(0, prefix.isNull() ? u""_s : prefix);
    if (!query.exec()) {
        qCWarning(lcPreferences) << "cannot list the preferences" << query.lastError().text();
        return keys;
    }
    while (query.next()) {
        auto key = query.value(0).toString();
        if (!key.startsWith(prefix)) break;
        keys.append(std::move(key));
    }
    query.finish();
    return keys;
}

PreferenceStore& preferences() {
    static PreferenceStore store(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                     .filePath(u"preferences.sqlite"_s));
    return store;
}

QString preferenceKeySegment(const QString& id) {
    QString segment;
    segment.reserve(id.size());
    for (const QChar c : id) {
        const bool unsafe = c == u'.' || c == u'/' || c == u'%' || c.category() == QChar::Other_Control;
        if (!unsafe) {
            segment.append(c);
            continue;
        }
        for (const char byte : QString(c).toUtf8())
            segment.append(u"%%1"_s.arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper());
    }
    return segment;
}

}  // namespace tarvo
