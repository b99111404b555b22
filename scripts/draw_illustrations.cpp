// Draws the illustrations that ship under app/assets/illustrations, the few style-sheet icons and the
// program's icon under app/assets/icons, and the program's Windows icon under host/windows. Run once
// after a change to the artwork:
//   g++ -std=c++20 -fPIC draw_illustrations.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_illustrations
//   QT_QPA_PLATFORM=offscreen /tmp/draw_illustrations ../app/assets ../host/windows
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cstdio>
#include <iterator>
#include <utility>

namespace {

// The square pictures place their shapes at fixed coordinates on this 352 x 352 canvas, so
// changing the number alone resizes the canvas and not the drawing.
constexpr int side = 352;  // twice the largest size the views show

QImage blank(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with uninitialised pixels; without the fill, whatever the picture leaves
    // uncovered would be random instead of transparent.
    image.fill(Qt::transparent);
    return image;
}

// Goes on the canvas first, because everything after it is painted on top. The large ellipse
// covers x 28 to 324 and y 36 to 316, and the flat, stronger one at y 286 to 308 reads as the
// ground. The tint is a copy, so changing its alpha leaves the caller's colour alone.
void backdrop(QPainter& p, QColor tint) {
    p.setPen(Qt::NoPen);
    tint.setAlphaF(0.14);
    p.setBrush(tint);
    p.drawEllipse(QRectF(28, 36, 296, 280));
    tint.setAlphaF(0.22);
    p.setBrush(tint);
    p.drawEllipse(QRectF(58, 286, 236, 22));
}

// A white card washed with the picture's tint, so it belongs to the backdrop it stands on.
void card(QPainter& p, QRectF box, QColor tint) {
    QPainterPath shape;
    shape.addRoundedRect(box, 18, 18);
    // The same outline 6 px lower, in a faint dark colour, makes the shadow. It has to come before
    // the white fill, which then hides all but its lower rim.
    p.fillPath(shape.translated(0, 6), QColor(15, 23, 42, 30));
    // Opaque white first, so that the translucent tint below is washed over white and not over the
    // backdrop or another card underneath.
    p.fillPath(shape, QColor(0xFF, 0xFF, 0xFF));
    tint.setAlphaF(0.22);
    p.setBrush(tint);
    // This grey pen and the tinted brush stay on the painter after the return, so a caller that
    // fills plain shapes next has to set NoPen first or they get an outline.
    p.setPen(QPen(QColor(0xCB, 0xD5, 0xE1), 3));
    p.drawPath(shape);
}

// Stands for text: strokes 24 apart, inset 24 on both sides, with every second one 40 shorter. In
// a box from x 86 to 266 they end at 242 and 202 in turn. The bottom of the box is not checked, so
// the count must fit: the fourth line lies 96 below the top.
void lines(QPainter& p, QRectF box, int count) {
    p.setPen(QPen(QColor(0xE2, 0xE8, 0xF0), 10, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        const qreal y = box.top() + 24 + i * 24;
        p.drawLine(QPointF(box.left() + 24, y), QPointF(box.right() - 24 - (i % 2) * 40, y));
    }
}

// A round badge in `colour` with a white ring; the mark inside is drawn by the caller.
void badgeDisc(QPainter& p, QPointF centre, QColor colour) {
    // The pen is centred on the outline, so the 6 px ring covers radius 37 to 43; the badge
    // therefore takes 86 px across, not 80.
    p.setPen(QPen(Qt::white, 6));
    p.setBrush(colour);
    p.drawEllipse(centre, 40, 40);
}

void badge(QPainter& p, QPointF centre, QColor colour) {
    badgeDisc(p, centre, colour);
    p.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap));
    // An exclamation mark: a stroke from 20 above the centre to 6 below it, then a single point,
    // which the round cap of the 9 px pen turns into a dot.
    p.drawLine(centre + QPointF(0, -20), centre + QPointF(0, 6));
    p.drawPoint(centre + QPointF(0, 21));
}

QImage dataLoadingError() {
    QImage image = blank(side);
    QPainter p(&image);
    // Antialiasing is off by default and belongs to the painter, so each picture switches it on
    // for itself; without it curves and slanted edges come out jagged.
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0x25, 0x63, 0xEB);
    backdrop(p, tint);
    const QRectF sheet(86, 92, 180, 196);
    card(p, sheet, tint);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x25, 0x63, 0xEB, 40));
    p.drawRoundedRect(QRectF(sheet.left() + 18, sheet.top() + 18, sheet.width() - 36, 52), 10, 10);
    // The box starts 70 below the sheet's top to clear the tinted heading: the first line lies at
    // 92 + 70 + 24 = 186 and the fourth at 258, above the sheet's lower edge at 288.
    lines(p, QRectF(sheet.left(), sheet.top() + 70, sheet.width(), 120), 4);
    // A cut cable: the load that did not arrive.
    p.setPen(QPen(QColor(0x94, 0xA3, 0xB8), 8, Qt::SolidLine, Qt::RoundCap));
    // Round caps add 4 px to each end, so the cable stops at 82 and the upright bar begins at 90,
    // which leaves a visible gap of 8. The bar lies over the sheet, whose left edge is 86, so both
    // strokes come after the card.
    p.drawLine(QPointF(40, 250), QPointF(78, 250));
    p.drawLine(QPointF(94, 238), QPointF(94, 262));
    badge(p, QPointF(262, 104), QColor(0xEF, 0x44, 0x44));
    return image;
}

QImage pageNotFound() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0x06, 0xB6, 0xD4);
    backdrop(p, tint);
    const QRectF window(60, 86, 232, 176);
    card(p, window, tint);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF1, 0xF5, 0xF9));
    // The bar is set 3 px inside the window so that the card's outline stays visible around it.
    p.drawRoundedRect(QRectF(window.left() + 3, window.top() + 3, window.width() - 6, 32), 16, 16);
    const QColor dots[] = {QColor(0xEF, 0x44, 0x44), QColor(0xF5, 0x9E, 0x0B), QColor(0x10, 0xB9, 0x81)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(dots[i]);
        // The dots sit at x 84, 102 and 120 with 6 px between them. Their y of 105 is the middle
        // of the bar, which runs from 89 to 121.
        p.drawEllipse(QPointF(window.left() + 24 + i * 18, window.top() + 19), 6, 6);
    }
    // No family is named, so the digits use the default font of the machine that runs the program
    // and can look different elsewhere. The size is in pixels, which keeps it independent of the
    // screen's dpi.
    QFont font;
    font.setPixelSize(64);
    font.setWeight(QFont::Black);
    p.setFont(font);
    p.setPen(QColor(0x25, 0x63, 0xEB));
    p.drawText(QRectF(window.left(), window.top() + 40, window.width(), 110), Qt::AlignCenter, QStringLiteral("404"));
    // A magnifier searching for the page.
    const QPointF lens(262, 246);
    p.setPen(QPen(QColor(0x47, 0x55, 0x69), 12, Qt::SolidLine, Qt::RoundCap));
    // The handle is drawn before the lens and starts about 40 from its centre, under the ring that
    // covers radius 31 to 41, so the ring hides the joint.
    p.drawLine(lens + QPointF(28, 28), lens + QPointF(56, 56));
    p.setPen(QPen(QColor(0x47, 0x55, 0x69), 10));
    // The glass is translucent, so the window's edge stays faintly visible through it.
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 200));
    p.drawEllipse(lens, 36, 36);
    return image;
}

