#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>

namespace tarvo {

// Which of a map's labels to draw so that none covers another. Labels are drawn in list order, so a later
// one lies above an earlier one and is kept first; a label that overlaps one already kept is left out.
// Labels that only touch along an edge both stay. The answer holds one flag per box.
QList<bool> labelsThatFit(const QList<QRectF>& boxes);

}  // namespace tarvo
