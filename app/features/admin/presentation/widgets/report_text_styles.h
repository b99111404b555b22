#pragma once

#include "core/theme/text_style.h"

#include <QtCore/QtGlobal>
#include <functional>

namespace tarvo {

// The text styles of the report blocks, read from the theme in force when measured or painted: the
// body family at a size and weight in a colour, and the secondary text colour at a size.
std::function<TextStyle()> reportTextStyle(qreal size, int weight, std::function<quint32()> colour);
std::function<TextStyle()> reportSecondaryStyle(qreal size);
// The primary text colour, in bold.
std::function<TextStyle()> reportStrongStyle(qreal size);

}  // namespace tarvo
