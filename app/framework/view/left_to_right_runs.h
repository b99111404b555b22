#pragma once

#include "framework/view/content_direction.h"

#include <QtCore/QString>
#include <QtCore/QStringView>

namespace tarvo {

// A value (a number, a code, a phone number, an amount, a percentage) kept as one left-to-right run
// wherever it stands: wrapped in a left-to-right isolate, so an Arabic sentence around it neither
// reorders its signs ("+20100…", "90%", "-150.00") nor takes its direction from it (contentDirection
// skips isolated runs, as the bidirectional algorithm does).
QString isolatedLeftToRight(QStringView value);

// The text as a right-to-left page draws it: every run of Latin letters and digits with the signs
// between and around them ("+201001234567", "100%", "AWB-1", "210 × 297") kept as one isolated
// left-to-right run, so the Arabic around it decides nothing in it. Text already isolated is left as
// it is. For drawing only; the text a view keeps is unchanged.
QString isolateLeftToRightRuns(QStringView text);

// A line of text as a view draws it in that direction: with its left-to-right runs isolated when it
// reads right to left, as it is otherwise.
QString textAsDrawn(QStringView line, const ContentDirection& direction);

}  // namespace tarvo
