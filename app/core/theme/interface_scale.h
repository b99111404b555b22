#pragma once

#include <QtCore/QtGlobal>

namespace tarvo {

// The display scale the theme's fonts and style-sheet lengths are drawn at (1.0 unless the user or the
// window's size asks for another). Text styles and the application style sheet multiply by it.
qreal interfaceScale();
void setInterfaceScale(qreal scale);

}  // namespace tarvo
