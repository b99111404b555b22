#pragma once

#include "framework/state/consumer_view.h"

class QLabel;

namespace tarvo {

class ThemedText;

// The line-haul banner of the courier's workspace, under its sync status: while line-haul mode is on
// and the courier holds sacks (the last list loaded), how many he holds and how many still need their
// pickup photo; a press opens his sacks page. Otherwise it shows nothing and takes no room, also while
// the first list loads or when it failed.
class CourierSacksBanner : public ConsumerView {
    Q_OBJECT
public:
    explicit CourierSacksBanner(QWidget* parent = nullptr);

    // The sentence shown; empty while the banner is hidden.
    QString text() const;

protected:
    void retranslateUi() override;

private:
    void showState();

    bool lineHaul_ = false;
    bool watchingSacks_ = false;
    qint64 total_ = 0;
    qint64 waiting_ = 0;
    ThemedText* text_;
};

}  // namespace tarvo
