#pragma once

#include <QtCore/QtGlobal>

class QIcon;
class QPainter;
class QRectF;

namespace tarvo {

// Draws a one-colour icon centred in the box at `size` logical pixels, recoloured to `argb` (its shape
// kept, its own colours dropped), as the blocks show icons in their content colour.
void paintTintedIcon(QPainter& painter, const QIcon& icon, const QRectF& box, int size, quint32 argb);

}  // namespace tarvo
