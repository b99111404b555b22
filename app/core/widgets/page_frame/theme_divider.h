#pragma once

#include <QtWidgets/QWidget>

namespace tarvo {

// A 1-pixel line in the theme's divider colour: horizontal across the width it is given, or vertical
// at a fixed length.
class ThemeDivider : public QWidget {
    Q_OBJECT
public:
    explicit ThemeDivider(Qt::Orientation orientation = Qt::Horizontal, int length = 0, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarvo
