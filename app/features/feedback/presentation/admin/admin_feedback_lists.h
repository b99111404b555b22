#pragma once

#include "features/feedback/data/models/bug_report.h"
#include "features/feedback/data/models/feedback_suggestion.h"

#include <QtCore/QList>
#include <optional>

namespace tarvo {

// The loaded suggestions that pass the status filter (none passes all) and, when the trimmed search is
// not empty, hold it in the title, the description or the author's name, ignoring case; in their order.
QList<FeedbackSuggestion> filterAdminSuggestions(const QList<FeedbackSuggestion>& items,
                                                 std::optional<SuggestionStatus> status, const QString& search);

// The reports that match both filters (none matches all), in their order.
QList<BugReport> filterAdminBugReports(const QList<BugReport>& items, std::optional<BugReportStatus> status,
                                       std::optional<FeedbackPriority> severity);

// What a suggestion may be merged into: every other loaded suggestion (by id) that is not a duplicate.
QList<FeedbackSuggestion> mergeCandidates(const QList<FeedbackSuggestion>& all, const QString& sourceId);

// The suggestions as CSV text for a spreadsheet, with the English or the Arabic header (its first column
// "ID" in both). Every text field is quoted with inner quotes doubled, and one that begins with =, +, -,
// @, a tab or a carriage return is led by an apostrophe, so no field becomes a formula; the three counts
// stand bare. Each line ends in a line feed.
QString suggestionsCsv(const QList<FeedbackSuggestion>& suggestions, bool english);

}  // namespace tarvo
