/*
 * Builds the pills that show a status or a support count. Each function allocates a new
 * FeedbackPill without a parent, so whoever calls it has to place the pill in a widget tree, and
 * the argument's enum type picks the feedbackLabel and feedbackColor overloads.
 */
#include "features/feedback/presentation/widgets/feedback_badges.h"

#include "core/localization/app_localization_context.h"
#include "core/widgets/icons/material_icon.h"
#include "features/feedback/presentation/widgets/feedback_pill.h"
#include "features/feedback/presentation/widgets/feedback_texts.h"

namespace tarvo {

namespace {
// Opaque ARGB: alpha 0xFF leads, then red 0x0E, green 0xA5 and blue 0xE9. Tint and icon share it.
constexpr quint32 supportingSky = 0xFF0EA5E9;
}

FeedbackPill* SuggestionStatusBadge(SuggestionStatus status) {
    return new FeedbackPill(u"suggestion_status_badge"_s, feedbackLabel(status), FeedbackPill::tinted(feedbackColor(status)));
}

FeedbackPill* BugStatusBadge(BugReportStatus status) {
    return new FeedbackPill(u"bug_status_badge"_s, feedbackLabel(status), FeedbackPill::tinted(feedbackColor(status)));
}

FeedbackPill* SupportingCompaniesBadge(int count) {
    auto* badge = new FeedbackPill(u"supporting_companies_badge"_s, supportingCompaniesText(count),
                                   FeedbackPill::tinted(supportingSky));
    badge->setIcon(materialIcon(u"business"_s, [] { return supportingSky; }));
    badge->setToolTip(trText(u"عدد الشركات اللي أيدت الاقتراح ده (من غير ما نظهر أساميها)"_s,
                             u"Number of distinct companies supporting this suggestion (anonymized)"_s));
    return badge;
}

}  // namespace tarvo
