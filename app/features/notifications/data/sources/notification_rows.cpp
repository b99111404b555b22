/*
 * Finds the row list in a backend answer, trims it and reads its fields as text. Trimming and
 * reading share one lookup, so they agree on which array holds the rows. Trimming must come before
 * the rows are collected, since it would leave pointers to the erased rows dangling.
 */
#include "features/notifications/data/sources/notification_rows.h"

#include "core/network/laravel/laravel_json_text.h"

#include <QtCore/QStringList>

namespace tarvo {

namespace {

// A template so that one body serves both callers: a const answer gives a const pointer, a mutable
// one a pointer through which rows can be erased. Null means that no list was found.
template <typename Answer>
auto* rowListOf(Answer& answer) {
    decltype(&answer) list = nullptr;
    if (answer.is_object()) {
        const auto data = answer.find("data");
        if (data != answer.end() && data->is_array()) {
            list = &*data;
        } else if (data != answer.end() && data->is_object()) {
            const auto rows = data->find("rows");
            if (rows != data->end() && rows->is_array()) list = &*rows;
        }
    }
    return list;
}

}  // namespace

void keepAskedNotificationRows(Json& answer, qsizetype asked) {
    Json* list = rowListOf(answer);
    if (!list) return;
    qsizetype rows = 0;
    for (auto element = list->begin(); element != list->end(); ++element) {
        if (!element->is_object()) continue;
        // Only objects count. With asked at 2, the list [{}, 5, {}, {}] is cut at the third
        // object, where the count has reached 2, and [{}, 5, {}] remains. The return is needed
        // because erasing invalidates the iterator.
        if (rows++ == asked) {
            list->erase(element, list->end());
            return;
        }
    }
}

QList<const Json*> notificationRows(const Json& answer) {
    const Json* list = rowListOf(answer);
    QList<const Json*> rows;
    if (!list) return rows;
    for (const Json& row : *list)
        if (row.is_object()) rows.append(&row);
    return rows;
}

QString notificationField(const Json& row, const char* key) {
    if (!row.is_object()) return {};
    const auto value = row.find(key);
    if (value == row.end() || value->is_null()) return {};
    return jsonText(*value).trimmed();
}

QString joinedNotificationFields(const Json& row, std::initializer_list<const char*> keys) {
    QStringList parts;
    for (const char* key : keys) {
        // Empty parts are left out before joining, so no separator stands alone: "Ali", null and "
        // Cairo " give "Ali · Cairo".
        QString text = notificationField(row, key);
        if (!text.isEmpty()) parts.append(std::move(text));
    }
    return parts.join(u" · "_s);
}

}  // namespace tarvo
