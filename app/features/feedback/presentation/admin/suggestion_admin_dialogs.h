#pragma once

#include "features/feedback/data/models/feedback_suggestion.h"
#include "features/feedback/data/repositories/feedback_repository.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The working values of the update dialog, from the suggestion: a missing response or reason is empty.
SuggestionAdminChange updateDraftFor(const FeedbackSuggestion& suggestion);
// A chosen status; "planned", "in_progress" and "completed" also become the roadmap stage, any other
// status leaves the stage as it is.
void chooseSuggestionStatus(SuggestionAdminChange& draft, SuggestionStatus status);

// What the administration's dialogs of one suggestion card need: where their messages go (the card,
// while it stands), the requests they send and what runs after a success.
struct SuggestionAdminActions {
    QPointer<QWidget> card;
    std::function<QCoro::Task<void>(QString id, SuggestionAdminChange change)> update;
    std::function<QCoro::Task<void>(QString sourceId, QString targetId, QString reason)> merge;
    std::function<void()> refreshAll;
};

// Status, priority, roadmap stage, pin, the team's response and, while the status is rejected, the
// decline reason (still sent after leaving rejected). Stays open with its entries after a failure.
QCoro::Task<> showSuggestionUpdateDialog(QWidget* context, FeedbackSuggestion suggestion, SuggestionAdminActions actions);

// Merges the suggestion into one of the candidates (the loaded list without itself and duplicates);
// with none, only a message. An empty reason sends nothing.
QCoro::Task<> showSuggestionMergeDialog(QWidget* context, FeedbackSuggestion suggestion, QList<FeedbackSuggestion> loaded,
                                        SuggestionAdminActions actions);

}  // namespace tarvo
