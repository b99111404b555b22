#pragma once

namespace tarvo {

struct AppPage;

// Feedback: the suggestion board with its pages below it, and the platform owner's moderation.
extern const AppPage feedbackBoardPage;
extern const AppPage createSuggestionPage;
extern const AppPage suggestionDetailPage;
extern const AppPage bugReportPage;
extern const AppPage roadmapPage;
extern const AppPage changelogPage;
extern const AppPage adminFeedbackPage;

}  // namespace tarvo
