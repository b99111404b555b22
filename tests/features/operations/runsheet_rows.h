#pragma once

#include "core/utils/json.h"

namespace tarvo {

// Backend rows of a runsheet and of an expected return item with the keys every record needs, and
// `extra` (JSON text) written over them.
inline Json runsheetRow(qint64 id = 7, const char* extra = "{}") {
    Json row{{"id", id}, {"courier_id", "c1"}, {"created_at", "2025-03-01T09:15:02Z"}};
    const Json extras = Json::parse(extra);
    for (const auto& [key, value] : extras.items()) row[key] = value;
    return row;
}

inline Json returnItemRow(const char* extra = "{}") {
    Json row{{"id", "ri1"}, {"runsheet_id", 7}, {"shipment_id", "s1"}, {"merchant_id", "m1"}};
    const Json extras = Json::parse(extra);
    for (const auto& [key, value] : extras.items()) row[key] = value;
    return row;
}

}  // namespace tarvo
