// The runsheet design stored in a label configuration's layout object: any JSON reads without
// throwing, and what it reads writes out again with its 14 keys.
#include "core/utils/outside_json.h"
#include "features/awb_settings/data/models/runsheet_layout.h"

#include <QtCore/QByteArray>
#include <cstdlib>

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Json> layout =
        parseOutsideJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!layout) return 0;
    const RunsheetLayout design = RunsheetLayout::read(*layout, std::nullopt);
    const Json saved = design.savedInto(*layout);
    if (saved.at("runsheet").size() != 14) std::abort();
    (void)saved.dump();
    return 0;
}
