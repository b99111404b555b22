/*
 * Filters the catalogue by the search and collects the matching lessons under their headings in a
 * single pass, keeping no state between calls.
 */
#include "features/public_site/presentation/training/training_groups.h"

#include "features/public_site/presentation/training/training_texts.h"

#include <algorithm>

namespace tarvo {

bool trainingLessonMatches(const TrainingLesson& lesson, const QString& search) {
    const QString wanted = search.trimmed().toLower();
    if (wanted.isEmpty()) return true;
    // The spaces keep neighbouring fields from running into one word, yet a search may still span
    // the end of one field and the start of the next.
    const QString haystack = lesson.title + u' ' + lesson.category + u' ' +
                             trainingEnglishTitle(lesson.number, lesson.title) + u' ' +
                             trainingEnglishCategory(lesson.category);
    return haystack.toLower().contains(wanted);
}

QList<TrainingGroup> trainingGroups(const QList<TrainingLesson>& lessons, const QString& search, bool isEn) {
    QList<TrainingGroup> groups;
    for (const TrainingLesson& lesson : lessons) {
        if (!trainingLessonMatches(lesson, search)) continue;
        const QString heading = isEn ? trainingEnglishCategory(lesson.category) : lesson.category;
        // Groups are matched by the heading shown, not by the stored category, so two Arabic
        // categories with one English name merge in English and stay apart in Arabic.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const TrainingGroup& g) { return g.heading == heading; });
        if (group == groups.end()) groups.append({heading, {lesson}});
        else group->lessons.append(lesson);
    }
    return groups;
}

}  // namespace tarvo
