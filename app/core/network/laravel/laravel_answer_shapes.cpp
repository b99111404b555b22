/*
 * Picks objects, rows, counts and ids out of decoded answers. The const readers look fields up
 * through one helper that yields null for anything missing, so they only test the kind of value
 * they got. Row readers share one walk that collects pointers into the answer; the copying lists
 * and the flattened profile rows are built on it, while the take variants walk a mutable answer
 * and move its rows out.
 */
#include "core/network/laravel/laravel_answer_shapes.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/finite_number.h"
#include "core/utils/type_error.h"

#include <QtCore/QString>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvo {

namespace {
// The member, or null when the value is no object or lacks it.
const Json& member(const Json& object, const std::string& field) {
    // Static, so the returned reference stays valid after the call.
    static const Json absent;
    if (!object.is_object()) return absent;
    const auto found = object.find(field);
    return found == object.end() ? absent : *found;
}

constexpr qsizetype noBound = std::numeric_limits<qsizetype>::max();

// Zero and negative counts mean no bound, so a per_page of 0 reads all rows, not none.
qsizetype askedCount(const std::optional<qint64>& count) { return count && *count > 0 ? qsizetype(*count) : noBound; }

qint64 truncatedCount(double value) {
    // Clamped, since converting a real outside the range of qint64 is undefined.
    constexpr auto lowest = double(std::numeric_limits<qint64>::min());
    // As a double this rounds up to 2^63, one past the largest qint64, so the comparison below has
    // to be >= and not >.
    constexpr auto highest = double(std::numeric_limits<qint64>::max());
    if (std::isnan(value)) return 0;
    if (value <= lowest) return std::numeric_limits<qint64>::min();
    if (value >= highest) return std::numeric_limits<qint64>::max();
    return qint64(std::trunc(value));
}
}  // namespace

Json objectOrWhole(const Json& answer) {
    const auto& data = member(answer, "data");
    return data.is_object() ? data : answer;
}

Json objectOrEmpty(const Json& answer) {
    const auto& data = member(answer, "data");
    return data.is_object() ? data : Json::object();
}

// The reference points into `me`, so the answer must outlive it.
const Json& accountOf(const Json& me) {
    const auto& user = member(me, "user");
    return user.is_object() ? user : me;
}

QList<const Json*> objectRowsUpTo(const Json& answer, qsizetype asked) {
    const auto& list = answer.is_array() ? answer : member(answer, "data");
    QList<const Json*> objects;
    if (!list.is_array()) return objects;
    objects.reserve(std::min(qsizetype(list.size()), std::max<qsizetype>(asked, 0)));
    for (const auto& element : list) {
        // Tested before each append, so an `asked` of 0 or less gives no rows. Dropped elements do
        // not count: [1, {a}, {b}] with 1 asked gives {a}.
        if (objects.size() >= asked) break;
        if (element.is_object()) objects.append(&element);
    }
    return objects;
}

QList<const Json*> objectRows(const Json& answer) { return objectRowsUpTo(answer, noBound); }

QList<Json> objectListUpTo(const Json& answer, qsizetype asked) {
    QList<Json> objects;
    for (const Json* row : objectRowsUpTo(answer, asked)) objects.append(*row);
    return objects;
}

QList<Json> objectList(const Json& answer) { return objectListUpTo(answer, noBound); }

QList<Json> takeObjectListUpTo(Json&& answer, qsizetype asked) {
    Json* list = &answer;
    if (!answer.is_array()) {
        // Here end() stands for both an answer that is no object and one without "data".
        const auto data = answer.is_object() ? answer.find("data") : answer.end();
        if (data == answer.end()) return {};
        list = &*data;
    }
    QList<Json> objects;
    if (!list->is_array()) return objects;
    objects.reserve(std::min(qsizetype(list->size()), std::max<qsizetype>(asked, 0)));
    for (Json& element : *list) {
        if (objects.size() >= asked) break;
        if (element.is_object()) objects.append(std::move(element));
    }
    return objects;
}

QList<Json> takeObjectList(Json&& answer) { return takeObjectListUpTo(std::move(answer), noBound); }

qsizetype askedRows(const Json& filters) {
    // The first key that is not null decides alone: per_page "abc" with limit 20 gives no bound,
    // not 20.
    for (const char* key : {"per_page", "limit"}) {
        const Json& value = member(filters, key);
        if (value.is_null()) continue;
        if (value.is_number_integer()) return askedCount(value.get<qint64>());
        return askedCount(value.is_string() ? parseInteger(value.get<QString>()) : std::nullopt);
    }
    return noBound;
}

qsizetype askedRows(const QueryParams& query) {
    for (const QString& key : {u"per_page"_s, u"limit"_s}) {
        // Here a name that is present decides even when its value is empty.
        for (const auto& [name, value] : query)
            if (name == key) return askedCount(parseInteger(value));
    }
    return noBound;
}

qint64 countField(const Json& object, const std::string& field) {
    const auto& value = member(object, field);
    if (value.is_null()) return 0;
    if (value.is_number_integer()) {
        // Read as qint64, a larger unsigned value would come out negative, so it is capped.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::numeric_limits<qint64>::max();
        return value.get<qint64>();
    }
    if (value.is_number_float()) return truncatedCount(value.get<double>());
    throw TypeError(u"The count \"%1\" must be a number, found %2"_s
                        .arg(QString::fromStdString(field), QString::fromLatin1(value.type_name())));
}

QString idField(const Json& object, const std::string& field) {
    return jsonText(member(object, field));
}

Json flattenProfileRow(const Json& row) {
    if (!row.is_object()) return row;
    auto flat = row;
    const auto& profile = member(row, "profile");
    if (profile.is_object()) {
        for (const auto& [name, value] : profile.items()) flat[name] = value;
    }
    // Last, because the profile may have overwritten "id": {id: 7, profile: {id: 3, name: A}}
    // gives id 7 and name A. A row without an id gets null.
    flat["id"] = member(row, "id");
    return flat;
}

QList<Json> profileRowsUpTo(const Json& answer, qsizetype asked) {
    auto rows = objectListUpTo(answer, asked);
    for (auto& row : rows) row = flattenProfileRow(row);
    return rows;
}

QList<Json> profileRowsOf(const Json& answer) { return profileRowsUpTo(answer, noBound); }

}  // namespace tarvo
