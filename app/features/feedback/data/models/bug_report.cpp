/*
 * Turns backend JSON into bug reports and their messages, field by field through the feedback
 * helpers. Section, reporter and author are read with a fallback at hand, while the fields read as
 * optional text may stay empty.
 */
#include "features/feedback/data/models/bug_report.h"

#include "core/utils/json_record_fields.h"
#include "features/feedback/data/models/feedback_category.h"
#include "features/feedback/data/models/feedback_record_fields.h"
#include "features/feedback/data/models/technical_context_collector.h"

namespace tarvo {

// The caller supplies now, which serves as the fallback for created_at, so the result does not
// depend on a clock read here.
BugReport BugReport::fromJson(const Json& json, const QDateTime& now) {
    BugReport r;
    r.id = feedbackText(json, "id");
    r.title = feedbackText(json, "title");
    r.description = feedbackText(json, "description");
    r.stepsToReproduce = feedbackOptionalText(json, "steps_to_reproduce");
    r.expectedResult = feedbackOptionalText(json, "expected_result");
    r.actualResult = feedbackOptionalText(json, "actual_result");
    r.severity = parseFeedbackEnum<FeedbackPriority>(feedbackOptionalText(json, "severity"));
    r.status = parseFeedbackEnum<BugReportStatus>(feedbackOptionalText(json, "status"));
    r.sectionSlug = feedbackText(json, "section_slug", u"general"_s);
    // Must come after the slug, whose label is the fallback here. With neither field in the JSON,
    // the slug is "general" and the name is the label for "general".
    r.sectionNameAr = feedbackText(json, "section_name_ar", FeedbackCategory::labelForSlug(r.sectionSlug));
    r.reporterName = feedbackText(json, "reporter_name", defaultFeedbackUserName());
    r.reporterRole = feedbackText(json, "reporter_role", u"user"_s);
    r.companyName = feedbackOptionalText(json, "company_name");
    // Taken over when it is an object, and then through sanitize; otherwise technicalContext keeps
    // its default.
    if (const Json* context = objectField(json, "technical_context"))
        r.technicalContext = TechnicalContextCollector::sanitize(*context);
    r.adminNotes = feedbackOptionalText(json, "admin_notes");
    r.officialResponse = feedbackOptionalText(json, "official_response");
    r.createdAt = feedbackTime(json, "created_at", now);
    return r;
}

// English comes from the slug's label and Arabic from the stored name, so a name sent by the
// backend affects the Arabic text alone.
QString BugReport::localizedSectionName(bool isEn) const {
    return isEn ? FeedbackCategory::localizedLabelForSlug(sectionSlug) : sectionNameAr;
}

BugReportMessage BugReportMessage::fromJson(const Json& json) {
    return {.authorName = feedbackText(json, "author_name", defaultFeedbackUserName()),
            .isStaff = feedbackFlag(json, "is_staff"),
            .body = feedbackText(json, "body")};
}

}  // namespace tarvo
