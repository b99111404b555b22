#pragma once

#include "features/feedback/data/models/feedback_category.h"
#include "features/feedback/data/models/feedback_filter_state.h"
#include "features/feedback/data/models/feedback_suggestion.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QMap>
#include <QtCore/QSet>
#include <optional>
#include <qcoro/qcorotask.h>

class QLineEdit;

namespace tarvo {

class AppPageBody;
class RebuiltRegion;

// The board of feature suggestions every signed-in user shares, at "/feedback": scope chips, a search
// applied on the button or Enter, four drop-downs, the cards with their vote boxes, and the pager. The
// filter lives in feedbackFilterStateProvider; a route query replaces it once the first frame is drawn,
// and every change is written back into the location in place. The page shown is always the one of the
// filter in force.
class FeedbackBoardScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit FeedbackBoardScreen(QMap<QString, QString> query, QWidget* parent = nullptr);

    QLineEdit* searchBox() const { return search_; }
    bool isVoteUnderWay(const QString& suggestionId) const { return votesUnderWay_.contains(suggestionId); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateFilter(const FeedbackFilterState& filter);
    void applyChange(const FeedbackFilterState::Change& change);
    void drawControls();
    void drawResults();
    QWidget* filterRow() const;
    QWidget* resultsView() const;
    QWidget* pager(const SuggestionsPageResult& page) const;
    QCoro::Task<> toggleVote(FeedbackSuggestion suggestion);
    const FeedbackFilterState& filter() const;

    QMap<QString, QString> query_;
    QSet<QString> votesUnderWay_;
    AsyncValue<SuggestionsPageResult> page_;
    // The filter the page on screen was read for: a page of another one is not shown while its own loads.
    std::optional<FeedbackFilterState> pageFilter_;
    std::optional<QList<FeedbackCategory>> categories_;
    QLineEdit* search_;
    RebuiltRegion* scopes_;
    RebuiltRegion* filters_;
    RebuiltRegion* results_;
    AppPageBody* body_;
};

}  // namespace tarvo