QImage scannerBarcodeOnboarding() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0x25, 0x63, 0xEB);
    backdrop(p, tint);
    const QRectF label(70, 96, 212, 164);
    card(p, label, tint);
    // Few, bold bars so the code still reads at 56 pixels.
    const int widths[] = {14, 6, 10, 6, 18, 6, 8, 14, 6, 10, 16, 6};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x33, 0x41, 0x55));
    qreal x = label.left() + 28;
    // Even entries are bars and odd ones gaps, and each is followed by 5 px more. The first bar
    // runs from 98 to 112 and the second starts at 112 + 5 + 6 + 5 = 128. The last bar ends at
    // 262, 20 short of the label's edge, so further entries would soon run off the label.
    for (int i = 0; i < int(std::size(widths)); ++i) {
        if (i % 2 == 0) p.drawRect(QRectF(x, label.top() + 28, widths[i], 96));
        x += widths[i] + 5;
    }
    p.setBrush(QColor(0xE2, 0xE8, 0xF0));
    p.drawRoundedRect(QRectF(label.left() + 56, label.top() + 134, label.width() - 112, 12), 6, 6);
    // The scanning frame's corners and its beam.
    const QRectF frame(44, 70, 264, 216);
    const qreal arm = 46;
    p.setPen(QPen(QColor(0x25, 0x63, 0xEB), 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (const QPointF& corner : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
        // The signs turn both arms towards the middle of the frame: the corner at (308, 70) gets
        // one arm down to (308, 116) and one left to (262, 70).
        const qreal dx = corner.x() < frame.center().x() ? arm : -arm;
        const qreal dy = corner.y() < frame.center().y() ? arm : -arm;
        p.drawPolyline(QPolygonF{corner + QPointF(0, dy), corner, corner + QPointF(dx, 0)});
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xEF, 0x44, 0x44, 60));
    // The translucent band from y 160 to 186 is the beam's glow; the solid line goes over it at
    // 173, its middle.
    p.drawRoundedRect(QRectF(frame.left() + 14, 160, frame.width() - 28, 26), 13, 13);
    p.setPen(QPen(QColor(0xEF, 0x44, 0x44), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(frame.left() + 20, 173), QPointF(frame.right() - 20, 173));
    return image;
}

QImage cameraPermission() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0x06, 0xB6, 0xD4);
    backdrop(p, tint);
    // The camera: a body with a raised top, a flash and a lens.
    card(p, QRectF(124, 98, 84, 48), tint);
    const QRectF body(62, 120, 228, 156);
    // Painted after the smaller card, the body hides that card from y 120 down, so 22 px of it
    // stay visible as the raised top.
    card(p, body, tint);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF5, 0x9E, 0x0B));
    p.drawRoundedRect(QRectF(body.left() + 22, body.top() + 20, 30, 16), 6, 6);
    const QPointF lens(body.center().x() - 6, body.center().y() + 4);
    // The lens is built from the largest disc to the smallest, because each one covers the middle
    // of the one before; the small white glint comes last.
    p.setBrush(QColor(0x47, 0x55, 0x69));
    p.drawEllipse(lens, 56, 56);
    p.setBrush(QColor(0x25, 0x63, 0xEB));
    p.drawEllipse(lens, 38, 38);
    p.setBrush(QColor(0x1E, 0x3A, 0x8A));
    p.drawEllipse(lens, 20, 20);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 190));
    p.drawEllipse(lens + QPointF(-14, -14), 9, 9);
    // A shield with a lock: the camera waits for permission.
    const QPointF top(266, 196);
    QPainterPath shield;
    shield.moveTo(top);
    // The outline runs clockwise from the top: right shoulder, bottom point 106 below, left
    // shoulder and back. The left half mirrors the right one, with x negated and the control
    // points in reverse order, so a change to one side needs the same change on the other.
    shield.cubicTo(top + QPointF(22, 14), top + QPointF(40, 14), top + QPointF(50, 12));
    shield.cubicTo(top + QPointF(52, 60), top + QPointF(34, 90), top + QPointF(0, 106));
    shield.cubicTo(top + QPointF(-34, 90), top + QPointF(-52, 60), top + QPointF(-50, 12));
    shield.cubicTo(top + QPointF(-40, 14), top + QPointF(-22, 14), top);
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x10, 0xB9, 0x81));
    p.drawPath(shield);
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counted counter-clockwise from three o'clock, so 0 to
    // 180 * 16 draws the upper half. The arc ends at half the rectangle's height, 45 below the
    // top, where the two straight strokes take over and run into the lock's body at 48.
    p.drawArc(QRectF(top.x() - 13, top.y() + 30, 26, 30), 0, 180 * 16);
    p.drawLine(top + QPointF(-13, 45), top + QPointF(-13, 50));
    p.drawLine(top + QPointF(13, 45), top + QPointF(13, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(top.x() - 22, top.y() + 48, 44, 34), 6, 6);
    p.setBrush(QColor(0x10, 0xB9, 0x81));
    p.drawEllipse(top + QPointF(0, 62), 5, 5);
    return image;
}

QImage accessDenied() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0xEF, 0x44, 0x44);
    backdrop(p, tint);
    // An account card: the person and the lines of its details.
    const QRectF account(64, 88, 188, 190);
    // The card is blue although the backdrop is red, so that the red sign stands out against it.
    card(p, account, QColor(0x25, 0x63, 0xEB));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x94, 0xA3, 0xB8));
    const QPointF head(account.center().x(), account.top() + 62);
    p.drawEllipse(head, 26, 26);
    // The shoulders are the upper half of an ellipse, closed by a straight edge. That edge lies at
    // half its height, y 150 + 34 + 42 = 226, and leaves room above the first detail line at 252.
    p.drawChord(QRectF(head.x() - 50, head.y() + 34, 100, 84), 0, 180 * 16);
    lines(p, QRectF(account.left() + 34, account.top() + 140, account.width() - 68, 40), 2);
    // The refusal: a red disc crossed by a white bar.
    const QPointF sign(250, 236);
    p.setPen(QPen(Qt::white, 8));
    p.setBrush(tint);
    p.drawEllipse(sign, 54, 54);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Offsets of half the bar's size, 32 and 9, centre it on the disc.
    p.drawRoundedRect(QRectF(sign.x() - 32, sign.y() - 9, 64, 18), 9, 9);
    return image;
}

