#pragma once

#include "framework/view/painted_area.h"

namespace tarvo {

// A 1-pixel line in the theme's divider colour: horizontal across the width it is given, or vertical
// at a fixed length.
class ThemeDivider : public PaintedArea {
    Q_OBJECT
public:
    explicit ThemeDivider(Qt::Orientation orientation = Qt::Horizontal, int length = 0, QWidget* parent = nullptr);
};

}  // namespace tarvo
