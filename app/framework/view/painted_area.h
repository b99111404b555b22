#pragma once

#include <QtWidgets/QWidget>
#include <functional>

class QPainter;

namespace tarvo {

// An area that a function paints, for marks and decorations with no behaviour of their own (an accent
// bar, a pill behind a text, a check mark). The function runs at every paint, with antialiasing on, so
// colours read from the theme there follow a theme switch:
//   auto* bar = new PaintedArea([](QPainter& p, const QRectF& box) { p.fillRect(box, primary()); },
//                               QSize(4, 22));
class PaintedArea : public QWidget {
    Q_OBJECT
public:
    using Paint = std::function<void(QPainter&, const QRectF&)>;

    // A fixed size when one is given; otherwise the layout sizes it.
    explicit PaintedArea(Paint paint, QSize fixedSize = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint paint_;
};

}  // namespace tarvo