// The landing pictures: wider scenes, 1.18 times as wide as high, drawn at twice the size the
// landing's story panels show.
constexpr int sceneWidth = 708;
// 708 / 600 gives the ratio of 1.18, so the two sizes change together; the scenes' coordinates are
// fixed numbers and would have to follow.
constexpr int sceneHeight = 600;

QImage blankScene() {
    QImage image(sceneWidth, sceneHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The counterpart of backdrop() for the wide canvas. The large ellipse is centred on (354, 300),
// the middle of the 708 x 600 scene, and the flat one at y 520 to 560 is the ground.
void sceneBackdrop(QPainter& p, QColor tint) {
    p.setPen(Qt::NoPen);
    tint.setAlphaF(0.12);
    p.setBrush(tint);
    p.drawEllipse(QRectF(54, 50, 600, 500));
    tint.setAlphaF(0.2);
    p.setBrush(tint);
    p.drawEllipse(QRectF(120, 520, 470, 40));
}

void parcel(QPainter& p, QRectF box, QColor colour) {
    // The outline is derived from the fill, so a parcel of another colour still gets a matching
    // darker edge.
    p.setPen(QPen(colour.darker(130), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawRoundedRect(box, 8, 8);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 170), 8));
    // The strip of tape stops 4 px inside the box at both ends, and the pen's default square cap
    // adds those 4 px back, so it just reaches the outline's middle.
    p.drawLine(QPointF(box.center().x(), box.top() + 4), QPointF(box.center().x(), box.bottom() - 4));
}

// The point is the top left corner of the load box, and the other parts are offsets from it. With
// the cab the truck is 280 wide; the wheels reach 116 + 24 = 140 down, 30 below the box, which
// matters when it is placed over a ground line.
void truck(QPainter& p, QPointF at, QColor colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(at.x(), at.y(), 190, 110), 14, 14);
    p.setBrush(colour.darker(125));
    QPainterPath cab;
    cab.moveTo(at + QPointF(196, 110));
    cab.lineTo(at + QPointF(196, 30));
    cab.lineTo(at + QPointF(250, 30));
    cab.lineTo(at + QPointF(280, 70));
    cab.lineTo(at + QPointF(280, 110));
    cab.closeSubpath();
    p.drawPath(cab);
    p.setBrush(QColor(0xE0, 0xF2, 0xFE));
    p.drawRoundedRect(QRectF(at.x() + 210, at.y() + 40, 40, 28), 6, 6);
    // The wheels come last so that they cover the lower edges of the load box and the cab.
    for (qreal x : {52.0, 232.0}) {
        p.setBrush(QColor(0x33, 0x41, 0x55));
        p.drawEllipse(at + QPointF(x, 116), 24, 24);
        p.setBrush(QColor(0xCB, 0xD5, 0xE1));
        p.drawEllipse(at + QPointF(x, 116), 10, 10);
    }
}

// The tip is the spot being marked, and the drop grows upwards from it to twice the size. With
// size 40 the top is 80 above the tip, and the white hole is centred 52 above it with a radius of
// 11.2. The second curve mirrors the first.
void pin(QPainter& p, QPointF tip, qreal size, QColor colour) {
    QPainterPath drop;
    drop.moveTo(tip);
    drop.cubicTo(tip + QPointF(-size * 0.8, -size), tip + QPointF(-size * 0.7, -size * 2), tip + QPointF(0, -size * 2));
    drop.cubicTo(tip + QPointF(size * 0.7, -size * 2), tip + QPointF(size * 0.8, -size), tip);
    p.setPen(QPen(Qt::white, 5));
    p.setBrush(colour);
    p.drawPath(drop);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(tip + QPointF(0, -size * 1.3), size * 0.28, size * 0.28);
}

void route(QPainter& p, const QList<QPointF>& points, QColor colour) {
    // Needs at least one point, since first() must not be called on an empty list.
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i) {
        const QPointF a = points.at(i - 1), b = points.at(i);
        // Both control points lie halfway across, one at the height of each end, so the curve
        // leaves and arrives level and the pieces join smoothly. From (110, 470) to (300, 380)
        // they are (205, 470) and (205, 380).
        path.cubicTo(QPointF((a.x() + b.x()) / 2, a.y()), QPointF((a.x() + b.x()) / 2, b.y()), b);
    }
    p.setPen(QPen(colour, 10, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void coin(QPainter& p, QPointF centre, qreal radius) {
    p.setPen(QPen(QColor(0xB4, 0x53, 0x09), 5));
    p.setBrush(QColor(0xFB, 0xBF, 0x24));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(0xB4, 0x53, 0x09), 6, Qt::SolidLine, Qt::RoundCap));
    // The mark scales with the coin, 0.9 of the radius long (30.6 for a radius of 34), while the
    // pen widths stay fixed, so small coins look heavier.
    p.drawLine(centre + QPointF(0, -radius * 0.45), centre + QPointF(0, radius * 0.45));
}

// The box includes the roof, which takes its upper 60 px and juts out 16 on each side. The door
// needs another 110, so a box lower than 170 would push it into the roof.
void warehouse(QPainter& p, QRectF box, QColor colour) {
    QPainterPath roof;
    roof.moveTo(box.left() - 16, box.top() + 60);
    roof.lineTo(box.center().x(), box.top());
    roof.lineTo(box.right() + 16, box.top() + 60);
    roof.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(120));
    p.drawPath(roof);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawRect(QRectF(box.left(), box.top() + 60, box.width(), box.height() - 60));
    p.setBrush(QColor(0xCB, 0xD5, 0xE1));
    p.drawRect(QRectF(box.center().x() - 60, box.bottom() - 110, 120, 110));
    p.setPen(QPen(QColor(0x94, 0xA3, 0xB8), 4));
    // Four lines at 22, 44, 66 and 88 split the door's 110 px into five equal slats.
    for (int i = 1; i < 5; ++i)
        p.drawLine(QPointF(box.center().x() - 60, box.bottom() - 110 + i * 22),
                   QPointF(box.center().x() + 60, box.bottom() - 110 + i * 22));
}

