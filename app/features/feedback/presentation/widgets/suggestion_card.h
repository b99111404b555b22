#pragma once

#include "core/widgets/page_frame/card_frame.h"
#include "features/feedback/data/models/feedback_suggestion.h"

#include <functional>

namespace tarvo {

class UpvoteButton;

// One suggestion of the board: the vote box at the start and beside it the tags, title, two lines of
// description, the merge note of a duplicate, the team's response and the footer. A tap anywhere but on
// the vote box opens it. A pinned suggestion has a thicker accent border.
class SuggestionCard : public CardFrame {
    Q_OBJECT
public:
    SuggestionCard(const FeedbackSuggestion& suggestion, bool voteUnderWay, std::function<void()> onVote,
                   std::function<void()> onOpen, QWidget* parent = nullptr);

    UpvoteButton* voteBox() const { return vote_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool pinned_;
    UpvoteButton* vote_;
};

}  // namespace tarvo
