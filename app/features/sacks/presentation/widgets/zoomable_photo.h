#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QScrollArea>

class QLabel;

namespace tarvo {

// A photo fitted inside the room it is given; the wheel zooms it in (up to four times) and out, and
// dragging pans a zoomed photo.
class ZoomablePhoto : public QScrollArea {
    Q_OBJECT
public:
    static constexpr double maxZoom = 4;

    explicit ZoomablePhoto(QImage image, QWidget* parent = nullptr);

    double zoom() const { return zoom_; }
    void setZoom(double zoom);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void showScaled();

    QImage image_;
    QLabel* view_;
    double zoom_ = 1;  // 1 fits the photo inside the viewport
    QPoint dragFrom_;
};

}  // namespace tarvo
