#pragma once

#include <QtCore/QRect>

class QImage;

namespace tarvo {

// Where a grabbed line of dark text on a plain background has its ink.
QRect inkBounds(const QImage& shot);

// The side on which a text ending in a full stop drew that stop: the ink at each end of the line is
// compared, and the stop is the shorter mark. Left, right, or neither when the ends cannot be told apart.
enum class StopSide { left, right, unclear };
StopSide fullStopSide(const QImage& shot);

}  // namespace tarvo
