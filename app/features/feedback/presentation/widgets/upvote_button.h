#pragma once

#include <QtWidgets/QAbstractButton>

namespace tarvo {

class SpinnerClock;

// The vote box of a suggestion, 60 wide: an upward arrow (a small spinner while a vote is under way),
// the count and "Vote" or "Voted". Filled with the accent blue when the user voted; inactive while a
// vote is under way.
class UpvoteButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int boxWidth = 60;

    UpvoteButton(int votes, bool voted, bool busy, std::function<void()> onTap, QWidget* parent = nullptr);

    bool isVoted() const { return voted_; }
    bool isBusy() const { return busy_; }
    QString caption() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int votes_;
    bool voted_;
    bool busy_;
    SpinnerClock* clock_ = nullptr;
};

}  // namespace tarvo
