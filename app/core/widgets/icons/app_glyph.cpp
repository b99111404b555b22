/*
 * Draws icons from vector shapes at the size and pixel ratio asked for, so no image files are
 * needed. The two functions at the end wrap a glyph in a QIcon whose engine renders it on demand:
 * paint() and pixmap() both go through scaledPixmap(), which maps the 24-unit grid onto a
 * transparent image and calls drawGlyph(). An engine with a colour function then tints the ink;
 * one without leaves it black. Nothing is cached here, so each request draws afresh.
 */
#include "core/widgets/icons/app_glyph.h"

#include <QtGui/QIcon>
#include <QtGui/QIconEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

namespace {

// The glyphs are stencils that blocks tint to the colour they need, so only the ink's opacity counts.
constexpr Qt::GlobalColor ink = Qt::black;

// The shapes are drawn on a 24 by 24 grid; `cut` paints the marks that are holes in a filled shape.
void drawExclamation(QPainter& p, qreal top, qreal bottom, qreal dotY) {
    p.drawLine(QPointF(12, top), QPointF(12, bottom));
    // A point drawn with a round-capped pen is a dot as wide as the pen: 2.2 units in an outline
    // glyph, 2.4 when cut as a hole.
    p.drawPoint(QPointF(12, dotY));
}

// Expects a painter already scaled to the grid. It changes pen, brush and composition mode without
// restoring them, so a caller that goes on painting must set its own.
void drawGlyph(QPainter& p, AppGlyph glyph) {
    QPen line(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen cut = line;
    cut.setWidthF(2.4);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    // From this call on, strokes erase instead of paint, until the mode is changed again. That
    // works because the glyph has a transparent image to itself; straight on a widget it would
    // erase the background too.
    auto holes = [&] {
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(cut);
    };
    switch (glyph) {
    case AppGlyph::plus:
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        break;
    case AppGlyph::refresh:
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock.
        // This one runs from 60 to 350 degrees and leaves a gap of 70 at the upper right for the
        // arrowhead.
        p.drawArc(QRectF(5, 5, 14, 14), 60 * 16, 290 * 16);
        p.drawPolyline(QPolygonF{QPointF(19.6, 3.6), QPointF(19.6, 9.2), QPointF(14.0, 9.2)});
        break;
    case AppGlyph::close:
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
        break;
    case AppGlyph::checkCircle:
        // Without an outline the disc keeps to its box, from 2 to 22; a 2.2 pen would widen it by
        // 1.1 on each side.
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QRectF(2, 2, 20, 20));
        holes();
        p.drawPolyline(QPolygonF{QPointF(7.5, 12.2), QPointF(10.6, 15.2), QPointF(16.5, 9.0)});
        break;
    case AppGlyph::errorCircle:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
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
        // The outline rounds the corners and adds 0.8 on each side, so the base reaches 21.3.
        p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(ink);
        p.drawPath(triangle);
        holes();
        drawExclamation(p, 9, 13.6, 17.2);
        break;
    }
    case AppGlyph::info:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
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
    case AppGlyph::print:
        p.drawRect(QRectF(7, 3.5, 10, 5));
        p.drawRoundedRect(QRectF(3, 8.5, 18, 8.5), 2, 2);
        p.drawRect(QRectF(7, 13.5, 10, 7));
        p.drawPoint(QPointF(17.5, 11.5));
        break;
    case AppGlyph::squareOutline:
        p.drawRoundedRect(QRectF(4.5, 4.5, 15, 15), 1.5, 1.5);
        break;
    case AppGlyph::document: {
        QPainterPath sheet;
        sheet.moveTo(14, 2.8);
        sheet.lineTo(6, 2.8);
        sheet.lineTo(6, 21.2);
        sheet.lineTo(18, 21.2);
        sheet.lineTo(18, 6.8);
        sheet.closeSubpath();
        p.drawPath(sheet);
        p.drawLine(QPointF(9, 12.5), QPointF(15, 12.5));
        p.drawLine(QPointF(9, 16.5), QPointF(15, 16.5));
        break;
    }
    case AppGlyph::preview: {
        QPainterPath eye;
        eye.moveTo(2, 12);
        // A quadratic curve goes only halfway to its control point: the lids, aimed at 2 and 22,
        // peak at 7 and 17. The iris spans 8.8 to 15.2 and so stays clear of both.
        eye.quadTo(12, 2, 22, 12);
        eye.quadTo(12, 22, 2, 12);
        p.drawPath(eye);
        p.drawEllipse(QPointF(12, 12), 3.2, 3.2);
        break;
    }
    case AppGlyph::download:
        p.drawLine(QPointF(12, 3.5), QPointF(12, 15));
        p.drawPolyline(QPolygonF{QPointF(7, 10.5), QPointF(12, 15.5), QPointF(17, 10.5)});
        p.drawLine(QPointF(4.5, 20), QPointF(19.5, 20));
        break;
    case AppGlyph::arrowBack:
        p.drawLine(QPointF(4.5, 12), QPointF(19.5, 12));
        p.drawPolyline(QPolygonF{QPointF(11, 5.5), QPointF(4.5, 12), QPointF(11, 18.5)});
        break;
    case AppGlyph::pdfDocument: {
        p.drawRoundedRect(QRectF(6.5, 2.5, 15, 15), 1.5, 1.5);
        p.drawPolyline(QPolygonF{QPointF(2.5, 6.5), QPointF(2.5, 21.5), QPointF(17.5, 21.5)});
        QPen thin = line;
        // The text lines are 3 units apart; at a width of 1.6 they leave gaps of 1.4, where the
        // usual 2.2 would leave 0.8.
        thin.setWidthF(1.6);
        p.setPen(thin);
        p.drawLine(QPointF(10, 7), QPointF(18, 7));
        p.drawLine(QPointF(10, 10), QPointF(18, 10));
        p.drawLine(QPointF(10, 13), QPointF(15, 13));
        break;
    }
    case AppGlyph::truck:
        p.drawRect(QRectF(2, 5.5, 12, 10.5));
        p.drawPolyline(
            QPolygonF{QPointF(14, 9), QPointF(18.5, 9), QPointF(22, 12.5), QPointF(22, 16), QPointF(14, 16)});
        // Set after the body is drawn, so the body stays an outline and the wheels alone are
        // filled.
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(6.5, 17.5), 2, 2);
        p.drawEllipse(QPointF(17.5, 17.5), 2, 2);
        break;
    case AppGlyph::cloudOff: {
        QPainterPath cloud;
        // The parts overlap, and the default odd-even rule would leave holes where two of them
        // cover the same spot.
        cloud.setFillRule(Qt::WindingFill);
        cloud.addEllipse(QRectF(2.5, 10.5, 8, 8));
        cloud.addEllipse(QRectF(6.5, 4.5, 11, 11));
        cloud.addEllipse(QRectF(13, 9.5, 8.5, 9));
        cloud.addRect(QRectF(6.5, 12, 11, 6.5));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(cloud);
        // The slash stands clear of the cloud it crosses.
        holes();
        p.setPen(QPen(Qt::black, 5.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 3), QPointF(21, 21));
        // Back to normal painting, or the slash itself would erase as well.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setPen(line);
        p.drawLine(QPointF(3, 3), QPointF(21, 21));
        break;
    }
    case AppGlyph::person:
        p.drawEllipse(QPointF(12, 8), 4, 4);
        // The top half of an ellipse makes the shoulders, from their peak at 14 down to 21; the
        // half that would leave the grid is not drawn.
        p.drawArc(QRectF(4.5, 14, 15, 14), 0, 180 * 16);
        break;
    case AppGlyph::lock:
        p.drawRoundedRect(QRectF(5, 10.5, 14, 10.5), 2, 2);
        // The half ellipse ends at height 8, where the two straight legs take over down to the
        // body.
        p.drawArc(QRectF(8, 3.5, 8, 9), 0, 180 * 16);
        p.drawLine(QPointF(8, 8), QPointF(8, 10.5));
        p.drawLine(QPointF(16, 8), QPointF(16, 10.5));
        p.drawPoint(QPointF(12, 15.8));
        break;
    case AppGlyph::business:
        p.drawRect(QRectF(4, 3.5, 10, 17));
        p.drawPolyline(QPolygonF{QPointF(14, 9), QPointF(20, 9), QPointF(20, 20.5), QPointF(3, 20.5)});
        for (const qreal y : {7.5, 11.5, 15.5}) {
            p.drawPoint(QPointF(7.5, y));
            p.drawPoint(QPointF(10.5, y));
        }
        p.drawPoint(QPointF(17, 13));
        p.drawPoint(QPointF(17, 16.5));
        break;
    case AppGlyph::bell:
    case AppGlyph::bellFilled: {
        QPainterPath dome;
        dome.moveTo(5, 17);
        dome.lineTo(5, 11);
        // The two curves mirror each other about x = 12 and meet there with level control points,
        // so the top has no kink.
        dome.cubicTo(5, 7, 8, 4.2, 12, 4.2);
        dome.cubicTo(16, 4.2, 19, 7, 19, 11);
        dome.lineTo(19, 17);
        dome.closeSubpath();
        if (glyph == AppGlyph::bellFilled) p.setBrush(ink);
        p.drawPath(dome);
        p.drawLine(QPointF(3.5, 17), QPointF(20.5, 17));
        // Starting at 180 degrees and sweeping 180 more draws the lower half, the clapper hanging
        // below the rim.
        p.drawArc(QRectF(9.5, 17.5, 5, 4), 180 * 16, 180 * 16);
        p.drawLine(QPointF(12, 2.2), QPointF(12, 4.2));
        break;
    }
    case AppGlyph::personAdd:
        p.drawEllipse(QPointF(10, 8), 3.6, 3.6);
        p.drawArc(QRectF(3, 14, 14, 12), 0, 180 * 16);
        p.drawLine(QPointF(19, 6), QPointF(19, 12));
        p.drawLine(QPointF(16, 9), QPointF(22, 9));
        break;
    case AppGlyph::storefront:
        p.drawPolyline(QPolygonF{QPointF(3, 9), QPointF(5, 4), QPointF(19, 4), QPointF(21, 9)});
        p.drawLine(QPointF(3, 9), QPointF(21, 9));
        p.drawPolyline(QPolygonF{QPointF(4.5, 9), QPointF(4.5, 20), QPointF(19.5, 20), QPointF(19.5, 9)});
        p.drawRect(QRectF(9.5, 14, 5, 6));
        break;
    case AppGlyph::supportAgent:
        p.drawEllipse(QPointF(12, 11), 5, 5.5);
        // The headband's ends, at (4, 11) and (20, 11), are where the earpiece lines begin.
        p.drawArc(QRectF(4, 3, 16, 16), 0, 180 * 16);
        p.drawLine(QPointF(4, 11), QPointF(4, 14));
        p.drawLine(QPointF(20, 11), QPointF(20, 14));
        p.drawPolyline(QPolygonF{QPointF(20, 14), QPointF(20, 17), QPointF(14, 19)});
        break;
    case AppGlyph::search:
        p.drawEllipse(QRectF(4, 4, 12, 12));
        // The lens has its centre at (10, 10) and radius 6; the handle starts about 6.4 from that
        // centre, within the ring's stroke, so the two join.
        p.drawLine(QPointF(14.5, 14.5), QPointF(20, 20));
        break;
    case AppGlyph::menu:
        for (const qreal y : {6.0, 12.0, 18.0}) p.drawLine(QPointF(4, y), QPointF(20, y));
        break;
    case AppGlyph::sparkles: {
        // A four-pointed star with a small one beside it.
        const auto star = [&p](QPointF centre, qreal reach, qreal waist) {
            QPainterPath path;
            path.moveTo(centre.x(), centre.y() - reach);
            // The smaller the waist, the deeper the sides bend inward. With reach 8 and waist 1.5
            // the middle of a side lies 2.75 from the centre on both axes, while the tips lie 8
            // away.
            path.quadTo(centre.x() + waist, centre.y() - waist, centre.x() + reach, centre.y());
            path.quadTo(centre.x() + waist, centre.y() + waist, centre.x(), centre.y() + reach);
            path.quadTo(centre.x() - waist, centre.y() + waist, centre.x() - reach, centre.y());
            path.quadTo(centre.x() - waist, centre.y() - waist, centre.x(), centre.y() - reach);
            p.drawPath(path);
        };
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        star(QPointF(10, 13), 8, 1.5);
        star(QPointF(18.5, 5.5), 3.5, 0.8);
        break;
    }
    case AppGlyph::edit:
        // A pencil on a slant, its point at the bottom left.
        p.drawPolygon(QPolygonF{QPointF(15.5, 4.5), QPointF(19.5, 8.5), QPointF(8.5, 19.5), QPointF(4.5, 19.5),
                                QPointF(4.5, 15.5)});
        p.drawLine(QPointF(13, 7), QPointF(17, 11));
        break;
    case AppGlyph::trash:
        p.drawLine(QPointF(4, 7), QPointF(20, 7));
        p.drawPolyline(QPolygonF{QPointF(9, 7), QPointF(9, 4), QPointF(15, 4), QPointF(15, 7)});
        p.drawPolygon(QPolygonF{QPointF(6, 7), QPointF(7, 20), QPointF(17, 20), QPointF(18, 7)});
        p.drawLine(QPointF(10, 11), QPointF(10, 16));
        p.drawLine(QPointF(14, 11), QPointF(14, 16));
        break;
    case AppGlyph::mapPin: {
        // A drop with a hole: the marker of a place.
        QPainterPath drop;
        drop.moveTo(12, 21);
        drop.cubicTo(7, 15, 5, 12, 5, 9);
        // The negative sweep goes clockwise from (5, 9) over the top to (19, 9), the start of the
        // next curve; a positive one would pass through the bottom.
        drop.arcTo(QRectF(5, 2, 14, 14), 180, -180);
        drop.cubicTo(19, 12, 17, 15, 12, 21);
        p.drawPath(drop);
        p.drawEllipse(QRectF(9.5, 6.5, 5, 5));
        break;
    }
    }
}

