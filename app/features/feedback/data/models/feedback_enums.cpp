/*
 * Supplies the tables that tie the feedback enumerations to their wire strings, labels, colours
 * and icons, and the values that unknown strings read as. The templates in the header do the work
 * on top of them: feedbackEnumEntry uses an enumerator's number as the row index, and
 * parseFeedbackEnum casts the matching row index back to the enumerator. Row order must therefore
 * equal declaration order. An enumeration used with those templates needs both specializations,
 * since the primary templates have no body.
 */
#include "features/feedback/data/models/feedback_enums.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

// The language is looked up on each call, so a label fetched again after a language switch comes
// out in the new language.
QString feedbackLabelOf(const FeedbackEnumEntry& entry) { return trText(entry.ar, entry.en); }

template <>
const std::vector<FeedbackEnumEntry>& feedbackEnumEntries<SuggestionType>() {
    // SuggestionType::bugReport has the number 2, so its row must be the third. Swapping rows
    // would send and show another type's strings, and a missing row would make the unchecked index
    // in feedbackEnumEntry run past the end.
    static const std::vector<FeedbackEnumEntry> entries{
        {u"feature_request"_s, u"ميزة جديدة"_s, u"New Feature"_s, 0xFF2563EB, u"auto_awesome"_s},
        {u"improvement"_s, u"تحسين ميزة موجودة"_s, u"Feature Improvement"_s, 0xFF0EA5E9, u"trending_up"_s},
        {u"bug_report"_s, u"الإبلاغ عن خطأ"_s, u"Bug Report"_s, 0xFFEF4444, u"bug_report"_s},
        {u"general_feedback"_s, u"اقتراح آخر"_s, u"General Feedback"_s, 0xFFF59E0B, u"lightbulb_outline"_s},
    };
    return entries;
}

template <>
const std::vector<FeedbackEnumEntry>& feedbackEnumEntries<SuggestionStatus>() {
    // The first enumerator is called newStatus because "new" is a C++ keyword; the wire string is
    // still "new".
    static const std::vector<FeedbackEnumEntry> entries{
        {u"new"_s, u"جديد"_s, u"New"_s, 0xFF2563EB, {}},
        {u"under_review"_s, u"تحت المراجعة"_s, u"Under Review"_s, 0xFF7C3AED, {}},
        {u"investigating"_s, u"بندرسه"_s, u"Investigating"_s, 0xFFD97706, {}},
        {u"planned"_s, u"في الخطة"_s, u"Planned"_s, 0xFF0284C7, {}},
        {u"in_progress"_s, u"بنشتغل عليه"_s, u"In Progress"_s, 0xFFEA580C, {}},
        {u"completed"_s, u"تم التنفيذ"_s, u"Completed"_s, 0xFF16A34A, {}},
        {u"rejected"_s, u"مرفوض"_s, u"Declined"_s, 0xFFDC2626, {}},
        {u"duplicate"_s, u"مكرر"_s, u"Duplicate"_s, 0xFF64748B, {}},
    };
    return entries;
}

template <>
const std::vector<FeedbackEnumEntry>& feedbackEnumEntries<BugReportStatus>() {
    // Some wire strings also occur among the suggestion statuses, but at other positions:
    // "investigating" is 1 here and 2 there. Convert between the two by string, not by number.
    static const std::vector<FeedbackEnumEntry> entries{
        {u"new"_s, u"جديد"_s, u"New"_s, 0xFF2563EB, {}},
        {u"investigating"_s, u"بنفحصها"_s, u"Investigating"_s, 0xFFD97706, {}},
        {u"fixing"_s, u"جاري الإصلاح"_s, u"Fixing"_s, 0xFFEA580C, {}},
        {u"fixed"_s, u"تم الإصلاح"_s, u"Fixed"_s, 0xFF16A34A, {}},
        {u"closed"_s, u"مغلق"_s, u"Closed"_s, 0xFF475569, {}},
        {u"duplicate"_s, u"مكرر"_s, u"Duplicate"_s, 0xFF64748B, {}},
    };
    return entries;
}

template <>
const std::vector<FeedbackEnumEntry>& feedbackEnumEntries<FeedbackPriority>() {
    // Rows run from least to most urgent, so comparing the enumerators' numbers compares urgency.
    static const std::vector<FeedbackEnumEntry> entries{
        {u"low"_s, u"منخفض"_s, u"Low"_s, 0xFF64748B, {}},
        {u"medium"_s, u"متوسط"_s, u"Medium"_s, 0xFF0284C7, {}},
        {u"high"_s, u"مرتفع"_s, u"High"_s, 0xFFEA580C, {}},
        {u"critical"_s, u"عاجل جدا"_s, u"Critical / Urgent"_s, 0xFFDC2626, {}},
    };
    return entries;
}

template <>
const std::vector<FeedbackEnumEntry>& feedbackEnumEntries<SuggestionSortOrder>() {
    static const std::vector<FeedbackEnumEntry> entries{
        {u"most_voted"_s, u"الأكثر تصويتا"_s, u"Most Voted"_s, 0, u"trending_up"_s},
        {u"newest"_s, u"الأحدث"_s, u"Newest"_s, 0, u"schedule"_s},
        {u"most_commented"_s, u"الأكثر تعليقا"_s, u"Most Commented"_s, 0, u"forum"_s},
        {u"recently_updated"_s, u"آخر تحديث"_s, u"Recently Updated"_s, 0, u"history"_s},
    };
    return entries;
}

template <>
const std::vector<FeedbackEnumEntry>& feedbackEnumEntries<SuggestionScopeFilter>() {
    static const std::vector<FeedbackEnumEntry> entries{
        {u"all"_s, u"الكل"_s, u"All"_s, 0, {}},
        {u"voted"_s, u"صوتت عليها"_s, u"Voted"_s, 0, {}},
        {u"mine"_s, u"اقتراحاتي"_s, u"My Suggestions"_s, 0, {}},
        {u"followed"_s, u"بتابعها"_s, u"Following"_s, 0, {}},
    };
    return entries;
}

template <>
SuggestionType feedbackEnumFallback<SuggestionType>() {
    // Reached for a missing text and for one that matches no row; as case matters, "BUG_REPORT"
    // ends here too.
    return SuggestionType::featureRequest;
}
template <>
SuggestionStatus feedbackEnumFallback<SuggestionStatus>() {
    return SuggestionStatus::newStatus;
}
template <>
BugReportStatus feedbackEnumFallback<BugReportStatus>() {
    return BugReportStatus::newStatus;
}
template <>
FeedbackPriority feedbackEnumFallback<FeedbackPriority>() {
    // The second row, not the first: an unknown priority is placed in the middle rather than at
    // the lowest level.
    return FeedbackPriority::medium;
}
template <>
SuggestionSortOrder feedbackEnumFallback<SuggestionSortOrder>() {
    // Must equal the default sort of FeedbackFilterState: toQueryParameters omits that default,
    // and fromQueryParameters gets it back through this fallback. The scope below depends on the
    // same match.
    return SuggestionSortOrder::mostVoted;
}
template <>
SuggestionScopeFilter feedbackEnumFallback<SuggestionScopeFilter>() {
    return SuggestionScopeFilter::all;
}

}  // namespace tarvo
