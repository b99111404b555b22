#pragma once

#include "features/branches/data/models/branch_runsheet_models.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

// A branch's runsheets through GET /api/v1/runsheets on the process's REST client; holds nothing and
// passes every failure on.
class BranchRunsheetRepository {
public:
    // One request with "hub_id" and "per_page" 500: stage counts cover those 500 at most, while
    // `total` takes "meta" "total" when it is a number.
    QCoro::Task<BranchRunsheetSummary> fetchBranchRunsheetSummary(qint64 hubId) const;
    // "hub_id", "page", "per_page" 20, the trimmed "search" when not blank, and the filter's "status"
    // but for `all`; every row read strictly.
    QCoro::Task<BranchPageResult<BranchRunsheetItem>> fetchBranchRunsheets(BranchRunsheetFilter filter, qint64 hubId,
                                                                           qint64 page, QString search) const;
};

}  // namespace tarvo
