/*
 * Picks the account rows out of an answer and sorts and reads them by their fields. userRowsOf
 * keeps only objects, and its result feeds splitUserTabs, while the other two functions judge a
 * single row.
 */
#include "features/admin/data/models/user_rows.h"

#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

// A member that is no list counts as missing, so the caller goes on to its next choice. An empty
// list does count: with "rows" empty, "data" is not read.
const Json* listMember(const Json& answer, const char* key) {
    if (!answer.is_object()) return nullptr;
    const auto found = answer.find(key);
    return found != answer.end() && found->is_array() ? &*found : nullptr;
}

}  // namespace

QList<Json> userRowsOf(const Json& answer) {
    const Json* list = listMember(answer, "rows");
    if (!list) list = listMember(answer, "data");
    if (!list && answer.is_array()) list = &answer;
    QList<Json> rows;
    if (!list) return rows;
    for (const Json& entry : *list) {
        if (entry.is_object()) rows.append(entry);
    }
    return rows;
}

UserTabs splitUserTabs(const QList<Json>& rows) {
    UserTabs tabs;
    for (const Json& row : rows) {
        const Json* role = presentField(row, "role");
        // The match is exact, so "Merchant" lands in staff.
        const bool merchant = role && role->is_string() && role->get<std::string>() == "merchant";
        (merchant ? tabs.merchants : tabs.staff).append(row);
    }
    return tabs;
}

bool isDisabledAccount(const Json& row) {
    if (presentField(row, "disabled_at")) return true;
    return isJsonFalse(presentField(row, "is_active"));
}

QString accountRoleOf(const Json& row) {
    const Json* role = presentField(row, "role");
    return role && role->is_string() ? role->get<QString>() : u"guest"_s;
}

}  // namespace tarvo
