/*
 * Turns JSON filters, or a plain list of strings, into the key and value pairs of a query; keys
 * and values are left unescaped. The three filter functions differ only in the two switches they
 * hand to encodeFilters, which settle how lists and booleans are written. setQueryValue works on
 * pairs already built and gives a key a single entry.
 */
#include "core/network/laravel/laravel_query_encoding.h"

#include "core/network/laravel/laravel_json_text.h"

#include <QtCore/QStringList>
#include <algorithm>
#include <stdexcept>

namespace tarvo {

namespace {
enum class Lists { asText, indexed };
enum class Booleans { words, digits };

QString valueText(const Json& value, Booleans booleans) {
    if (value.is_boolean() && booleans == Booleans::digits) return value.get<bool>() ? u"1"_s : u"0"_s;
    return jsonText(value);
}

QString indexedKey(const QString& key, qsizetype index) {
    return key + u'[' + QString::number(index) + u']';
}

QueryParams encodeFilters(const Json& filters, Lists lists, Booleans booleans) {
    QueryParams query;
    if (filters.is_null()) return query;
    if (!filters.is_object()) throw std::invalid_argument("query filters must be a JSON object");
    for (const auto& [name, value] : filters.items()) {
        if (value.is_null()) continue;
        const auto key = QString::fromStdString(name);
        if (value.is_array() && lists == Lists::indexed) {
            // A null element is not skipped as a null entry is: it goes through jsonText under its
            // own index, so the numbering always matches the list.
            for (std::size_t i = 0; i < value.size(); ++i)
                query.append({indexedKey(key, qsizetype(i)), valueText(value[i], booleans)});
        } else {
            // Under Lists::asText a list arrives here whole. It is not itself a boolean, so
            // booleans inside it are left to jsonText even with Booleans::digits.
            query.append({key, valueText(value, booleans)});
        }
    }
    return query;
}
}  // namespace

QueryParams filtersToQuery(const Json& filters) {
    return encodeFilters(filters, Lists::asText, Booleans::words);
}

QueryParams filtersToIndexedQuery(const Json& filters) {
    return encodeFilters(filters, Lists::indexed, Booleans::words);
}

QueryParams filtersToQuoteQuery(const Json& filters) {
    return encodeFilters(filters, Lists::asText, Booleans::digits);
}

QueryParams indexedQuery(const QString& key, const QStringList& values) {
    QueryParams query;
    query.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i) query.append({indexedKey(key, i), values[i]});
    return query;
}

void setQueryValue(QueryParams& query, const QString& key, const QString& value) {
    const auto isKey = [&key](const QPair<QString, QString>& entry) { return entry.first == key; };
    const auto first = std::find_if(query.begin(), query.end(), isKey);
    if (first == query.end()) {
        query.append({key, value});
        return;
    }
    first->second = value;
    // The search starts after the entry just set, so only later repeats go: setting a to 9 in a=1,
    // b=2, a=3 leaves a=9, b=2.
    query.erase(std::remove_if(first + 1, query.end(), isKey), query.end());
}

}  // namespace tarvo
