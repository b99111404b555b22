// A public zone row and a quote answer as the backend sends them: each reads, or refuses the whole
// record with a TypeError; nothing else escapes.
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/public_site/data/models/public_shipping_quote.h"
#include "features/public_site/data/models/public_shipping_zone.h"

#include <QtCore/QByteArray>

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Json> answer =
        parseOutsideJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!answer) return 0;
    try {
        (void)PublicShippingZone::fromJson(*answer);
    } catch (const TypeError&) {
    }
    try {
        (void)PublicShippingQuote::fromJson(*answer);
    } catch (const TypeError&) {
    }
    return 0;
}
