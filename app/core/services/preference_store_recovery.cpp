#include "core/services/preference_store_recovery.h"

#include "core/services/preference_store.h"

#include <QtCore/QAtomicInteger>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

Q_LOGGING_CATEGORY(lcPreferenceRecovery, "tarvo.preferences.recovery")

namespace tarvo {

namespace {

// SQLite's own words for a file that is damaged, as opposed to busy, locked or out of reach.
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

bool isDamageCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xFF;  // the primary code of an extended one
    return ok && (code == sqliteCorrupt || code == sqliteNotADatabase);
}

QString nextCheckConnectionName() {
    static QAtomicInteger<quint64> counter;
    return u"tarvo_preferences_check_%1"_s.arg(counter.fetchAndAddRelaxed(1));
}

// True only when SQLite says the file is damaged; a file it cannot reach for another reason is kept.
bool failsQuickCheck(const QString& filePath) {
    const QString connection = nextCheckConnectionName();
    bool damaged = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        db.setDatabaseName(filePath);
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=1000"_s);
        if (db.open()) {
            QSqlQuery check(db);
            check.setForwardOnly(true);
            if (check.exec(u"PRAGMA quick_check"_s)) {
                damaged = !check.next() || check.value(0).toString() != u"ok" || check.next();
            } else {
                damaged = isDamageCode(check.lastError());
                if (!damaged) qCWarning(lcPreferenceRecovery) << "cannot check the preference store:" << check.lastError().text();
            }
            check.finish();
        } else {
            damaged = isDamageCode(db.lastError());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return damaged;
}

QString setAsideName(const QDir& folder, const QString& fileName, const QDateTime& now) {
    const QString base = fileName + u".damaged-"_s + now.toString(u"yyyyMMdd-HHmmss"_s);
    QString name = base;
    for (int n = 2; folder.exists(name); ++n) name = base + u'-' + QString::number(n);
    return name;
}

}  // namespace

std::optional<QString> setAsideDamagedPreferenceStore(const QString& filePath, const QDateTime& now) {
    const QFileInfo info(filePath);
    if (!info.exists() && !info.isSymLink()) return std::nullopt;
    // Never handed to SQLite: a folder cannot be opened, and a device or a pipe might never answer.
    const bool damaged = !info.isFile() || failsQuickCheck(filePath);
    if (!damaged) return std::nullopt;
    QDir folder = info.absoluteDir();
    const QString name = setAsideName(folder, info.fileName(), now);
    if (!folder.rename(info.fileName(), name)) {
        qCWarning(lcPreferenceRecovery) << "cannot set the damaged preference store aside";
        return std::nullopt;
    }
    // Its journals belong to it: left in place, they would be played into the fresh store.
    for (const QString& journal : {u"-wal"_s, u"-shm"_s, u"-journal"_s})
        if (folder.exists(info.fileName() + journal)) folder.rename(info.fileName() + journal, name + journal);
    qCWarning(lcPreferenceRecovery) << "the preference store was damaged and is set aside as" << name;
    return name;
}

std::optional<QString> takeSetAsidePreferencesNotice(PreferenceStore& store) {
    std::optional<QString> name = store.getString(setAsidePreferencesNoticeKey);
    if (name) store.remove(setAsidePreferencesNoticeKey);
    return name;
}

}  // namespace tarvo
