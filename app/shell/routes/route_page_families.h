#pragma once

class QString;

namespace tarvo {

// The page families the route guard keeps roles out of. Roles are the backend's role texts; an empty
// role is no role. Locations are tested as navigated, query included.

// Where a role starts: the finance home, the employee's home, the courier's deliveries, the merchant
// portal, else the dashboard.
QString roleHomeLocation(const QString& role);

bool isFinanceLocation(const QString& location);
bool isSettlementFinanceLocation(const QString& location);
bool isBranchesLocation(const QString& location);

bool financeDeniedFor(const QString& role, const QString& location);
bool branchesDeniedFor(const QString& role, const QString& location);
bool carriersDeniedFor(const QString& role, const QString& location, bool sellerMode);

}  // namespace tarvo