// A larger relative of card() whose face stays white; the tint appears only in the heading band.
void screenCard(QPainter& p, QRectF box, QColor tint) {
    QPainterPath shape;
    shape.addRoundedRect(box, 24, 24);
    p.fillPath(shape.translated(0, 8), QColor(15, 23, 42, 30));
    p.fillPath(shape, QColor(0xFF, 0xFF, 0xFF));
    p.setPen(QPen(QColor(0xCB, 0xD5, 0xE1), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    tint.setAlphaF(0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawRoundedRect(QRectF(box.left() + 20, box.top() + 20, box.width() - 40, 46), 12, 12);
    p.setPen(QPen(QColor(0xE2, 0xE8, 0xF0), 12, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal y = box.top() + 96 + i * 30;
        // Keeps the lines off the lower rim by dropping those that do not fit. A box 250 high
        // shows all three, the last at 156 against a limit of 230.
        if (y > box.bottom() - 20) break;
        p.drawLine(QPointF(box.left() + 30, y), QPointF(box.right() - 30 - (i % 2) * 50, y));
    }
}

// A branch paused for maintenance: a shop front with its shutter half down and a wrench crossing it.
QImage maintenance() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0xF5, 0x9E, 0x0B);
    backdrop(p, tint);
    const QRectF shop(72, 96, 208, 176);
    card(p, shop, tint);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF5, 0x9E, 0x0B));
    p.drawRoundedRect(QRectF(shop.left() + 3, shop.top() + 3, shop.width() - 6, 36), 16, 16);
    // The shutter's slats.
    p.setBrush(QColor(0xCB, 0xD5, 0xE1));
    // The slats start at y 154 and the last one ends at 226, so the front stays open from there
    // down to 272.
    for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(shop.left() + 28, shop.top() + 58 + i * 20, shop.width() - 56, 12), 5, 5);
    // The wrench: a handle and its open jaw.
    p.save();
    // Moving before turning makes (236, 230) the pivot; the other way round, the wrench would
    // swing about the canvas corner. The negative angle turns it counter-clockwise, so the handle
    // points up and to the right. The restore below ends both changes.
    p.translate(236, 230);
    p.rotate(-40);
    p.setBrush(QColor(0x47, 0x55, 0x69));
    p.drawRoundedRect(QRectF(-10, -6, 92, 20), 10, 10);
    p.drawEllipse(QPointF(-14, 4), 26, 26);
    // The jaw is a white block painted over the round head, not a hole in it. It spans -44 to -16
    // and the head -40 to 12, so the block cuts through the head's outer side.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(-44, -4, 28, 16));
    p.restore();
    return image;
}

// No courier to show: an empty parking spot with its sign, and a parcel waiting beside it.
QImage noCouriersAvailable() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0x02, 0x84, 0xC7);
    backdrop(p, tint);
    // The dashed outline of the empty spot.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x94, 0xA3, 0xB8), 8, Qt::DashLine, Qt::RoundCap));
    p.drawRoundedRect(QRectF(76, 150, 170, 110), 20, 20);
    // The sign on its pole.
    p.setPen(QPen(QColor(0x47, 0x55, 0x69), 10, Qt::SolidLine, Qt::RoundCap));
    // The pole runs up behind the sign: the badge painted next reaches down to 121, which leaves
    // the pole visible from there to 150.
    p.drawLine(QPointF(108, 150), QPointF(108, 84));
    badgeDisc(p, QPointF(108, 78), tint);
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    // The mark is a plain bar, which is why the sign uses badgeDisc() and not badge().
    p.drawLine(QPointF(92, 78), QPointF(124, 78));
    parcel(p, QRectF(236, 214, 70, 60), QColor(0xD9, 0x77, 0x06));
    return image;
}

QImage landingHero() {
    QImage image = blankScene();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0x25, 0x63, 0xEB);
    sceneBackdrop(p, blue);
    screenCard(p, QRectF(150, 70, 410, 250), blue);
    // The order of the calls is the depth of the scene: the route goes down before the truck,
    // which then stands on it and hides its middle.
    route(p, {QPointF(110, 470), QPointF(300, 380), QPointF(560, 440)}, QColor(0x94, 0xA3, 0xB8));
    truck(p, QPointF(200, 360), QColor(0xFF, 0x5C, 0x00));
    parcel(p, QRectF(90, 330, 80, 70), QColor(0xD9, 0x77, 0x06));
    pin(p, QPointF(590, 430), 40, QColor(0xEF, 0x44, 0x44));
    // Centred on the card's right edge at 560, so half of the coin hangs over it.
    coin(p, QPointF(560, 150), 34);
    return image;
}

QImage warehouseMovement() {
    QImage image = blankScene();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor indigo(0x63, 0x66, 0xF1);
    sceneBackdrop(p, indigo);
    warehouse(p, QRectF(180, 110, 340, 330), indigo);
    // The parcels start at x 90, 180 and 270 and the last one ends at 346. That leaves space
    // before the arrow, which begins at 400 at a height within the parcels' row.
    for (int i = 0; i < 3; ++i) parcel(p, QRectF(90 + i * 90, 450, 76, 64), QColor(0xD9, 0x77, 0x06));
    p.setPen(QPen(indigo, 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(400, 480), QPointF(600, 480));
    // Both strokes of the head end at the arrow's tip and start 25 above and below it; a moved tip
    // has to be changed in all three lines.
    p.drawLine(QPointF(570, 455), QPointF(600, 480));
    p.drawLine(QPointF(570, 505), QPointF(600, 480));
    return image;
}

QImage distributionCouriers() {
    QImage image = blankScene();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor orange(0xF9, 0x73, 0x16);
    sceneBackdrop(p, orange);
    route(p, {QPointF(90, 180), QPointF(330, 260), QPointF(610, 170)}, QColor(0x94, 0xA3, 0xB8));
    // Each pin's tip lies 10 below an end of the route, and the pins are painted later, so the
    // drop covers the end of the dashed line.
    pin(p, QPointF(90, 190), 34, QColor(0x25, 0x63, 0xEB));
    pin(p, QPointF(610, 180), 34, QColor(0x10, 0xB9, 0x81));
    truck(p, QPointF(190, 320), orange);
    parcel(p, QRectF(520, 380, 90, 80), QColor(0xD9, 0x77, 0x06));
    return image;
}

QImage liveTracking() {
    QImage image = blankScene();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor sky(0x0E, 0xA5, 0xE9);
    sceneBackdrop(p, sky);
    // A phone with the map of the shipment's way.
    const QRectF phone(220, 60, 270, 480);
    QPainterPath body;
    body.addRoundedRect(phone, 40, 40);
    p.fillPath(body.translated(0, 10), QColor(15, 23, 42, 34));
    p.fillPath(body, QColor(0x1E, 0x29, 0x3B));
    p.fillPath([&] {
        QPainterPath inner;
        // The last two offsets are negative because adjusted() moves each edge by the amount
        // given. The screen runs from (236, 100) to (474, 500), leaving a rim of 16 at the sides
        // and 40 above and below.
        inner.addRoundedRect(phone.adjusted(16, 40, -16, -40), 22, 22);
        return inner;
    }(), QColor(0xF0, 0xF9, 0xFF));
    route(p, {QPointF(270, 430), QPointF(360, 320), QPointF(440, 200)}, sky);
    pin(p, QPointF(440, 210), 36, QColor(0xEF, 0x44, 0x44));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0xB9, 0x81));
    // The green dot covers the start of the route, as the pin does its far end.
    p.drawEllipse(QPointF(270, 430), 16, 16);
    parcel(p, QRectF(520, 380, 100, 90), QColor(0xD9, 0x77, 0x06));
    return image;
}

