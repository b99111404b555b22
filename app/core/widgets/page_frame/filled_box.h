#pragma once

#include "framework/view/painted_area.h"

#include <functional>

namespace tarvo {

// A plain area filled (and optionally outlined) in colours read when it paints, so it follows the
// theme in force: chips, bars and the surfaces blocks are laid on.
class FilledBox : public PaintedArea {
    Q_OBJECT
public:
    struct Look {
        quint32 fill = 0;
        quint32 border = 0;  // none when transparent; one pixel wide otherwise
        qreal radius = 0;
    };

    explicit FilledBox(std::function<Look()> look, QWidget* parent = nullptr);
};

}  // namespace tarvo
