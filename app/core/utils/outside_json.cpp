#include "core/utils/outside_json.h"

namespace tarvo {

std::optional<Json> parseOutsideJson(QByteArrayView utf8) {
    bool tooDeep = false;
    // `depth` counts the containers around the one that starts; a refused one is not built, and nothing
    // inside it either, while the parser runs on to the end of the text.
    const Json::parser_callback_t refuseDeepContainers = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        const bool starts = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (starts && depth >= outsideJsonDepthLimit) tooDeep = true;
        return !tooDeep;
    };
    Json value = Json::parse(utf8.begin(), utf8.end(), refuseDeepContainers, false);
    if (tooDeep || value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace tarvo
