/*
 * Defines the providers that turn calls of the feedback repository into reads a screen can watch.
 * Each read watches feedbackRepositoryProvider before anything else, and that one watches the
 * current user's id, so a change of user gives a new repository and runs the reads again. The
 * board's page also depends on the filter's state. The shared pointer kept in each coroutine holds
 * its repository until the answer comes, even when a newer one has taken its place.
 */
#include "features/feedback/presentation/providers/feedback_providers.h"

#include "core/providers/app_timing_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/feedback/data/repositories/feedback_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const FeedbackRepository>> feedbackRepositoryProvider([](Ref& ref) {
    // The id itself is not used: watching it is what ties the repository to the user, and without
    // this line answers read for one user would outlive a sign-out.
    ref.watch(currentUserIdProvider);
    return std::make_shared<const FeedbackRepository>(ref.watch(clockProvider));
});

const NotifierProvider<FeedbackFilterNotifier> feedbackFilterStateProvider;

const FutureProvider<SuggestionsPageResult> suggestionsPageProvider(
    [](Ref& ref) -> QCoro::Task<SuggestionsPageResult> {
        const auto repository = ref.watch(feedbackRepositoryProvider);
        // A copy of the filter is taken before the request, so one read works with one filter from
        // start to end.
        const FeedbackFilterState filter = ref.watch(feedbackFilterStateProvider);
        co_return co_await repository->listSuggestions(filter);
    });

const FutureProviderFamily<FeedbackSuggestionDetail, QString> suggestionDetailProvider(
    [](Ref& ref, const QString& id) -> QCoro::Task<FeedbackSuggestionDetail> {
        const auto repository = ref.watch(feedbackRepositoryProvider);
        co_return co_await repository->getSuggestionDetail(id);
    });

const FutureProviderFamily<QList<FeedbackSuggestion>, QString> similarSuggestionsProvider(
    [](Ref& ref, const QString& title) -> QCoro::Task<QList<FeedbackSuggestion>> {
        const auto repository = ref.watch(feedbackRepositoryProvider);
        // The length is that of the trimmed title, but the title is sent as typed: " ab " counts 2
        // and gives an empty list, "abc" counts 3 and is sent.
        if (title.trimmed().size() <= 2) co_return {};
        co_return co_await repository->findSimilarSuggestions(title);
    });

const FutureProvider<QList<BugReport>> myBugReportsProvider([](Ref& ref) -> QCoro::Task<QList<BugReport>> {
    const auto repository = ref.watch(feedbackRepositoryProvider);
    // True asks for the user's own reports; the administration's read below passes false for
    // everyone's.
    co_return co_await repository->listBugReports(true);
});

const FutureProvider<QList<BugReport>> adminBugReportsProvider([](Ref& ref) -> QCoro::Task<QList<BugReport>> {
    const auto repository = ref.watch(feedbackRepositoryProvider);
    co_return co_await repository->listBugReports(false);
});

const FutureProviderFamily<BugReportDetail, QString> bugReportDetailProvider(
    [](Ref& ref, const QString& id) -> QCoro::Task<BugReportDetail> {
        const auto repository = ref.watch(feedbackRepositoryProvider);
        co_return co_await repository->getBugReportDetail(id);
    });

const FutureProvider<QList<ChangelogEntry>> changelogProvider([](Ref& ref) -> QCoro::Task<QList<ChangelogEntry>> {
    const auto repository = ref.watch(feedbackRepositoryProvider);
    co_return co_await repository->getChangelog();
});

const FutureProvider<FeedbackRoadmap> roadmapProvider([](Ref& ref) -> QCoro::Task<FeedbackRoadmap> {
    const auto repository = ref.watch(feedbackRepositoryProvider);
    co_return co_await repository->getRoadmap();
});

const FutureProvider<FeedbackAdminKpis> feedbackAdminKpisProvider([](Ref& ref) -> QCoro::Task<FeedbackAdminKpis> {
    const auto repository = ref.watch(feedbackRepositoryProvider);
    co_return co_await repository->getAdminKpis();
});

const FutureProvider<QList<FeedbackCategory>> feedbackCategoriesProvider(
    [](Ref& ref) -> QCoro::Task<QList<FeedbackCategory>> {
        const auto repository = ref.watch(feedbackRepositoryProvider);
        co_return co_await repository->getCategories();
    });

}  // namespace tarvo
