#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <qcoro/qcorotask.h>

namespace tarvo {

struct CompanySetupState;

// The company's preferences and the bulk zone save of the set-up, through the process's REST client at
// the moment of each call; it keeps no state and catches nothing (backend errors reach the caller).
class CompanySetupRepository {
public:
    QCoro::Task<CompanySetupState> fetch() const;
    // Sends the changes unchanged as the body; the reply's state comes back.
    QCoro::Task<CompanySetupState> save(Json changes) const;
    // One request with the rows under "zones"; none at all for no rows. The reply is not read.
    QCoro::Task<void> saveZones(QList<Json> rows) const;
};

}  // namespace tarvo
