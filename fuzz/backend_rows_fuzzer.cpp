// Rows of the backend's smaller answers (couriers of the directory, delivery zones, seller carriers and
// their report, the company site's settings, a WhatsApp session status, a carrier handover's outcome, a
// sack with its handovers): each reads, gives nothing or refuses with a TypeError or a FormatError, and
// never fails otherwise. The first byte picks the reader; the rest is the JSON.
#include "core/models/whatsapp_session_status.h"
#include "core/utils/format_error.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/company_site/data/models/company_site_settings.h"
#include "features/courier_tracking/data/models/courier_profile_summary.h"
#include "features/sacks/data/models/sack.h"
#include "features/seller/data/models/seller_carrier.h"
#include "features/seller/data/models/seller_carriers_report.h"
#include "features/seller/data/models/seller_handover_result.h"
#include "features/shipment/data/models/zone.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(7);
    const std::optional<Json> row = parseOutsideJson(input.rest());
    if (!row) return 0;
    try {
        switch (reader) {
        case 0:
            // An empty text is still an id the directory keys by: only a row without a text id gives none.
            if (const std::optional<CourierProfileSummary> courier = CourierProfileSummary::fromJson(*row))
                fuzz::require(courier->id == (*row)["id"].get<QString>(), "a courier carries its row's id");
            break;
        case 1:
            Zone::fromJson(*row);
            break;
        case 2:
            SellerCarriersReport::fromJson(*row);
            SellerCarrier::fromJson(*row);
            break;
        case 3:
            CompanySiteSettings::fromJson(*row);
            break;
        case 4:
            isWhatsAppSessionConnected(*row);
            break;
        case 5:
            SellerHandoverResult::fromJson(*row);
            break;
        default:
            Sack::fromJson(*row);
            break;
        }
    } catch (const TypeError&) {
        return 0;
    } catch (const FormatError&) {  // a date that does not read, for one
        return 0;
    }
    return 0;
}
