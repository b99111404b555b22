/*
 * Opens a second SQLite connection and keeps a transaction open on it from constructor to
 * destructor.
 */
#include "support/preference_write_lock.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

namespace tarvo {

PreferenceWriteLock::PreferenceWriteLock(const QString& filePath)
    : connectionName_(u"preference_write_lock_%1"_s.arg(quintptr(this))) {
    auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connectionName_);
    db.setDatabaseName(filePath);
    held_ = db.open() && QSqlQuery(db).exec(u"BEGIN IMMEDIATE"_s);
}

PreferenceWriteLock::~PreferenceWriteLock() {
    {
        // The handle must be gone before removeDatabase drops the connection, hence the inner
        // scope.
        auto db = QSqlDatabase::database(connectionName_, false);
        if (held_) QSqlQuery(db).exec(u"ROLLBACK"_s);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

}  // namespace tarvo
