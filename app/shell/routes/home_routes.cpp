/*
 * Builds location strings for the dispatch desk, the carrier pages and other destinations from
 * their page declarations, so callers need not spell out paths or parameter names. Most functions
 * return the bare page location. Where a dispatch or carrier function takes arguments, an empty or
 * false argument leaves its parameter out of the query. Nothing is stored between calls.
 */
#include "core/router/home_routes.h"

#include "core/router/app_page.h"
#include "features/admin/presentation/admin_pages.h"
#include "features/awb_settings/presentation/awb_settings_pages.h"
#include "features/courier_tracking/presentation/courier_tracking_pages.h"
#include "features/dashboard/presentation/dashboard_pages.h"
#include "features/feedback/presentation/feedback_pages.h"
#include "features/finance/presentation/finance_pages.h"
#include "features/operations/presentation/operations_pages.h"
#include "features/platform/presentation/platform_pages.h"
#include "features/seller/presentation/seller_pages.h"

#include <QtCore/QStringList>

namespace tarvo {

QString dispatchRoute() { return dispatchPage.location(); }

// The statuses travel as one comma-joined parameter: two statuses stored as a and b, with
// unassignedOnly set, give the bare dispatch location followed by ?s=a,b&un=1.
QString dispatchRoute(const QList<ShipmentStatus>& statuses, bool unassignedOnly) {
    QStringList parameters;
    if (!statuses.isEmpty()) {
        QStringList stored;
        for (ShipmentStatus status : statuses) stored << shipmentStatusDbValue(status);
        parameters << u"s="_s + stored.join(u',');
    }
    if (unassignedOnly) parameters << u"un=1"_s;
    // Without a filter there must be no trailing question mark, so the bare location is returned.
    if (parameters.isEmpty()) return dispatchRoute();
    return dispatchRoute() + u'?' + parameters.join(u'&');
}

QString dispatchRunsheetsRoute() { return dispatchPage.location({}, {{u"view"_s, u"runsheets"_s}}); }

QString operationsFlowRoute() { return operationsFlowPage.location(); }
QString adminReportsRoute() { return adminReportsPage.location(); }
QString awbSettingsRoute() { return awbSettingsPage.location(); }
QString courierMapRoute() { return courierMapPage.location(); }
QString auditSecurityRoute() { return auditSecurityPage.location(); }
QString executiveKpiRoute() { return executiveKpiPage.location(); }
QString platformCompaniesRoute() { return companiesPage.location(); }
QString merchantPortalRoute() { return merchantPortalPage.location(); }
QString carriersRoute() { return carriersPage.location(); }
// The parameters are independent: pick alone gives pick=1 with no carrier, and with both the
// carrier comes first.
QString carrierHandoverRoute(const QString& carrierId, bool pick) {
    QueryItems query;
    if (!carrierId.isEmpty()) query.append({u"carrier"_s, carrierId});
    if (pick) query.append({u"pick"_s, u"1"_s});
    return carrierHandoverPage.location({}, query);
}
QString carrierStatementRoute(const QString& carrierId) {
    if (carrierId.isEmpty()) return carrierStatementPage.location();
    return carrierStatementPage.location({}, {{u"carrier"_s, carrierId}});
}
QString carrierReturnsRoute() { return carrierReturnsPage.location(); }
QString newSuggestionRoute() { return createSuggestionPage.location(); }

}  // namespace tarvo
