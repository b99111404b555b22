// A label configuration as the backend stores it: it reads, or refuses the whole record with a
// TypeError; a configuration that reads writes itself out again.
#include "core/models/awb_config.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"

#include <QtCore/QByteArray>

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Json> record =
        parseOutsideJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!record) return 0;
    try {
        (void)AwbConfig::fromJson(*record).toJson().dump();
    } catch (const TypeError&) {
    }
    return 0;
}
