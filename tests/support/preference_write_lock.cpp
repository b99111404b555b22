#include "support/preference_write_lock.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

namespace tarvo {

PreferenceWriteLock::PreferenceWriteLock(const QString& filePath)
    : connectionName_(QStringLiteral("preference_write_lock_%1").arg(quintptr(this))) {
    auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(filePath);
    held_ = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
}

PreferenceWriteLock::~PreferenceWriteLock() {
    {
        auto db = QSqlDatabase::database(connectionName_, false);
        if (held_) QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

}  // namespace tarvo
