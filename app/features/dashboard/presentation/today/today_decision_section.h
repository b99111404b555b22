#pragma once

#include "framework/state/consumer_view.h"

namespace tarvo {

class RebuiltRegion;

// What needs the user's decision today, most urgent first: at most four cards, the rest folded behind a
// toggle into one-line rows. A loading view while today's picture loads (or reloads), an error card without
// a retry when it failed (the next operational change reads it again), a green all-clear line when nothing
// waits. Every card, count and row opens its page on top of the home.
class TodayDecisionSection : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int shownCards = 4;

    explicit TodayDecisionSection(QWidget* parent = nullptr);

    bool isExpanded() const { return expanded_; }

protected:
    void retranslateUi() override;

private:
    void rebuild();

    bool expanded_ = false;
    RebuiltRegion* body_;
};

}  // namespace tarvo