QImage collectionsSettlements() {
    QImage image = blankScene();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor emerald(0x10, 0xB9, 0x81);
    sceneBackdrop(p, emerald);
    screenCard(p, QRectF(140, 100, 330, 330), emerald);
    // Bars of the settled totals.
    p.setPen(Qt::NoPen);
    const qreal heights[] = {70, 120, 95, 150};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i % 2 ? emerald : emerald.lighter(140));
        // Rectangles grow downwards, so subtracting the height from 400 makes the bars share one
        // base line. They start 66 apart and are 42 wide; the last ends at 420, inside the card's
        // edge at 470. The tallest reaches up to 250 and covers part of the card's third line at
        // 256.
        p.drawRoundedRect(QRectF(180 + i * 66, 400 - heights[i], 42, heights[i]), 8, 8);
    }
    coin(p, QPointF(520, 380), 46);
    coin(p, QPointF(580, 300), 36);
    coin(p, QPointF(500, 260), 30);
    return image;
}

QImage returnsFlow() {
    QImage image = blankScene();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red(0xEF, 0x44, 0x44);
    sceneBackdrop(p, red);
    parcel(p, QRectF(270, 210, 170, 150), QColor(0xD9, 0x77, 0x06));
    // The way back: a circular arrow around the parcel.
    p.setPen(QPen(red, 16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(170, 110, 370, 350);
    // The arc starts at 30 degrees and runs 300 counter-clockwise to 330, so the gap of 60 degrees
    // is on the right.
    p.drawArc(ring, 30 * 16, 300 * 16);
    // The factors are the cosine and sine of the arc's 30 degree start, which puts the arrow head
    // there, at about (515, 198). The height is subtracted because y grows downwards. Another
    // start angle needs other factors.
    const QPointF end(ring.center().x() + ring.width() / 2 * 0.866, ring.center().y() - ring.height() / 2 * 0.5);
    p.drawLine(end, end + QPointF(-40, -6));
    p.drawLine(end, end + QPointF(4, -40));
    return image;
}

QImage interCompany() {
    QImage image = blankScene();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor violet(0x8B, 0x5C, 0xF6);
    sceneBackdrop(p, violet);
    const QPointF hubs[] = {QPointF(190, 190), QPointF(520, 190), QPointF(354, 430)};
    p.setPen(QPen(QColor(0x94, 0xA3, 0xB8), 10, Qt::DashLine, Qt::RoundCap));
    // The remainder closes the triangle: 0 to 1, 1 to 2 and 2 back to 0. The discs come afterwards
    // and hide the ends of the lines.
    for (int i = 0; i < 3; ++i) p.drawLine(hubs[i], hubs[(i + 1) % 3]);
    const QColor colours[] = {QColor(0x25, 0x63, 0xEB), violet, QColor(0xF9, 0x73, 0x16)};
    for (int i = 0; i < 3; ++i) {
        // Set again for each hub, because parcel() leaves its own pen and brush on the painter.
        p.setPen(QPen(Qt::white, 8));
        p.setBrush(colours[i]);
        p.drawEllipse(hubs[i], 74, 74);
        parcel(p, QRectF(hubs[i].x() - 32, hubs[i].y() - 28, 64, 56), QColor(0xD9, 0x77, 0x06));
    }
    return image;
}

// A spreadsheet on a card: a green heading row and a grid of cells under it.
void spreadsheet(QPainter& p, QRectF box, QColor tint) {
    card(p, box, tint);
    const QRectF grid = box.adjusted(22, 22, -22, -22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x16, 0xA3, 0x4A));
    p.drawRoundedRect(QRectF(grid.left(), grid.top(), grid.width(), 30), 8, 8);
    p.setPen(QPen(QColor(0xE2, 0xE8, 0xF0), 3));
    const int rows = 5, columns = 3;
    // The 38 are the 30 px heading and a gap of 8. In a card of 200 x 200 the grid is 156 high,
    // which gives rows of (156 - 38) / 5 = 23.6.
    const qreal rowHeight = (grid.height() - 38) / rows;
    // Starting at 1 draws only the lines between rows, four for five rows; the columns below work
    // the same way.
    for (int r = 1; r < rows; ++r) {
        const qreal y = grid.top() + 38 + r * rowHeight;
        p.drawLine(QPointF(grid.left(), y), QPointF(grid.right(), y));
    }
    for (int c = 1; c < columns; ++c) {
        const qreal x = grid.left() + c * grid.width() / columns;
        p.drawLine(QPointF(x, grid.top() + 38), QPointF(x, grid.bottom()));
    }
}

// A round badge with a white tick.
void tickBadge(QPainter& p, QPointF centre, QColor colour) {
    // The parameters match those of badge(), so that excelImport() can be given either function as
    // its mark.
    badgeDisc(p, centre, colour);
    p.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{centre + QPointF(-18, 2), centre + QPointF(-5, 15), centre + QPointF(19, -12)});
}

// A spreadsheet on the picture's backdrop with the badge that tells how its import went.
QImage excelImport(QColor tint, void (*mark)(QPainter&, QPointF, QColor)) {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    backdrop(p, tint);
    spreadsheet(p, QRectF(70, 70, 200, 200), tint);
    // The function is called without a check, so it must not be null. One tint serves both
    // backdrop and badge: main() pairs green with the tick and red with the exclamation mark.
    mark(p, QPointF(262, 248), tint);
    return image;
}

// An empty returns tray: a tray with no parcel waiting and the tick that says nothing is left to receive.
QImage noReturns() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0x0E, 0xA5, 0xE9);
    backdrop(p, tint);
    card(p, QRectF(72, 150, 208, 120), tint);
    p.setPen(QPen(QColor(0x94, 0xA3, 0xB8), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The line is symmetric about x 176, the middle of the canvas: level at 196, then a dip to 222
    // that shapes the tray.
    p.drawPolyline(QPolygonF{QPointF(96, 196), QPointF(136, 196), QPointF(150, 222), QPointF(202, 222),
                             QPointF(216, 196), QPointF(256, 196)});
    // The way a return comes back, curling into the empty tray.
    QPainterPath back(QPointF(120, 120));
    // With both control points at y 70 the curve peaks near 82 and comes down to 118, so it stays
    // above the tray's card, which starts at 150.
    back.cubicTo(QPointF(150, 70), QPointF(220, 70), QPointF(232, 118));
    p.setPen(QPen(QColor(0x47, 0x55, 0x69), 8, Qt::DashLine, Qt::RoundCap));
    p.drawPath(back);
    tickBadge(p, QPointF(262, 248), QColor(0x10, 0xB9, 0x81));
    return image;
}

// A settled count: coins stacked on a closed statement, with the tick of a settlement that went through.
QImage settlementSuccess() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0x10, 0xB9, 0x81);
    backdrop(p, tint);
    const QRectF sheet(82, 82, 170, 200);
    card(p, sheet, tint);
    lines(p, QRectF(sheet.left(), sheet.top() + 20, sheet.width(), 120), 4);
    // Stacked from the bottom up, so each coin lies over the one below. They are 52 px tall and 22
    // apart, which leaves a strip of each lower coin visible.
    for (const qreal y : {248.0, 226.0, 204.0}) coin(p, QPointF(112, y), 26);
    tickBadge(p, QPointF(262, 248), tint);
    return image;
}

