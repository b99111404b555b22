#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

struct BranchManagerParity;
struct BranchMembership;

// The company-wide memberships and manager parity, through the process's REST client. Holds nothing.
// Failures reach the caller: the client's BackendApiException, or the TypeError or FormatError of a row
// that cannot be read, which fails the whole list.
class BranchMembershipRepository {
public:
    // GET /api/v1/branch-memberships with "company_id" (only when given and not empty) and "limit" 1000;
    // the rows in the answer's order.
    QCoro::Task<QList<BranchMembership>> fetchVisibleMemberships(std::optional<QString> companyId) const;
    // GET /api/v1/hubs/parity; the rows in the answer's order.
    QCoro::Task<QList<BranchManagerParity>> fetchManagerParity() const;
};

}  // namespace tarvo
