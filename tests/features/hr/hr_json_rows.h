#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>

#include <string>

namespace tarvo {

// Backend rows of the HR records with the keys each needs; `extra` is laid over them (a null value
// removes the key).
inline Json withExtras(Json row, const char* extra) {
    const Json extras = Json::parse(extra);
    for (const auto& [key, value] : extras.items()) {
        if (value.is_null())
            row.erase(key);
        else
            row[key] = value;
    }
    return row;
}

inline Json employeeRow(const char* id = "e1", const char* extra = "{}") {
    return withExtras(Json{{"id", id},
                           {"profile_id", std::string("p-") + id},
                           {"hire_date", "2024-02-01"},
                           {"created_at", "2024-02-01T08:00:00Z"},
                           {"updated_at", "2024-03-01T08:00:00Z"}},
                      extra);
}

inline Json attendanceRow(const char* id = "a1", const char* extra = "{}") {
    return withExtras(Json{{"id", id}, {"employee_id", "e1"}, {"attendance_date", "2025-03-01"}}, extra);
}

inline Json payrollRow(const char* id = "pr1", const char* extra = "{}") {
    return withExtras(Json{{"id", id}, {"employee_id", "e1"}, {"payroll_month", "2025-03-01"}}, extra);
}

// The rows as one JSON array.
inline Json jsonList(const QList<Json>& rows) {
    Json list = Json::array();
    for (const Json& row : rows) list.push_back(row);
    return list;
}

// {"data": rows}
inline QByteArray dataAnswer(const Json& rows) { return QByteArray::fromStdString(Json{{"data", rows}}.dump()); }

}  // namespace tarvo
