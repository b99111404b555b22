#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>

namespace tarvo {

// Rows as one JSON list, to compare them with JsonIs.
inline Json adminRowsJson(const QList<Json>& rows) {
    Json list = Json::array();
    for (const Json& row : rows) list.push_back(row);
    return list;
}

}  // namespace tarvo
