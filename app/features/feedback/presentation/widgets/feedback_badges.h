#pragma once

#include "features/feedback/data/models/feedback_enums.h"

namespace tarvo {

class FeedbackPill;

// The status pills of suggestions and bug reports, in the status's colour and label.
FeedbackPill* SuggestionStatusBadge(SuggestionStatus status);
FeedbackPill* BugStatusBadge(BugReportStatus status);
// The sky-blue pill of how many companies back a suggestion (never which), with its tooltip.
FeedbackPill* SupportingCompaniesBadge(int count);

}  // namespace tarvo