// The drop-down arrow of combo boxes, drawn at twice the 12 pixels the style sheet shows.
QImage chevronDown(QColor colour) {
    QImage image = blank(24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    // The points are symmetric about x 12, the middle of the 24 px canvas, and the round join
    // softens the tip.
    path.moveTo(5, 9);
    path.lineTo(12, 16);
    path.lineTo(19, 9);
    p.drawPath(path);
    return image;
}

// The tick a checked box shows on its filled square, white or black as its fill asks; drawn at twice the
// indicator's 18 px.
QImage checkTick(QColor colour) {
    QImage image = blank(36);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    // On the 36 px canvas the tick covers x 8 to 28 and y 11 to 25.5. The pen adds 2.25 around
    // that, so nothing is cut off at the edges.
    path.moveTo(8, 18.5);
    path.lineTo(15, 25.5);
    path.lineTo(28, 11);
    p.drawPath(path);
    return image;
}

// The program's icon: a white road-and-parcel "T" on a blue tile with an orange destination dot.
QImage programIcon() {
    constexpr int size = 256;
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs from corner to corner of the whole canvas, while the tile starts 8 px in
    // and leaves a transparent margin.
    QLinearGradient sky(0, 0, size, size);
    sky.setColorAt(0, QColor(0x25, 0x63, 0xEB));
    sky.setColorAt(1, QColor(0x0F, 0x5E, 0x9C));
    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, 240, 240), 56, 56);
    p.fillPath(tile, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    // Bar and stem are both centred on x 128 and start at y 60, so the two white shapes merge into
    // one letter without a seam.
    p.drawRoundedRect(QRectF(52, 60, 152, 40), 20, 20);   // the bar of the T
    p.drawRoundedRect(QRectF(108, 60, 40, 140), 20, 20);  // its stem, a road running down
    p.setBrush(QColor(0x0F, 0x5E, 0x9C));
    for (const qreal y : {116.0, 152.0}) p.drawRoundedRect(QRectF(124, y, 8, 20), 4, 4);  // the road's markings
    p.setBrush(QColor(0xF9, 0x73, 0x16));
    p.drawEllipse(QRectF(164, 158, 44, 44));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    // Ring and hole share the centre (186, 180); moving one means moving the other.
    p.drawEllipse(QRectF(178, 172, 16, 16));
    return image;
}

// A team with no members yet: an empty staff card under two faded people, with a badge.
QImage employeeManagement() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0x25, 0x63, 0xEB);
    backdrop(p, tint);
    card(p, QRectF(70, 170, 212, 110), tint);
    lines(p, QRectF(70, 190, 212, 80), 3);
    p.setPen(Qt::NoPen);
    // Each pair holds a person's x and a base shade. 0x94 gives the colour (0x94, 0xA4, 0xB4), a
    // greyish blue; a base above 0xDF would push the blue part past 255.
    for (const auto& [x, shade] : {std::pair{136.0, 0x94}, std::pair{216.0, 0x64}}) {
        const QColor person(shade, shade + 0x10, shade + 0x20);
        p.setBrush(person);
        p.drawEllipse(QPointF(x, 102), 24, 24);
        // The shoulders reach down to 176 and overlap the card's upper edge at 170, so the people
        // have to be painted after the card. The two bodies end at 174 and start at 178, which
        // keeps them apart.
        p.drawRoundedRect(QRectF(x - 38, 132, 76, 44), 22, 22);
    }
    badge(p, QPointF(262, 258), tint);
    return image;
}

// A shop front with its shutter down: no merchants or customers yet.
QImage noMerchants() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0x06, 0xB6, 0xD4);
    backdrop(p, tint);
    card(p, QRectF(82, 130, 188, 150), tint);
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    // Four stripes of 47 fill the card's width of 188 exactly, and they reach 4 px over its upper
    // edge, so no gap shows under the awning.
    for (int stripe = 0; stripe < 4; ++stripe) p.drawRect(QRectF(82 + stripe * 47, 104, 47, 30));
    p.setBrush(QColor(0x94, 0xA3, 0xB8));
    p.drawRect(QRectF(124, 180, 104, 100));
    p.setPen(QPen(QColor(0x64, 0x74, 0x8B), 4));
    // The slats lie at 196, 212, 228, 244 and 260; the limit of 276 is not drawn, which keeps the
    // last slat off the shutter's lower edge at 280.
    for (qreal y = 196; y < 276; y += 16) p.drawLine(QPointF(128, y), QPointF(224, y));
    return image;
}

QImage locationPermission() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0x25, 0x63, 0xEB);
    backdrop(p, tint);
    // A folded map with a dashed way and a pin on it.
    const QRectF map(58, 104, 236, 170);
    card(p, map, tint);
    p.setPen(QPen(QColor(0xE2, 0xE8, 0xF0), 4));
    // The folds split the map's 236 px into panels of 78, 80 and 78, and stop 6 px short of the
    // card's outline.
    p.drawLine(QPointF(map.left() + 78, map.top() + 6), QPointF(map.left() + 78, map.bottom() - 6));
    p.drawLine(QPointF(map.left() + 158, map.top() + 6), QPointF(map.left() + 158, map.bottom() - 6));
    route(p, {QPointF(map.left() + 26, map.bottom() - 30), QPointF(map.left() + 110, map.top() + 96),
              QPointF(map.right() - 60, map.top() + 70)},
          QColor(0x94, 0xA3, 0xB8));
    // The tip lies 16 below the end of the route, so the pin covers that end.
    pin(p, QPointF(map.right() - 60, map.top() + 86), 34, QColor(0xEF, 0x44, 0x44));
    // A shield with a tick: the position waits for the user's permission.
    const QPointF top(258, 206);
    QPainterPath shield;
    // The same outline as the shield in cameraPermission(), here from another top point. The two
    // are separate copies, so a change of shape has to be made in both.
    shield.moveTo(top);
    shield.cubicTo(top + QPointF(22, 14), top + QPointF(40, 14), top + QPointF(50, 12));
    shield.cubicTo(top + QPointF(52, 60), top + QPointF(34, 90), top + QPointF(0, 106));
    shield.cubicTo(top + QPointF(-34, 90), top + QPointF(-52, 60), top + QPointF(-50, 12));
    shield.cubicTo(top + QPointF(-40, 14), top + QPointF(-22, 14), top);
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x10, 0xB9, 0x81));
    p.drawPath(shield);
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(top + QPointF(-20, 52));
    tick.lineTo(top + QPointF(-5, 67));
    tick.lineTo(top + QPointF(22, 38));
    p.drawPath(tick);
    return image;
}

