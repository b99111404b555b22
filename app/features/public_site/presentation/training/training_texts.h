#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A lesson's English title by its number (1 to 34); for any other number, or none, the two known Arabic
// titles (compared trimmed) in English, else the title unchanged.
QString trainingEnglishTitle(std::optional<int> number, const QString& title);
// A category's English name (looked up trimmed); an unknown one is returned unchanged, untrimmed. Two
// Arabic categories share "Finance & Settlements".
QString trainingEnglishCategory(const QString& category);
// Whole minutes, rounded up: 61 s gives "2", 60 "1", 0 "0".
QString trainingLessonMinutes(double durationSeconds);
// "M min" / "M دقائق", with the release-update remark when the lesson has a note; in the interface
// language.
QString trainingLessonSubtitle(double durationSeconds, bool hasUpdateNote);
// The line under the heading with the number of lessons in the whole catalogue.
QString trainingCountLine(qsizetype lessons);

}  // namespace tarvo
