#pragma once

#include <QtCore/QtGlobal>

namespace tarvo {

// The factor the layout builder multiplies its paddings, spacings and fixed gaps by, so spacing follows
// the display scale like fonts do (1.0 unless set). Layouts are built at the factor in force.
qreal layoutScale();

// Sets the factor and applies it at once to every layout the builder made in an open window. A padding,
// spacing or gap that code changed by hand after the build is left as it was set.
void setLayoutScale(qreal scale);

}  // namespace tarvo