// Empty warehouse shelves: two bare racks and one parcel waiting outside them.
QImage noInventory() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0xF9, 0x73, 0x16);
    backdrop(p, tint);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x47, 0x55, 0x69), 8, Qt::SolidLine, Qt::RoundCap));
    // The uprights go first, so that the lighter shelves lie across them at both ends.
    for (const qreal x : {84.0, 266.0}) p.drawLine(QPointF(x, 92), QPointF(x, 276));
    p.setPen(QPen(QColor(0x94, 0xA3, 0xB8), 10, Qt::SolidLine, Qt::RoundCap));
    for (const qreal y : {130.0, 190.0, 250.0}) p.drawLine(QPointF(84, y), QPointF(266, y));
    // The dashed spot where stock would stand.
    p.setPen(QPen(QColor(0x94, 0xA3, 0xB8), 5, Qt::DashLine, Qt::RoundCap));
    // The dashed box ends at 182, just above the middle shelf, whose 10 px stroke begins at 185,
    // so it appears to stand on it.
    p.drawRoundedRect(QRectF(120, 146, 60, 36), 6, 6);
    // Painted last, in front of the right upright and the end of the lowest shelf.
    parcel(p, QRectF(226, 226, 74, 62), QColor(0xD9, 0x77, 0x06));
    return image;
}

// A search that found nothing: a magnifying glass over an empty card.
QImage noSearchResults() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0x25, 0x63, 0xEB);
    backdrop(p, tint);
    const QRectF sheet(72, 96, 170, 180);
    card(p, sheet, tint);
    lines(p, QRectF(sheet.left(), sheet.top() + 10, sheet.width(), 100), 3);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 200));
    p.setPen(QPen(QColor(0x47, 0x55, 0x69), 12));
    p.drawEllipse(QPointF(222, 196), 48, 48);
    p.setPen(QPen(QColor(0x47, 0x55, 0x69), 16, Qt::SolidLine, Qt::RoundCap));
    // The handle starts 34 right of and 34 below the lens's centre, about 48 away. That is the
    // ring's own radius, so the two meet without a gap.
    p.drawLine(QPointF(256, 230), QPointF(290, 264));
    // A dash inside the glass: nothing there.
    p.setPen(QPen(QColor(0x94, 0xA3, 0xB8), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(204, 196), QPointF(240, 196));
    return image;
}

// No messages sent yet: a quiet bell over an empty card.
QImage noNotifications() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0x25, 0x63, 0xEB);
    backdrop(p, tint);
    const QRectF sheet(70, 150, 170, 130);
    card(p, sheet, tint);
    lines(p, QRectF(sheet.left(), sheet.top() + 8, sheet.width(), 90), 3);
    // The bell, its clapper and a small rest mark: nothing to ring for.
    QPainterPath bell;
    // The outline is symmetric about x 258: up from the left rim to the crown at 104, down to the
    // right rim, then out to a wider lip at 228.
    bell.moveTo(214, 214);
    bell.cubicTo(214, 150, 226, 104, 258, 104);
    bell.cubicTo(290, 104, 302, 150, 302, 214);
    bell.lineTo(312, 228);
    bell.lineTo(204, 228);
    bell.closeSubpath();
    p.setPen(QPen(QColor(0x47, 0x55, 0x69), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFB, 0xBF, 0x24));
    p.drawPath(bell);
    p.setBrush(QColor(0x47, 0x55, 0x69));
    p.setPen(Qt::NoPen);
    // The clapper covers y 228 to 252 and the knob 88 to 104, so they just meet the bell's lip and
    // its crown.
    p.drawEllipse(QPointF(258, 240), 12, 12);
    p.drawEllipse(QPointF(258, 96), 8, 8);
    return image;
}

// No operational tasks today: a clipboard with every line ticked.
QImage noOperationalTasks() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0x10, 0xB9, 0x81);
    backdrop(p, tint);
    const QRectF board(102, 78, 150, 200);
    card(p, board, tint);
    p.setBrush(QColor(0x47, 0x55, 0x69));
    p.setPen(Qt::NoPen);
    // The clip is centred on the board's middle, x 177, and half of its height stands above the
    // board's upper edge at 78.
    p.drawRoundedRect(QRectF(146, 64, 62, 28), 8, 8);
    for (int i = 0; i < 3; ++i) {
        // The rows lie at 130, 174 and 218. Tick and line use different pens, so both pens are set
        // again in each round.
        const qreal y = 130 + i * 44;
        p.setPen(QPen(QColor(0x10, 0xB9, 0x81), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QList<QPointF>{{124, y}, {134, y + 10}, {152, y - 8}});
        p.setPen(QPen(QColor(0xE2, 0xE8, 0xF0), 10, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(170, y + 2), QPointF(228, y + 2));
    }
    return image;
}

// A quiet support desk: a speech bubble with its lines read and the tick that says no ticket waits.
QImage noComplaints() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0xF5, 0x9E, 0x0B);
    backdrop(p, tint);
    const QRectF bubble(70, 90, 200, 140);
    card(p, bubble, tint);
    QPainterPath tail(QPointF(112, 228));
    tail.lineTo(QPointF(100, 270));
    tail.lineTo(QPointF(150, 228));
    p.setPen(QPen(QColor(0xCB, 0xD5, 0xE1), 3));
    p.setBrush(Qt::white);
    // The path is left open: the fill closes it, but the outline does not, so no line crosses the
    // joint. The white starts at 228 and covers the bubble's edge at 230, which makes tail and
    // bubble one shape.
    p.drawPath(tail);
    lines(p, QRectF(bubble.left(), bubble.top() + 16, bubble.width(), 90), 3);
    tickBadge(p, QPointF(262, 248), QColor(0x10, 0xB9, 0x81));
    return image;
}

// No partnership agreements yet: two company cards with an open dashed link between them.
QImage noIntegrationAgreements() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0x06, 0xB6, 0xD4);
    backdrop(p, tint);
    card(p, QRectF(52, 120, 104, 130), tint);
    card(p, QRectF(196, 120, 104, 130), tint);
    // In cards only 104 wide, lines() leaves strokes of 56 and 16; a card narrower than 88 would
    // turn the second one backwards.
    lines(p, QRectF(52, 150, 104, 90), 2);
    lines(p, QRectF(196, 150, 104, 90), 2);
    p.setPen(QPen(QColor(0x94, 0xA3, 0xB8), 8, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(160, 100), QPointF(192, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x47, 0x55, 0x69));
    // Each tab is centred on its card, at x 104 and 248, and the dashed link runs between the tabs
    // at about their height.
    p.drawRoundedRect(QRectF(84, 92, 40, 20), 6, 6);
    p.drawRoundedRect(QRectF(228, 92, 40, 20), 6, 6);
    return image;
}

