#pragma once

#include "core/utils/json.h"
#include "features/operations/data/models/exceptions/company_exception.h"

#include <QtCore/QList>

namespace tarvo {

// How many operational exceptions are open, by how they stand against their service-level limits.
struct ExceptionsSummary {
    qint64 total = 0;
    qint64 exceeded = 0;  // past their limit
    qint64 warning = 0;   // close to it
    qint64 normal = 0;    // within it
    qint64 limit = 0;     // the rows the backend applied
    QList<CompanyException> rows;

    // Anything but an object gives the empty summary. Each count is a JSON number truncated toward zero
    // (0 when absent or null); a count of another kind, a number written as text included, throws
    // TypeError. "rows" as parseCompanyExceptionsRpcResponse reads them.
    static ExceptionsSummary fromJsonSafe(const Json& value);

    friend bool operator==(const ExceptionsSummary&, const ExceptionsSummary&) = default;
};

}  // namespace tarvo
