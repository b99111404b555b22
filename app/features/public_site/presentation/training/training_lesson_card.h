#pragma once

#include "features/public_site/data/models/training_lesson.h"
#include "framework/view/view.h"

#include <functional>

namespace tarvo {

class AppIconButton;

// One lesson: its number in a round badge, its title in the interface language, its minutes (and the
// release-update remark), and a play button. A tap on the card or the button opens it; while it opens
// the button turns into a small progress ring. Disabled while any lesson opens, and for a lesson without
// a number, which cannot be asked for.
class TrainingLessonCard : public View {
    Q_OBJECT
public:
    TrainingLessonCard(const TrainingLesson& lesson, std::function<void()> onOpen, QWidget* parent = nullptr);

    // `opening`: this lesson is being opened; `locked`: some lesson is.
    void setOpening(bool opening, bool locked);
    AppIconButton* playButton() const { return play_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> onOpen_;
    bool openable_;
    bool locked_ = false;
    AppIconButton* play_;
};

}  // namespace tarvo
