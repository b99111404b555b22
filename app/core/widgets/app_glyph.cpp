/*
 * Draws a small set of glyphs as vector shapes and wraps them in an icon that renders at whatever
 * size is asked for. Both painting and pixmap requests end in one routine, which scales the 24
 * unit grid onto a transparent image and draws the glyph there in black. The separate image
 * matters because some glyphs erase part of what they have just painted.
 */
#include "core/widgets/app_glyph.h"

#include <QtGui/QIcon>
#include <QtGui/QIconEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

namespace {

// The shapes are drawn on a 24 by 24 grid; `cut` paints the marks that are holes in a filled shape.
void drawExclamation(QPainter& p, qreal top, qreal bottom, qreal dotY) {
    // The round cap of the pen turns the single point below into a dot as wide as the line.
    p.drawLine(QPointF(12, top), QPointF(12, bottom));
    p.drawPoint(QPointF(12, dotY));
}

void drawGlyph(QPainter& p, AppGlyph glyph) {
    QPen line(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen cut = line;
    // Marks cut out of a filled shape are slightly wider than drawn lines, 2.4 against 2.2 units.
    cut.setWidthF(2.4);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    // From this call on, drawing erases pixels instead of colouring them. Nothing switches the
    // mode back, so the filled shape must come first and the marks last.
    auto holes = [&] {
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(cut);
    };
    switch (glyph) {
    case AppGlyph::plus:
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        break;
    case AppGlyph::refresh: {
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The
        // arc runs from 60 to 350 degrees and leaves a gap of 70 at the upper right for the arrow
        // head.
        p.drawArc(QRectF(5, 5, 14, 14), 60 * 16, 290 * 16);
        QPainterPath head;
        head.moveTo(19.6, 3.6);
        head.lineTo(19.6, 9.2);
        head.lineTo(14.0, 9.2);
        p.drawPath(head);
        break;
    }
    case AppGlyph::close:
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
        break;
    case AppGlyph::checkCircle: {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(2, 2, 20, 20));
        holes();
        QPainterPath check;
        check.moveTo(7.5, 12.2);
        check.lineTo(10.6, 15.2);
        check.lineTo(16.5, 9.0);
        p.drawPath(check);
        break;
    }
    case AppGlyph::errorCircle:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(2, 2, 20, 20));
        holes();
        drawExclamation(p, 7, 12.6, 16.6);
        break;
    case AppGlyph::errorOutline:
        p.drawEllipse(QRectF(3, 3, 18, 18));
        drawExclamation(p, 7.5, 12.6, 16.4);
        break;
    case AppGlyph::warningTriangle: {
        QPainterPath triangle;
        triangle.moveTo(12, 2.5);
        triangle.lineTo(22.5, 20.5);
        triangle.lineTo(1.5, 20.5);
        triangle.closeSubpath();
        // The outline in the same black rounds the corners of the filled triangle.
        p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::black);
        p.drawPath(triangle);
        holes();
        drawExclamation(p, 9, 13.6, 17.2);
        break;
    }
    case AppGlyph::info:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(2, 2, 20, 20));
        holes();
        p.drawLine(QPointF(12, 11), QPointF(12, 16.8));
        p.drawPoint(QPointF(12, 7.4));
        break;
    case AppGlyph::inbox: {
        p.drawRoundedRect(QRectF(3.5, 4.5, 17, 15), 2.5, 2.5);
        QPainterPath tray;
        tray.moveTo(3.5, 13);
        tray.lineTo(8.5, 13);
        tray.lineTo(9.8, 15.5);
        tray.lineTo(14.2, 15.5);
        tray.lineTo(15.5, 13);
        tray.lineTo(20.5, 13);
        p.drawPath(tray);
        break;
    }
    }
}

// Holds nothing but the glyph and renders it anew for each request. Mode and state are ignored, so
// a disabled icon looks the same as a normal one.
class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(AppGlyph glyph) : glyph_(glyph) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // Rendering at the device's pixel ratio keeps the glyph sharp on high density screens.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // Drawing straight onto the target would let the erasing marks punch through whatever lies
        // behind the icon.
        QPixmap image = scaledPixmap(rect.size(), mode, state, ratio);
        painter->drawPixmap(rect, image);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image is converted.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            const qreal side = qMin(image.width(), image.height());
            // Centres the square grid: a 24 by 16 request at scale 2 gives a 48 by 32 image, so
            // the side is 32 and the grid moves 8 pixels right.
            p.translate((image.width() - side) / 2, (image.height() - side) / 2);
            p.scale(side / 24.0, side / 24.0);
            drawGlyph(p, glyph_);
        }
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QIconEngine* clone() const override { return new GlyphEngine(glyph_); }

private:
    AppGlyph glyph_;
};

}  // namespace

// The icon takes ownership of the engine.
QIcon glyphIcon(AppGlyph glyph) { return QIcon(new GlyphEngine(glyph)); }

}  // namespace tarvo
