/*
 * Groups locations into page families and tells which roles are kept out of them; the route guard
 * combines these answers with its own rules. The denial functions return false for a location
 * outside their family, so they can be asked about any location. Inside a family, a role that is
 * not named is denied, and so is an empty one.
 */
#include "shell/routes/route_page_families.h"

#include "core/router/app_page.h"
#include "features/branches/presentation/branches_pages.h"
#include "features/courier/presentation/courier_pages.h"
#include "features/dashboard/presentation/dashboard_pages.h"
#include "features/finance/presentation/finance_pages.h"
#include "features/hr/presentation/hr_pages.h"
#include "features/seller/presentation/seller_pages.h"
#include "features/shipment_intake/presentation/shipment_intake_pages.h"
#include "features/shipment_management/presentation/shipment_management_pages.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace tarvo {

namespace {

bool isOneOf(const QString& role, const QStringList& roles) {
    return roles.contains(role);
}

// The page's own location or any below it.
bool isAtOrBelow(const QString& location, const AppPage& page) {
    // The slash keeps neighbours apart: for a page at /x, /x and /x/1 match, but /xy does not.
    return location == page.path || location.startsWith(page.path + u'/');
}

}  // namespace

QString roleHomeLocation(const QString& role) {
    if (role == u"finance") return financeHomePage.path;
    if (role == u"employee") return employeeHomePage.path;
    if (role == u"courier") return courierDashboardPage.path;
    if (role == u"merchant") return merchantPortalPage.path;
    // Also the home of an unknown or empty role.
    return dashboardPage.path;
}

bool isFinanceLocation(const QString& location) { return isAtOrBelow(location, financeHomePage); }

bool isSettlementFinanceLocation(const QString& location) {
    return location.startsWith(courierCustodyPage.path) || location.startsWith(runsheetSettlementsPage.path);
}

bool isBranchesLocation(const QString& location) { return isAtOrBelow(location, branchDirectoryPage); }

bool financeDeniedFor(const QString& role, const QString& location) {
    if (!isFinanceLocation(location)) return false;
    if (isOneOf(role, {"platform_owner", "admin", "operation", "finance"})) return false;
    // Hub managers get only the custody and runsheet settlement parts of finance: the finance home
    // is denied to them, the custody page is not.
    if (role == u"hub_manager") return !isSettlementFinanceLocation(location);
    return true;
}

bool branchesDeniedFor(const QString& role, const QString& location) {
    if (!isBranchesLocation(location)) return false;
    return !isOneOf(role, {"platform_owner", "admin", "operation", "hub_manager"});
}

bool carriersDeniedFor(const QString& role, const QString& location, bool sellerMode) {
    // isAtOrBelow() does not match a query directly after the path, so /x?a=1 needs the second
    // test.
    const bool carriers = isAtOrBelow(location, carriersPage) || location.startsWith(carriersPage.path + u'?');
    if (!carriers || role == u"platform_owner") return false;
    // Seller mode opens the carrier pages to two more roles; otherwise only the platform owner
    // gets in.
    if (sellerMode) return !isOneOf(role, {"admin", "operation"});
    return true;
}

}  // namespace tarvo
