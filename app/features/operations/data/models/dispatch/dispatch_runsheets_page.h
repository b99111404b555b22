#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// One runsheet as the dispatch desk lists it.
struct DispatchRunsheetSummary {
    qint64 id = 0;
    QString courierName;
    qint64 shipmentCount = 0;
    double codTotal = 0;

    // The maps of a list in dispatchSheetRow's form, in order; other entries are skipped and anything but
    // a list gives none. A present "id", "shipment_count" or "cod_total" that is no number throws TypeError.
    static QList<DispatchRunsheetSummary> listFrom(const Json& value);

    friend bool operator==(const DispatchRunsheetSummary&, const DispatchRunsheetSummary&) = default;
};

// The dispatch desk's runsheets: made but not yet handed to their couriers, and out with them.
struct DispatchRunsheetsPage {
    QList<DispatchRunsheetSummary> ready;   // status "created"
    QList<DispatchRunsheetSummary> active;  // status "active"

    // {"ready": [...], "active": [...]}; a missing list reads as none.
    static DispatchRunsheetsPage fromJson(const Json& object);

    friend bool operator==(const DispatchRunsheetsPage&, const DispatchRunsheetsPage&) = default;
};

// A backend runsheet row in the desk's form: "id", "status", "courier_id" as sent, "courier_name" from
// the nested "courier" ("" without one), "created_at", and the counts under the desk's own keys:
// "shipment_count" from "shipments_count" and "cod_total" from "total_amount_expected", each read from
// its text form (0 when absent or unreadable).
Json dispatchSheetRow(const Json& runsheet);

}  // namespace tarvo
