#pragma once

#include "core/widgets/page_frame/filled_box.h"
#include "framework/view/text_binding.h"

class QCheckBox;

namespace tarvo {

// A titled switch with a smaller line under it, tinted with the theme's primary colour while it is on.
class AwbSwitchTile : public FilledBox {
    Q_OBJECT
public:
    AwbSwitchTile(const QString& key, TextSource title, TextSource subtitle, QWidget* parent = nullptr);

    // The switch itself, keyed as the tile with "-switch"; its text is the title.
    QCheckBox* toggle() const { return toggle_; }

private:
    QCheckBox* toggle_;
};

}  // namespace tarvo
