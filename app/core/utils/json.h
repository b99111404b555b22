#pragma once

#include <nlohmann/json.hpp>

namespace tarvo {

// Ordered, so key order and integer versus real survive a round trip.
using Json = nlohmann::ordered_json;

}  // namespace tarvo