// Renders one glyph for a QIcon. The icon mode and state are ignored, so a disabled or checked
// icon looks the same as a normal one.
class GlyphEngine : public QIconEngine {
public:
    GlyphEngine(AppGlyph glyph, bool mirrored, std::function<quint32()> colour = {})
        : glyph_(glyph), mirrored_(mirrored), colour_(std::move(colour)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // Rendering at the device's own ratio keeps the edges sharp: a 24-pixel icon on a screen
        // of ratio 2 is drawn as 48 pixels and shown in 24.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap image = scaledPixmap(rect.size(), mode, state, ratio);
        painter->drawPixmap(rect, image);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and what is not drawn must stay transparent.
        image.fill(Qt::transparent);
        {
            // The enclosing block ends this painter before the image is turned into a pixmap.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            // The glyph keeps its proportions in the largest centred square: an image of 48 by 32
            // gets a side of 32, a shift of 8 to the right and a scale of 1.33.
            const qreal side = qMin(image.width(), image.height());
            p.translate((image.width() - side) / 2, (image.height() - side) / 2);
            p.scale(side / 24.0, side / 24.0);
            if (mirrored_) {
                // Together these map x to 24 - x, so an arrow tip at 4.5 lands at 19.5.
                p.translate(24, 0);
                p.scale(-1, 1);
            }
            drawGlyph(p, glyph_);
            if (colour_) {
                // The fill covers the image in plain pixels, hence the reset. SourceIn keeps the
                // new colour only where there is ink, weighted by the ink's opacity, and also
                // replaces the erasing mode a glyph with holes leaves behind.
                p.resetTransform();
                p.setCompositionMode(QPainter::CompositionMode_SourceIn);
                p.fillRect(image.rect(), QColor::fromRgba(colour_()));
            }
        }
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QIconEngine* clone() const override { return new GlyphEngine(glyph_, mirrored_, colour_); }

private:
    AppGlyph glyph_;
    bool mirrored_;
    // Empty for a plain stencil; otherwise asked at each rendering, so a changed colour shows at
    // the next repaint.
    std::function<quint32()> colour_;
};

}  // namespace

// The QIcon takes ownership of the engine.
QIcon glyphIcon(AppGlyph glyph, bool mirrored) { return QIcon(new GlyphEngine(glyph, mirrored)); }

// The function is kept with the icon and its copies, so whatever it captures by reference must
// outlive them.
QIcon themedGlyphIcon(AppGlyph glyph, std::function<quint32()> colour) {
    return QIcon(new GlyphEngine(glyph, false, std::move(colour)));
}

}  // namespace tarvo
