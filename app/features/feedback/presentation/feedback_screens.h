#pragma once

namespace tarvo {

class ScreenRegistration;

// "/feedback", with the location's query.
extern const ScreenRegistration feedbackBoardScreen;
// "/feedback/suggestions/:id".
extern const ScreenRegistration suggestionDetailScreen;
// "/feedback/new" and "/feedback/bug-report", without arguments.
extern const ScreenRegistration createSuggestionScreen;
extern const ScreenRegistration bugReportScreen;
// "/feedback/roadmap" and "/feedback/changelog".
extern const ScreenRegistration roadmapScreen;
extern const ScreenRegistration changelogScreen;
// "/admin/feedback".
extern const ScreenRegistration adminFeedbackScreen;

}  // namespace tarvo
