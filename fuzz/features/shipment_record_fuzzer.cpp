// A shipment row as the backend sends it: it reads or fails with a type or format error, and one that
// reads comes back equal from its cache form; its getters and attention notices never fail.
#include "core/utils/format_error.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/models/shipment_attempt.h"
#include "features/shipment/data/models/shipment_attention.h"
#include "fuzz_check.h"

#include <QtCore/QByteArray>

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Json> row = parseOutsideJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!row) return 0;
    std::optional<Shipment> shipment;
    try {
        shipment = Shipment::fromJson(*row);
    } catch (const TypeError&) {
        return 0;
    } catch (const FormatError&) {
        return 0;
    }
    fuzz::require(Shipment::fromJson(shipment->toCacheJson()) == *shipment, "the cache form reads back equal");
    fuzz::require(!shipment->toJson().contains("id"), "the old values carry no id");
    shipment->courierDisplayName();
    shipment->merchantDisplayName();
    shipment->packageContents();
    shipment->isExchange();
    ShipmentAttentionInspector::inspect(*shipment, {});
    return 0;
}
