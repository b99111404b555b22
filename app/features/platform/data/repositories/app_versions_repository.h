#pragma once

#include "core/utils/json.h"
#include "features/platform/data/models/app_version_model.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The application's published releases on the backend. Holds no state; failures reach the caller unchanged.
class AppVersionsRepository {
public:
    // In the backend's order; one entry that breaks the record's rules fails the whole list.
    QCoro::Task<QList<AppVersionModel>> fetchVersions() const;
    QCoro::Task<void> publishVersion(Json body) const;
    QCoro::Task<void> deleteVersion(QString id) const;
};

}  // namespace tarvo
