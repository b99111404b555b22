/*
 * Changes the board's filter by copying it and converts it to and from query parameters. Values
 * equal to the initial filter are left out when writing, and reading fills them in again, so the
 * defaults on both sides must agree.
 */
#include "features/feedback/data/models/feedback_filter_state.h"

#include <algorithm>

namespace tarvo {

FeedbackFilterState FeedbackFilterState::copyWith(const Change& change) const {
    FeedbackFilterState next = *this;
    if (change.searchQuery) next.searchQuery = *change.searchQuery;
    // An empty optional in the change means "keep", so it cannot also mean "remove"; the clear
    // flag says that, and it wins over a given value.
    if (change.clearType)
        next.type.reset();
    else if (change.type)
        next.type = change.type;
    if (change.clearSection)
        next.sectionSlug.reset();
    else if (change.sectionSlug)
        next.sectionSlug = change.sectionSlug;
    if (change.clearStatus)
        next.status.reset();
    else if (change.status)
        next.status = change.status;
    if (change.scope) next.scope = *change.scope;
    if (change.sort) next.sort = *change.sort;
    // Set without a test, so a change that names no page goes back to 1: picking a status while on
    // page 4 shows page 1 of the new results.
    next.page = change.page;
    return next;
}

QList<QPair<QString, QString>> FeedbackFilterState::toQueryParameters() const {
    QList<QPair<QString, QString>> query;
    const QString search = searchQuery.trimmed();
    if (!search.isEmpty()) query.append({u"q"_s, search});
    if (type) query.append({u"type"_s, wireValue(*type)});
    if (sectionSlug && !sectionSlug->isEmpty()) query.append({u"section"_s, *sectionSlug});
    if (status) query.append({u"status"_s, wireValue(*status)});
    // A status of planned on page 3 gives status=planned and page=3, while the initial filter
    // gives an empty list.
    if (scope != SuggestionScopeFilter::all) query.append({u"scope"_s, wireValue(scope)});
    if (sort != SuggestionSortOrder::mostVoted) query.append({u"sort"_s, wireValue(sort)});
    if (page > 1) query.append({u"page"_s, QString::number(page)});
    return query;
}

FeedbackFilterState FeedbackFilterState::fromQueryParameters(const QMap<QString, QString>& query) {
    FeedbackFilterState filter;
    filter.searchQuery = query.value(u"q"_s);
    const auto present = [&](const QString& key) -> std::optional<QString> {
        if (!query.contains(key)) return std::nullopt;
        return query.value(key);
    };
    // An empty text is skipped, or the parser would turn it into featureRequest and filter by it.
    if (const auto type = present(u"type"_s); type && !type->isEmpty()) filter.type = parseFeedbackEnum<SuggestionType>(type);
    filter.sectionSlug = present(u"section"_s);
    if (const auto status = present(u"status"_s); status && !status->isEmpty())
        filter.status = parseFeedbackEnum<SuggestionStatus>(status);
    // No test for empty text is needed here, as the fallbacks are the initial scope and sort.
    filter.scope = parseFeedbackEnum<SuggestionScopeFilter>(present(u"scope"_s));
    filter.sort = parseFeedbackEnum<SuggestionSortOrder>(present(u"sort"_s));
    bool ok = false;
    // Read as 64 bits and clamped before the cast to int, so 5000000000 becomes 9999 instead of
    // overflowing, and -3 becomes 1.
    const qlonglong page = query.value(u"page"_s, u"1"_s).toLongLong(&ok);
    filter.page = ok ? static_cast<int>(std::clamp<qlonglong>(page, 1, maximumPage)) : 1;
    filter.pageSize = 20;
    return filter;
}

bool FeedbackFilterState::hasActiveFilter() const {
    // Sort and page do not count, as they narrow nothing.
    return !searchQuery.isEmpty() || type || sectionSlug || status || scope != SuggestionScopeFilter::all;
}

}  // namespace tarvo
