#pragma once

#include "framework/view/view.h"

#include <optional>

namespace tarvo {

// A plain container painted in the card frame of the theme in force; its layout goes inside the frame.
class CardFrame : public View {
    Q_OBJECT
public:
    explicit CardFrame(QWidget* parent = nullptr);

    // Corner radius other than the card frame's own.
    void setRadius(std::optional<qreal> radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<qreal> radius_;
};

}  // namespace tarvo
