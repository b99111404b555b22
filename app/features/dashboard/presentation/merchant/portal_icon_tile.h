#pragma once

#include <QtCore/QtGlobal>

class QIcon;
class QWidget;

namespace tarvo {

// A square of `side` pixels filled with a 12 % tint of `colour`, the icon in that colour at its centre.
QWidget* portalIconTile(const QIcon& icon, quint32 colour, int side, int iconSize);

}  // namespace tarvo
