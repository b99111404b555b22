#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtWidgets/QWidget>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

using CourierSignatureStrokes = QList<QList<QPointF>>;

// The recipient's signature, drawn with the mouse or a pen: each press starts a stroke and each move adds
// to it. Taps alone (strokes of one point) are no signature.
class CourierSignaturePad : public QWidget {
    Q_OBJECT
public:
    static constexpr int exportScale = 3;

    explicit CourierSignaturePad(QWidget* parent = nullptr);

    bool hasSignature() const;
    void clear();
    int revision() const { return revision_; }
    const CourierSignatureStrokes& strokes() const { return strokes_; }
    // The PNG of the signature at three times the pad's size (520 by 180 before it is laid out), on white;
    // none without a signature or when the encoding yields nothing. Encoded off the UI thread.
    QCoro::Task<std::optional<QByteArray>> exportPng() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CourierSignatureStrokes strokes_;
    int revision_ = 0;
};

// The strokes drawn at `scale` on white, as PNG bytes; empty when the encoding fails.
QByteArray renderCourierSignaturePng(const CourierSignatureStrokes& strokes, QSizeF size, int scale);

}  // namespace tarvo
