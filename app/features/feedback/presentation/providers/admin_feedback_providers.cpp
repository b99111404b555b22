/*
 * Loads the administration's suggestion list by asking the repository with one fixed filter.
 */
#include "features/feedback/presentation/providers/admin_feedback_providers.h"

#include "features/feedback/data/models/feedback_filter_state.h"
#include "features/feedback/data/repositories/feedback_repository.h"
#include "features/feedback/presentation/providers/feedback_providers.h"

namespace tarvo {

// Asks for the first page alone, so at most 100 suggestions are requested, the most voted first.
FeedbackFilterState adminSuggestionsFilter() {
    FeedbackFilterState filter;
    filter.scope = SuggestionScopeFilter::all;
    filter.sort = SuggestionSortOrder::mostVoted;
    filter.page = 1;
    filter.pageSize = 100;
    return filter;
}

// Watches the repository provider instead of reading it once, so the list depends on it.
const FutureProvider<SuggestionsPageResult> adminSuggestionsProvider([](Ref& ref) -> QCoro::Task<SuggestionsPageResult> {
    const auto repository = ref.watch(feedbackRepositoryProvider);
    co_return co_await repository->listSuggestions(adminSuggestionsFilter());
});

}  // namespace tarvo
