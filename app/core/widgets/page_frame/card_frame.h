#pragma once

#include "core/widgets/page_frame/box_painting.h"
#include "framework/view/view.h"

#include <QtCore/QMargins>
#include <optional>

namespace tarvo {

// A plain container painted in the card frame of the theme in force; its layout goes inside the frame.
class CardFrame : public View {
    Q_OBJECT
public:
    // The room kept outside the painted frame, most of it below for the shadow; blocks pad inside it.
    static constexpr QMargins frameInset{1, 1, 1, 3};

    explicit CardFrame(QWidget* parent = nullptr);

    // Corner radius other than the card frame's own.
    void setRadius(std::optional<qreal> radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<qreal> radius_;
    CachedBoxDecoration decoration_;
};

}  // namespace tarvo
