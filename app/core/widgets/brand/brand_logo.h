#pragma once

#include "framework/view/view.h"

#include <optional>

class QPainter;

namespace tarvo {

// The product's own brand mark, fitted in a box as high as `size` and 1.1 times as wide (1.06 when
// narrow). With `whiteOnDark`, a dark theme shows it in plain white.
class BrandLogo : public View {
    Q_OBJECT
public:
    explicit BrandLogo(qreal size, QWidget* parent = nullptr);

    void setNarrow(bool narrow);
    void setCornerRadius(std::optional<qreal> radius);
    void setWhiteOnDark(bool whiteOnDark);
    // Whether the mark is painted in white with the theme in force.
    bool paintsWhite() const;

    QSize sizeHint() const override;

    // The mark filling a square: its own colours, or one colour over its whole shape.
    static void paintMark(QPainter& painter, const QRectF& square, std::optional<QColor> solid = std::nullopt);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal size_;
    bool narrow_ = false;
    std::optional<qreal> cornerRadius_;
    bool whiteOnDark_ = false;
};

}  // namespace tarvo
