#pragma once

#include <QtCore/QtGlobal>

class QFont;
class QString;

namespace tarvo {

// The one way colours, fonts and lengths are written into style-sheet text.

// "#RRGGBB" when opaque, else "rgba(r, g, b, a)" with the alpha 0-255; `opacity` scales the alpha.
QString cssColor(quint32 argb, double opacity = 1.0);

// The family, size in points and weight, for rules that must win over a widget's own font.
QString cssFont(const QFont& font);

// "12px"; fractions are kept.
QString cssPx(qreal pixels);

}  // namespace tarvo
