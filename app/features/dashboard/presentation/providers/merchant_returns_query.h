#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What one cached page of the merchant's returns is keyed by: the page from 0, the applied search and
// the stage filter (none for every stage).
struct MerchantReturnsQuery {
    int page = 0;
    std::optional<QString> search;
    std::optional<QString> stage;

    friend bool operator==(const MerchantReturnsQuery&, const MerchantReturnsQuery&) = default;
};

// Queries that differ only in a none against an empty text share a hash; == tells them apart.
inline size_t qHash(const MerchantReturnsQuery& query, size_t seed = 0) {
    return qHashMulti(seed, query.page, query.search.value_or(QString()), query.stage.value_or(QString()));
}

}  // namespace tarvo
