/*
 * Builds suggestions, their comments, their status history and the admin counters from JSON. The
 * readers are tolerant, so a record with gaps still yields a complete value, with defaults for
 * names, counts and times. Section names missing from a suggestion come from the built-in
 * categories. The caller passes the time used for missing dates, so records read with the same
 * value agree on it.
 */
#include "features/feedback/data/models/feedback_suggestion.h"

#include "core/utils/json_record_fields.h"
#include "features/feedback/data/models/feedback_category.h"
#include "features/feedback/data/models/feedback_record_fields.h"

namespace tarvo {

FeedbackSuggestion FeedbackSuggestion::fromJson(const Json& json, const QDateTime& now) {
    FeedbackSuggestion s;
    s.id = feedbackText(json, "id");
    s.title = feedbackText(json, "title");
    s.description = feedbackText(json, "description");
    // The optional reader lets a missing type reach the parser as none; both that and an unknown
    // text such as "idea" become featureRequest.
    s.type = parseFeedbackEnum<SuggestionType>(feedbackOptionalText(json, "type"));
    s.sectionSlug = feedbackText(json, "section_slug", u"general"_s);
    // Needs sectionSlug, so the slug must be read first. Without a name, the slug "finance_wallet"
    // gives its built-in Arabic name, and an unlisted slug gives the slug itself.
    s.sectionNameAr = feedbackText(json, "section_name_ar", FeedbackCategory::labelForSlug(s.sectionSlug));
    s.status = parseFeedbackEnum<SuggestionStatus>(feedbackOptionalText(json, "status"));
    s.priority = parseFeedbackEnum<FeedbackPriority>(feedbackOptionalText(json, "priority"));
    s.authorDisplayName = feedbackText(json, "author_display_name", defaultFeedbackUserName());
    s.authorRole = feedbackText(json, "author_role", u"user"_s);
    s.isPinned = feedbackFlag(json, "is_pinned");
    s.officialResponse = feedbackOptionalText(json, "official_response");
    s.rejectionReason = feedbackOptionalText(json, "rejection_reason");
    s.mergedIntoId = feedbackOptionalText(json, "merged_into_id");
    // The nested object takes precedence over the flat key: once it is there, a missing title
    // inside it leaves the title empty and "merged_into_title" is not consulted.
    if (const Json* primary = objectField(json, "merged_into"))
        s.mergedIntoTitle = feedbackOptionalText(*primary, "title");
    else
        s.mergedIntoTitle = feedbackOptionalText(json, "merged_into_title");
    s.mergeReason = feedbackOptionalText(json, "merge_reason");
    s.roadmapStage = feedbackOptionalText(json, "roadmap_stage");
    s.votesCount = feedbackCount(json, "votes_count", 0);
    // Falls back to 1 where the other counts fall back to 0; an explicit 0 from the server stays
    // 0.
    s.supportingCompaniesCount = feedbackCount(json, "supporting_companies_count", 1);
    s.commentsCount = feedbackCount(json, "comments_count", 0);
    s.followersCount = feedbackCount(json, "followers_count", 0);
    // The text "true" does not count as a vote; the JSON boolean true or the number 1 is needed.
    s.hasVoted = feedbackFlag(json, "has_voted");
    s.isFollowing = feedbackFlag(json, "is_following");
    s.createdAt = feedbackTime(json, "created_at", now);
    return s;
}

// English is worked out from the slug on each call, and the Arabic name is the one stored when the
// record was read.
QString FeedbackSuggestion::localizedSectionName(bool isEn) const {
    return isEn ? FeedbackCategory::localizedLabelForSlug(sectionSlug) : sectionNameAr;
}

FeedbackComment FeedbackComment::fromJson(const Json& json, const QDateTime& now) {
    // The default author name is fixed in the language in force at reading, so a later language
    // switch does not alter comments already read.
    return {.id = feedbackText(json, "id"),
            .parentId = feedbackOptionalText(json, "parent_id"),
            .authorName = feedbackText(json, "author_name", defaultFeedbackUserName()),
            .isOfficial = feedbackFlag(json, "is_official"),
            .body = feedbackText(json, "body"),
            .createdAt = feedbackTime(json, "created_at", now)};
}

FeedbackStatusEntry FeedbackStatusEntry::fromJson(const Json& json, const QDateTime& now) {
    // The status is kept as the server's text and not parsed, so an unknown one survives as it is;
    // "new" matches the wire string of newStatus.
    return {.newStatus = feedbackText(json, "new_status", u"new"_s),
            .comment = feedbackOptionalText(json, "comment"),
            .changedByName = feedbackText(json, "changed_by_name", defaultFeedbackTeamName()),
            .createdAt = feedbackTime(json, "created_at", now)};
}

FeedbackAdminKpis FeedbackAdminKpis::fromJson(const Json& json) {
    // A missing counter reads as 0 and cannot be told apart from a real zero.
    return {.totalSuggestions = feedbackCount(json, "total_suggestions", 0),
            .openSuggestions = feedbackCount(json, "open_suggestions", 0),
            .inProgressSuggestions = feedbackCount(json, "in_progress_suggestions", 0),
            .completedSuggestions = feedbackCount(json, "completed_suggestions", 0),
            .unhandledBugReports = feedbackCount(json, "unhandled_bug_reports", 0)};
}

}  // namespace tarvo
