#pragma once

#include "core/models/shipment_status.h"
#include "core/router/page_routes.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// The locations the home pages (dashboards, the Today home, the labs) open, built from the pages'
// declarations like those of page_routes.h. Query values here are fixed words or stored statuses, joined
// with "," as the dispatch desk reads them.

// The dispatch desk: all of it, filtered by statuses (and to unassigned shipments), or on its runsheets.
QString dispatchRoute();
QString dispatchRoute(const QList<ShipmentStatus>& statuses, bool unassignedOnly = false);
QString dispatchRunsheetsRoute();
QString operationsFlowRoute();
QString adminReportsRoute();
QString awbSettingsRoute();
QString courierMapRoute();
QString auditSecurityRoute();
QString executiveKpiRoute();
QString platformCompaniesRoute();
QString merchantPortalRoute();
// Seller mode: the carriers, the handover (opened on a carrier when one is given, on the ready list when
// `pick`), a carrier's statement sheet and the returns.
QString carriersRoute();
QString carrierHandoverRoute(const QString& carrierId = {}, bool pick = false);
QString carrierStatementRoute(const QString& carrierId = {});
QString carrierReturnsRoute();
QString newSuggestionRoute();

}  // namespace tarvo
