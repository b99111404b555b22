/*
 * Makes changed copies of the demo lead filter and hashes it for use as a lookup key. copyWith and
 * qHash each go through the five fields one by one, so a new field needs a line in both.
 */
#include "features/admin/data/models/demo_lead_query.h"

namespace tarvo {

namespace {

template <typename T>
void applyChange(std::optional<T>& field, const GivenOr<T>& change) {
    if (const auto* given = std::get_if<std::optional<T>>(&change)) field = *given;
}

template <typename T>
size_t hashQueryField(const std::optional<T>& field, size_t seed) {
    // The leading flag keeps an absent field apart from a present empty one, such as no search and
    // an empty search.
    return field ? qHashMulti(seed, true, *field) : qHashMulti(seed, false);
}

}  // namespace

DemoLeadQuery DemoLeadQuery::copyWith(Change change) const {
    DemoLeadQuery next = *this;
    applyChange(next.search, change.search);
    applyChange(next.status, change.status);
    applyChange(next.governorate, change.governorate);
    applyChange(next.from, change.from);
    applyChange(next.to, change.to);
    return next;
}

size_t qHash(const DemoLeadQuery& query, size_t seed) {
    seed = hashQueryField(query.search, seed);
    seed = hashQueryField(query.status, seed);
    seed = hashQueryField(query.governorate, seed);
    seed = hashQueryField(query.from, seed);
    return hashQueryField(query.to, seed);
}

}  // namespace tarvo
