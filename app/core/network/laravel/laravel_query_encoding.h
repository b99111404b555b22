#pragma once

#include "core/network/laravel/query_params.h"
#include "core/utils/json.h"

namespace tarvo {

// Filters (a JSON object, or null for none) as a query: every non-null entry in order, its value in
// its text form (jsonText). Anything but an object or null is refused with std::invalid_argument.
QueryParams filtersToQuery(const Json& filters);

// As filtersToQuery, but a list value becomes one entry per element, keyed "name[0]", "name[1]", ...;
// an empty list adds nothing.
QueryParams filtersToIndexedQuery(const Json& filters);

// As filtersToQuery, but booleans travel as "1" and "0".
QueryParams filtersToQuoteQuery(const Json& filters);

// One entry per value, keyed "key[0]", "key[1]", ... in order.
QueryParams indexedQuery(const QString& key, const QStringList& values);

// Sets the key's value where it already stands, else appends it; a repeated key keeps one entry.
void setQueryValue(QueryParams& query, const QString& key, const QString& value);

}  // namespace tarvo
