#pragma once

#include "features/public_site/data/models/training_lesson.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;

namespace tarvo {

class RebuiltRegion;
class TrainingLessonCard;

// The training library ("/training"): the catalogue's lessons under their category headings, searched
// as the user types in both languages, each opened as an outside video link. One lesson opens at a
// time; while it opens every card waits, and a failure shows in a snackbar. Every visit reads the
// catalogue afresh.
class TrainingLibraryScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit TrainingLibraryScreen(QWidget* parent = nullptr);

    // Asks for the lesson's viewing link and opens it; nothing while another lesson opens.
    QCoro::Task<> watchLesson(int number);
    std::optional<int> lessonBeingOpened() const { return opening_; }

protected:
    void retranslateUi() override;

private:
    void showLessons(const QList<TrainingLesson>& lessons);
    QWidget* drawGroups();
    void markOpening();

    QList<TrainingLesson> lessons_;
    std::optional<int> opening_;
    QLabel* heading_;
    QLabel* count_;
    QLineEdit* search_;
    RebuiltRegion* groups_;
    QList<TrainingLessonCard*> cards_;
};

}  // namespace tarvo
