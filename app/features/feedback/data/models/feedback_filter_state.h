#pragma once

#include "features/feedback/data/models/feedback_enums.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The board's filter; a default one is the board's initial filter.
struct FeedbackFilterState {
    static constexpr int maximumPage = 9999;

    QString searchQuery;
    std::optional<SuggestionType> type;
    std::optional<QString> sectionSlug;
    std::optional<SuggestionStatus> status;
    SuggestionScopeFilter scope = SuggestionScopeFilter::all;
    SuggestionSortOrder sort = SuggestionSortOrder::mostVoted;
    int page = 1;
    int pageSize = 20;

    // What copyWith changes: a given value replaces the old one, a set clear flag empties its field
    // whatever is given; the page is always given; the page size is kept.
    struct Change {
        std::optional<QString> searchQuery;
        std::optional<SuggestionType> type;
        std::optional<QString> sectionSlug;
        std::optional<SuggestionStatus> status;
        std::optional<SuggestionScopeFilter> scope;
        std::optional<SuggestionSortOrder> sort;
        bool clearType = false;
        bool clearSection = false;
        bool clearStatus = false;
        int page = 1;
    };
    FeedbackFilterState copyWith(const Change& change) const;

    // Only what differs from the initial filter, in the order "q" (trimmed, when not blank), "type",
    // "section", "status", "scope", "sort", "page" (above 1); never the page size.
    QList<QPair<QString, QString>> toQueryParameters() const;
    // Unknown type, status, scope or sort texts read as their fallbacks; the page is clamped to 1 to
    // 9999 (an unreadable one is 1); the page size is 20.
    static FeedbackFilterState fromQueryParameters(const QMap<QString, QString>& query);

    // A search text (as stored, blanks included), a type, a module or a status is set, or the scope is not
    // "all": what Reset undoes.
    bool hasActiveFilter() const;

    friend bool operator==(const FeedbackFilterState&, const FeedbackFilterState&) = default;
};

}  // namespace tarvo
