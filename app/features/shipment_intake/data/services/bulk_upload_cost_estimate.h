#pragma once

#include "core/utils/json.h"
#include "features/shipment/data/models/intake/bulk_upload_parse_result.h"
#include "features/shipment/data/models/zone.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo::bulkupload {

// The read with every row priced: waybills that already exist and rows without a pricing zone become
// errors, rows priced through their city or governorate get a warning; each row gets its zone's id (or
// loses "zone_id"), "shipping_cost", "amount_to_collect" and "shipping_payer". One quote per row with
// a zone, one after another, for the merchant (without one, the zone's base cost); a failed or
// unreadable quote is the base cost. Zazudiz rows cost 20 more. Throws when the waybill look-up fails.
QCoro::Task<BulkUploadParseResult> calculateUploadCosts(BulkUploadParseResult result, QList<Zone> zones,
                                                        std::optional<QString> merchantId);

// Who pays the shipping and what is collected, by the row's collection and price codes.
void applyPricingSemantics(Json& row, double shippingCost);

}  // namespace tarvo::bulkupload