// No transfers yet: a parcel between an outgoing and an incoming arrow.
QImage noIntercompanyTransfers() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0x8B, 0x5C, 0xF6);
    backdrop(p, tint);
    p.setPen(QPen(QColor(0x47, 0x55, 0x69), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(70, 130), QPointF(130, 130));
    p.drawLine(QPointF(112, 112), QPointF(130, 130));
    p.drawLine(QPointF(112, 148), QPointF(130, 130));
    // The second arrow is the first given a half turn about (176, 180): (70, 130) becomes (282,
    // 230). Moving one means recomputing the other to keep the balance.
    p.drawLine(QPointF(282, 230), QPointF(222, 230));
    p.drawLine(QPointF(240, 212), QPointF(222, 230));
    p.drawLine(QPointF(240, 248), QPointF(222, 230));
    p.setPen(QPen(QColor(0xB4, 0x53, 0x09), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xF5, 0x9E, 0x0B));
    p.drawRoundedRect(QRectF(136, 136, 80, 80), 10, 10);
    // The tape stops at 170, short of the parcel's lower edge at 216.
    p.drawLine(QPointF(176, 136), QPointF(176, 170));
    return image;
}

// Two companies linked: two hubs joined by a solid line and a green tick.
QImage companyIntegrationSuccess() {
    QImage image = blank(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint(0x10, 0xB9, 0x81);
    backdrop(p, tint);
    p.setPen(QPen(QColor(0x47, 0x55, 0x69), 10, Qt::SolidLine, Qt::RoundCap));
    // Drawn before the hubs, which cover it out to 56 from their centres, so it shows only from
    // 160 to 192.
    p.drawLine(QPointF(104, 190), QPointF(248, 190));
    const QColor colours[] = {QColor(0x25, 0x63, 0xEB), QColor(0x06, 0xB6, 0xD4)};
    const QPointF hubs[] = {QPointF(104, 190), QPointF(248, 190)};
    for (int i = 0; i < 2; ++i) {
        p.setPen(QPen(Qt::white, 8));
        p.setBrush(colours[i]);
        p.drawEllipse(hubs[i], 52, 52);
    }
    tickBadge(p, QPointF(176, 110), tint);
    return image;
}

bool save(const QImage& image, const QString& folder, const char* name, const char* format = "WEBP") {
    const QString path = folder + QChar('/') + QString::fromLatin1(name);
    // The format is passed explicitly and not taken from the file name. 82 is the quality on Qt's
    // scale of 0 to 100, which makes WEBP lossy but leaves PNG lossless. The folder must already
    // exist, as saving does not create it, and WEBP needs Qt's image format plugin.
    if (image.save(path, format, 82)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to exist before any drawing, because the text in pageNotFound() needs the application's
    // font system.
    QGuiApplication app(argc, argv);
    // Three counts the program's own name and the two folders. A wrong call ends with 2, which
    // sets it apart from the 1 for a picture that could not be written.
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw_illustrations <assets folder> <windows resources folder>\n");
        return 2;
    }
    const QString windows = QString::fromLocal8Bit(argv[2]);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString pictures = folder + QStringLiteral("/illustrations");
    const QString icons = folder + QStringLiteral("/icons");
    // The chain stops at the first file that cannot be written: later pictures are not even drawn,
    // while earlier ones stay on disk. A failed run can thus leave a mix of new and old artwork,
    // and has to be repeated.
    const bool ok = save(dataLoadingError(), pictures, "30_Data_Loading_Error.webp") &&
                    save(pageNotFound(), pictures, "33_Page_Not_Found_404.webp") &&
                    save(scannerBarcodeOnboarding(), pictures, "40_Scanner_Barcode_Onboarding.webp") &&
                    save(cameraPermission(), pictures, "42_Camera_Permission.webp") &&
                    save(locationPermission(), pictures, "41_Location_GPS_Permission.webp") &&
                    save(accessDenied(), pictures, "32_Access_Denied_Insufficient_Permission.webp") &&
                    save(maintenance(), pictures, "35_Maintenance.webp") &&
                    save(noCouriersAvailable(), pictures, "18_No_Couriers_Available.webp") &&
                    save(landingHero(), pictures, "01_Landing_Hero_Full_Shipping_System.webp") &&
                    save(warehouseMovement(), pictures, "03_Warehouse_and_Movement_Management.webp") &&
                    save(distributionCouriers(), pictures, "04_Distribution_and_Couriers.webp") &&
                    save(liveTracking(), pictures, "05_Live_Shipment_Tracking.webp") &&
                    save(collectionsSettlements(), pictures, "06_Collections_and_Settlements.webp") &&
                    save(returnsFlow(), pictures, "07_Returns_Flow.webp") &&
                    save(interCompany(), pictures, "08_Inter_Company_Integration.webp") &&
                    save(excelImport(QColor(0x10, 0xB9, 0x81), tickBadge), pictures, "38_Excel_Import_Success.webp") &&
                    save(excelImport(QColor(0xEF, 0x44, 0x44), badge), pictures, "39_Excel_Import_Error.webp") &&
                    save(noReturns(), pictures, "24_No_Returns.webp") &&
                    save(employeeManagement(), pictures, "11_Employee_and_HR_Management.webp") &&
                    save(noMerchants(), pictures, "19_No_Merchants_or_Customers.webp") &&
                    save(settlementSuccess(), pictures, "36_Financial_Settlement_Success.webp") &&
                    save(noInventory(), pictures, "23_No_Inventory.webp") &&
                    save(noSearchResults(), pictures, "17_No_Search_Results.webp") &&
                    save(noNotifications(), pictures, "27_No_Notifications.webp") &&
                    save(noOperationalTasks(), pictures, "29_No_Operational_Tasks_Today.webp") &&
                    save(noComplaints(), pictures, "28_No_Complaints_or_Support_Tickets.webp") &&
                    save(noIntegrationAgreements(), pictures, "21_No_Integration_Agreements.webp") &&
                    save(noIntercompanyTransfers(), pictures, "22_No_Intercompany_Transfers.webp") &&
                    save(companyIntegrationSuccess(), pictures, "37_Company_Integration_Success.webp") &&
                    save(chevronDown(QColor(0x47, 0x55, 0x69)), icons, "chevron_down_light.png", "PNG") &&
                    save(chevronDown(QColor(0x94, 0xA3, 0xB8)), icons, "chevron_down_dark.png", "PNG") &&
                    save(checkTick(Qt::white), icons, "check_tick_white.png", "PNG") &&
                    save(checkTick(Qt::black), icons, "check_tick_black.png", "PNG") &&
                    save(programIcon(), icons, "program_icon.png", "PNG") &&
                    save(programIcon(), windows, "tarvo_zazudiz.ico", "ICO");
    return ok ? 0 : 1;
}
