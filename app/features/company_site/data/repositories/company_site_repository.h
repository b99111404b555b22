#pragma once

#include "core/utils/json.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

struct CompanySiteSettings;

// The signed-in company's site settings, through the process's REST client at the moment of each call;
// it keeps no state, and backend errors reach the caller.
class CompanySiteRepository {
public:
    QCoro::Task<CompanySiteSettings> fetchSettings() const;
    // Sends the changes as given; the saved settings come back.
    QCoro::Task<CompanySiteSettings> saveSettings(Json changes) const;
    // The image as the site's new logo; a status outside 2xx fails with StateError naming it.
    QCoro::Task<CompanySiteSettings> uploadLogo(QByteArray bytes, QString fileName) const;
};

}  // namespace tarvo
