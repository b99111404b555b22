#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>
#include <vector>

namespace tarvo {

enum class SuggestionType { featureRequest, improvement, bugReport, generalFeedback };
enum class SuggestionStatus { newStatus, underReview, investigating, planned, inProgress, completed, rejected, duplicate };
enum class BugReportStatus { newStatus, investigating, fixing, fixed, closed, duplicate };
// The priority of a suggestion and the severity of a bug report.
enum class FeedbackPriority { low, medium, high, critical };
// Pinned suggestions come first in every order; the backend sorts.
enum class SuggestionSortOrder { mostVoted, newest, mostCommented, recentlyUpdated };
enum class SuggestionScopeFilter { all, voted, mine, followed };

// One value's server (or query) string, its labels, its display colour (ARGB, 0 for none) and its icon
// (empty for none).
struct FeedbackEnumEntry {
    QString wire;
    QString ar;
    QString en;
    quint32 color = 0;
    QString icon;
};

// Each enumeration's entries in declaration order, and the value an unknown string reads as.
template <typename E>
const std::vector<FeedbackEnumEntry>& feedbackEnumEntries();
template <typename E>
E feedbackEnumFallback();

template <>
const std::vector<FeedbackEnumEntry>& feedbackEnumEntries<SuggestionType>();
template <>
const std::vector<FeedbackEnumEntry>& feedbackEnumEntries<SuggestionStatus>();
template <>
const std::vector<FeedbackEnumEntry>& feedbackEnumEntries<BugReportStatus>();
template <>
const std::vector<FeedbackEnumEntry>& feedbackEnumEntries<FeedbackPriority>();
template <>
const std::vector<FeedbackEnumEntry>& feedbackEnumEntries<SuggestionSortOrder>();
template <>
const std::vector<FeedbackEnumEntry>& feedbackEnumEntries<SuggestionScopeFilter>();
template <>
SuggestionType feedbackEnumFallback<SuggestionType>();
template <>
SuggestionStatus feedbackEnumFallback<SuggestionStatus>();
template <>
BugReportStatus feedbackEnumFallback<BugReportStatus>();
template <>
FeedbackPriority feedbackEnumFallback<FeedbackPriority>();
template <>
SuggestionSortOrder feedbackEnumFallback<SuggestionSortOrder>();
template <>
SuggestionScopeFilter feedbackEnumFallback<SuggestionScopeFilter>();

template <typename E>
const FeedbackEnumEntry& feedbackEnumEntry(E value) {
    return feedbackEnumEntries<E>()[static_cast<std::size_t>(value)];
}

// The server or query string.
template <typename E>
QString wireValue(E value) {
    return feedbackEnumEntry(value).wire;
}

// The label in the interface language in force.
QString feedbackLabelOf(const FeedbackEnumEntry& entry);
template <typename E>
QString feedbackLabel(E value) {
    return feedbackLabelOf(feedbackEnumEntry(value));
}

template <typename E>
quint32 feedbackColor(E value) {
    return feedbackEnumEntry(value).color;
}

// The value whose string equals the text exactly (case matters), first in declaration order; the
// enumeration's fallback for none or any other text.
template <typename E>
E parseFeedbackEnum(const std::optional<QString>& text) {
    if (text) {
        const auto& entries = feedbackEnumEntries<E>();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].wire == *text) return static_cast<E>(i);
    }
    return feedbackEnumFallback<E>();
}

// Every value in declaration order.
template <typename E>
QList<E> feedbackEnumValues() {
    QList<E> values;
    for (std::size_t i = 0; i < feedbackEnumEntries<E>().size(); ++i) values.append(static_cast<E>(i));
    return values;
}

}  // namespace tarvo
