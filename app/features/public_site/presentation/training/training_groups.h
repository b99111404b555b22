#pragma once

#include "features/public_site/data/models/training_lesson.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// One heading of the library and its lessons in catalogue order.
struct TrainingGroup {
    QString heading;
    QList<TrainingLesson> lessons;
};

// Whether a lesson passes the search: the trimmed, lower-cased search is empty or found in its title,
// category, English title and English category together (both languages in either interface).
bool trainingLessonMatches(const TrainingLesson& lesson, const QString& search);

// The lessons that pass the search, grouped by category (by its English name when `isEn`), the groups in
// the order their first lesson comes in the catalogue.
QList<TrainingGroup> trainingGroups(const QList<TrainingLesson>& lessons, const QString& search, bool isEn);

}  // namespace tarvo
