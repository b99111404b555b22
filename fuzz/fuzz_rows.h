#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>

namespace tarvo::fuzz {

// The rows of an answer as the list readers take them: its "data" list, else the answer as a list,
// else the answer as one row.
inline QList<Json> rowsOf(const Json& answer) {
    const Json* list = &answer;
    if (answer.is_object() && answer.contains("data")) list = &answer["data"];
    QList<Json> rows;
    if (list->is_array())
        for (const Json& row : *list) rows << row;
    else
        rows << *list;
    return rows;
}

}  // namespace tarvo::fuzz
