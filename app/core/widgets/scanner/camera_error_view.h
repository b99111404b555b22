#pragma once

#include "framework/view/view.h"

namespace tarvo {

// What the scanner's camera box shows when the camera cannot be used, whatever the cause.
class CameraErrorView : public View {
    Q_OBJECT
public:
    static QString illustrationPath();
    static QString message();

    explicit CameraErrorView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarvo
