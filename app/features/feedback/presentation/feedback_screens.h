#pragma once

namespace tarvo {

class ScreenRegistration;

// "/feedback", with the location's query.
extern const ScreenRegistration feedbackBoardScreen;
// "/feedback/suggestions/:id".
extern const ScreenRegistration suggestionDetailScreen;

}  // namespace tarvo
