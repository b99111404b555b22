#pragma once

#include "features/public_site/data/models/training_lesson.h"

#include <QtCore/QUrl>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The training library's two signed-in reads through the process's REST client; backend failures come
// out unchanged as BackendApiException.
class TrainingRepository {
public:
    QCoro::Task<QList<TrainingLesson>> fetchCatalog() const;
    // The lesson's viewing link ("data"."url"), only when it passes the checks against the backend base address;
    // otherwise FormatError "Invalid viewing link".
    QCoro::Task<QUrl> openSession(int lesson) const;
};

}  // namespace tarvo
