#pragma once

#include "framework/view/view.h"

namespace tarvo {

// The list of elements a label can hold, under its title. Each row is dragged onto the canvas; the
// dragged card is the row itself, held at the point where it was grabbed.
class AwbElementPalette : public View {
    Q_OBJECT
public:
    explicit AwbElementPalette(QWidget* parent = nullptr);
};

}  // namespace tarvo
