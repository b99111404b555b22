#pragma once

#include "features/feedback/data/models/bug_report.h"
#include "features/feedback/data/models/changelog_entry.h"
#include "features/feedback/data/models/feedback_category.h"
#include "features/feedback/data/models/feedback_filter_state.h"
#include "features/feedback/data/models/feedback_suggestion.h"
#include "framework/state/future_provider.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider.h"
#include "framework/state/provider_container.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <memory>

namespace tarvo {

class FeedbackRepository;
struct FeedbackRoadmap;

// The one feedback repository, made afresh at every sign-in and sign-out, so every read below is dropped
// with it and never shown to another user.
extern const Provider<std::shared_ptr<const FeedbackRepository>> feedbackRepositoryProvider;

// The board's filter, the initial one until the board sets another; kept for the whole process, so the
// last filter survives leaving the board (and a change of user).
class FeedbackFilterNotifier : public Notifier<FeedbackFilterState> {
public:
    void set(FeedbackFilterState filter) { setState(std::move(filter)); }

protected:
    FeedbackFilterState build() override { return {}; }
};
extern const NotifierProvider<FeedbackFilterNotifier> feedbackFilterStateProvider;

// The board's page for the filter in force, read again on every change of the filter; an answer for an
// earlier filter never lands.
extern const FutureProvider<SuggestionsPageResult> suggestionsPageProvider;
// One suggestion with its comments, attachments and history, by id.
extern const FutureProviderFamily<FeedbackSuggestionDetail, QString> suggestionDetailProvider;
// The suggestions like a title; empty at once, without a request, for 2 characters or fewer (trimmed).
extern const FutureProviderFamily<QList<FeedbackSuggestion>, QString> similarSuggestionsProvider;
// The signed-in user's bug reports, and every bug report (administration).
extern const FutureProvider<QList<BugReport>> myBugReportsProvider;
extern const FutureProvider<QList<BugReport>> adminBugReportsProvider;
extern const FutureProviderFamily<BugReportDetail, QString> bugReportDetailProvider;
extern const FutureProvider<QList<ChangelogEntry>> changelogProvider;
extern const FutureProvider<FeedbackRoadmap> roadmapProvider;
extern const FutureProvider<FeedbackAdminKpis> feedbackAdminKpisProvider;
// The modules; the built-in list when the backend has none or fails.
extern const FutureProvider<QList<FeedbackCategory>> feedbackCategoriesProvider;

// Drops the read (a provider or a family member) once `view` is gone and nothing else shows it, so the next screen that watches it loads it
// afresh. The container must outlive the view.
template <typename P>
void releaseFeedbackReadWith(QWidget* view, ProviderContainer& container, P read) {
    QObject::connect(view, &QObject::destroyed, [&container, read] { container.release(read); });
}

}  // namespace tarvo
