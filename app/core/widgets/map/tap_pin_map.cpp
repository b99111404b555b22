/*
 * Joins a tile layer, a pin mark and a credit overlay into one map, and turns mouse input into a
 * pin move, a pan or a zoom step. Camera changes go through setCamera, which passes the view to
 * the tiles and then places the pin again, because the pin's pixel depends on the centre, the zoom
 * and the widget's size. A left press stores its position, a move past the slop makes it a drag,
 * and the release moves the pin only if no drag began.
 */
#include "core/widgets/map/tap_pin_map.h"

#include "core/theme/app_palette.h"
#include "core/widgets/map/osm_attribution.h"
#include "core/widgets/map/tarvo_tile_layer.h"
#include "core/widgets/map/tile_math.h"
#include "framework/view/painted_area.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

constexpr int tapPinBox = 64;        // the pin's square, centred on the pinned place
constexpr qreal tapPinHeight = 44;   // the drawn pin, tip to top, centred in its square
constexpr qreal tapDragSlop = 6;     // a press that moves further is a drag, not a tap

// Draws the drop from its tip upwards: in a 64-pixel box the centre is at y 32, so the tip lies at
// 54 and the top at 10.
void paintTapPin(QPainter& p, const QRectF& box) {
    const QPointF tip = box.center() + QPointF(0, tapPinHeight / 2);
    QPainterPath drop;
    drop.moveTo(tip);
    drop.cubicTo(tip + QPointF(-16, -18), tip + QPointF(-14, -tapPinHeight), tip + QPointF(0, -tapPinHeight));
    drop.cubicTo(tip + QPointF(14, -tapPinHeight), tip + QPointF(16, -18), tip);
    p.fillPath(drop, QColor::fromRgba(AppPalette::red500));
    p.setBrush(QColor::fromRgba(AppPalette::white));
    p.setPen(Qt::NoPen);
    p.drawEllipse(tip + QPointF(0, -tapPinHeight * 0.62), 5, 5);
}

}  // namespace

TapPinMap::TapPinMap(GeoPoint pin, int zoom, ImageFetcher* fetcher, QWidget* parent)
    : View(parent),
      tiles_(new TarvoTileLayer(this, fetcher)),
      pinMark_(new PaintedArea(paintTapPin, QSize(tapPinBox, tapPinBox), this)),
      credit_(new OsmAttribution(this)),
      centre_(pin),
      pin_(pin),
      zoom_(std::clamp(zoom, minZoom, maxZoom)) {
    setObjectName(u"tap_pin_map"_s);
    pinMark_->setObjectName(u"tap_pin_map_pin"_s);
    pinMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Tiles run west to east on screen whatever the language.
    setLayoutDirection(Qt::LeftToRight);
    setCursor(Qt::CrossCursor);
    setCamera(centre_, zoom_);
}

void TapPinMap::setCamera(GeoPoint centre, int zoom) {
    centre_ = centre;
    zoom_ = std::clamp(zoom, minZoom, maxZoom);
    tiles_->setView(centre_.latitude, centre_.longitude, zoom_);
    // The pin keeps its geographic place, but its pixel shifts with the camera, so the mark has to
    // be moved again.
    setPin(pin_);
}

void TapPinMap::setPin(GeoPoint pin) {
    pin_ = pin;
    const QPointF place = pinPixel();
    // move() takes the top left corner, hence half the box is taken off: a place at (200.4, 150.6)
    // puts the box at (168, 119).
    pinMark_->move(int(std::lround(place.x())) - tapPinBox / 2, int(std::lround(place.y())) - tapPinBox / 2);
    // The order of the two raises matters: the pin goes above the tiles, then the credit above the
    // pin.
    pinMark_->raise();
    credit_->raise();
}

QPointF TapPinMap::pinPixel() const { return map_view::pixelOfPoint(centre_, zoom_, size(), pin_); }

void TapPinMap::paintEvent(QPaintEvent*) {
    // The backdrop shows wherever a tile is missing.
    QPainter(this).fillRect(rect(), QColor::fromRgba(AppPalette::mapLoadingGrey));
}

void TapPinMap::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    tiles_->setGeometry(rect());
    credit_->setGeometry(rect());
    setPin(pin_);
}

void TapPinMap::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return View::mousePressEvent(event);
    pressedAt_ = event->position();
    dragged_ = false;
}

void TapPinMap::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedAt_) return View::mouseMoveEvent(event);
    const QPointF moved = event->position() - *pressedAt_;
    // Below the slop pressedAt_ stays put, so small moves add up from the press: (3, 2) gives 5
    // and is still a tap, (4, 2) gives 6 and starts the drag. Once dragging, smaller moves pan
    // too.
    if (!dragged_ && moved.manhattanLength() < tapDragSlop) return;
    dragged_ = true;
    // The place under the press follows the pointer.
    const QPointF middle(width() / 2.0, height() / 2.0);
    // In a 400 by 300 widget a move of (10, 0) makes the point at (190, 150) the new centre, so
    // the map shifts 10 pixels to the right.
    setCamera(map_view::pointAtPixel(centre_, zoom_, size(), middle - moved), zoom_);
    // The camera has taken up this move; without the new start the next event would apply the same
    // distance again.
    pressedAt_ = event->position();
}

void TapPinMap::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressedAt_ || event->button() != Qt::LeftButton) return View::mouseReleaseEvent(event);
    if (!dragged_) setPin(map_view::pointAtPixel(centre_, zoom_, size(), event->position()));
    pressedAt_.reset();
    dragged_ = false;
}

void TapPinMap::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 for one notch of a common wheel, so 240 zooms in two levels; setCamera holds
    // the result in range.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0) setCamera(centre_, zoom_ + steps);
    event->accept();
}

}  // namespace tarvo
