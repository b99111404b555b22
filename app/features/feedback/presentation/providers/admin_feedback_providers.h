#pragma once

#include "features/feedback/data/models/feedback_filter_state.h"
#include "features/feedback/data/models/feedback_suggestion.h"
#include "framework/state/future_provider.h"

namespace tarvo {

// The administration's suggestions: the first 100 of the server's most-voted order, of every status and
// author, read afresh on every visit; every filter of the administration runs on these.
extern const FutureProvider<SuggestionsPageResult> adminSuggestionsProvider;

// The administration's filter of the page read above.
FeedbackFilterState adminSuggestionsFilter();

}  // namespace tarvo
