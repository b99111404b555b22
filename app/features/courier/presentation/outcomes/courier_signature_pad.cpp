/*
 * Collects mouse strokes as lists of points in the pad's own coordinates, paints them, and renders
 * them as a PNG. A press opens a stroke, moves extend the last one, and every change raises the
 * revision and asks for a repaint. Screen and export share one stroke painter, so the picture has
 * the same shapes as the pad. The export works on a copy of the strokes in another thread.
 */
#include "features/courier/presentation/outcomes/courier_signature_pad.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/tarvo_fonts.h"
#include "framework/async/run_off_thread.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

namespace {

constexpr int signaturePadHeight = 180;
constexpr QSizeF signatureUnlaidSize{520, 180};
constexpr quint32 signatureInk = 0xFF0F172A;
constexpr qreal signaturePenWidth = 3;
constexpr qreal signatureCornerRadius = 8;

// Expects the painter to be in pad coordinates; the export scales the painter first, so the 3-unit
// pen becomes 9 pixels wide at scale 3.
void paintSignatureStrokes(QPainter& painter, const CourierSignatureStrokes& strokes) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(signatureInk), signaturePenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const QList<QPointF>& stroke : strokes) {
        // A single point is a tap, which hasSignature() does not count either, so it must leave no
        // mark.
        if (stroke.size() < 2) continue;
        QPainterPath path(stroke.first());
        for (qsizetype i = 1; i < stroke.size(); ++i) path.lineTo(stroke[i]);
        painter.drawPath(path);
    }
}

}  // namespace

QByteArray renderCourierSignaturePng(const CourierSignatureStrokes& strokes, QSizeF size, int scale) {
    // At scale 3 the unlaid size of 520 by 180 gives an image of 1560 by 540 pixels. The image is
    // null when a dimension is zero or the memory cannot be had.
    QImage image(qRound(size.width() * scale), qRound(size.height() * scale), QImage::Format_ARGB32);
    if (image.isNull()) return {};
    // A new QImage holds uninitialised pixels, so it has to be filled before drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintSignatureStrokes(painter, strokes);
    // Painting must be finished before the image is read for encoding.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return bytes;
}

CourierSignaturePad::CourierSignaturePad(QWidget* parent) : QWidget(parent) {
    setObjectName(u"courier-signature-pad"_s);
    setFixedHeight(signaturePadHeight);
    setMinimumWidth(200);
    setCursor(Qt::CrossCursor);
    // The rounded box leaves the corners unpainted, so Qt must still draw the background behind
    // them.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QSize CourierSignaturePad::sizeHint() const { return signatureUnlaidSize.toSize(); }

bool CourierSignaturePad::hasSignature() const {
    for (const QList<QPointF>& stroke : strokes_)
        if (stroke.size() > 1) return true;
    return false;
}

void CourierSignaturePad::clear() {
    strokes_.clear();
    // The revision goes up here too and is never reset, so a cleared pad differs from any earlier
    // state of it.
    ++revision_;
    update();
}

QCoro::Task<std::optional<QByteArray>> CourierSignaturePad::exportPng() const {
    if (!hasSignature()) co_return std::nullopt;
    const QSizeF size = isVisible() ? QSizeF(this->size()) : signatureUnlaidSize;  // unlaid: its natural size
    // The lambda holds copies of the strokes and size, not the widget, so drawing or clearing
    // during the encoding does not affect this PNG.
    const QByteArray bytes =
        co_await runOffThread([strokes = strokes_, size] { return renderCourierSignaturePng(strokes, size, exportScale); });
    if (bytes.isEmpty()) co_return std::nullopt;
    co_return bytes;
}

void CourierSignaturePad::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel border on whole pixels and keeps it inside the
    // widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor::fromRgba(AppColors::borderColor()), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(box, signatureCornerRadius, signatureCornerRadius);
    // The hint stays after mere taps, until some stroke has a second point.
    if (!hasSignature()) {
        painter.setPen(QColor::fromRgba(AppPalette::slate400));
        painter.setFont(TarvoFonts::ui({.fontSize = 14}).toFont());
        painter.drawText(box, Qt::AlignCenter, trText(u"وقع هنا"_s, u"Sign here"_s));
    }
    paintSignatureStrokes(painter, strokes_);
}

void CourierSignaturePad::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    strokes_.append({event->position()});
    ++revision_;
    update();
}

void CourierSignaturePad::mouseMoveEvent(QMouseEvent* event) {
    // A move event reports no button of its own, so the held buttons are tested instead.
    if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    // clear() may run while the button is still held; the drag then continues as a new stroke, and
    // last() is not called on an empty list.
    if (strokes_.isEmpty()) strokes_.append(QList<QPointF>{});
    strokes_.last().append(event->position());
    ++revision_;
    update();
}

}  // namespace tarvo
