#include "features/courier_tracking/presentation/widgets/courier_marker_layer.h"

#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <cmath>

namespace tarvo {

namespace {

QFont nameFont(QFont font) {
    font.setBold(true);
    font.setPixelSize(11);
    return font;
}

}  // namespace

CourierMarkerLayer::CourierMarkerLayer(QWidget* parent) : QWidget(parent), sprites_(nameFont(font())) {
    setObjectName(u"courier-map-markers"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void CourierMarkerLayer::setMarkers(QList<CourierMarker> markers) {
    // What the next frame will draw is prepared meanwhile: the names and colours not on the map before.
    QList<CourierMarker> arrived;
    for (qsizetype i = 0; i < markers.size(); ++i) {
        const CourierMarker& marker = markers.at(i);
        if (i >= markers_.size() || markers_.at(i).name != marker.name || markers_.at(i).colour != marker.colour)
            arrived << marker;
    }
    if (!arrived.isEmpty()) {
        followPixelRatio();
        sprites_.prepare(arrived);
    }
    markers_ = std::move(markers);
    markChanged();
}

void CourierMarkerLayer::setCamera(GeoPoint centre, int zoom) {
    centre_ = centre;
    zoom_ = zoom;
    markChanged();
}

void CourierMarkerLayer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    markChanged();
}

void CourierMarkerLayer::markChanged() {
    if (changed_) return;  // a frame is already asked for
    changed_ = true;
    update();
}

const CourierMarkerLayer::Look& CourierMarkerLayer::lookOf(qsizetype index) {
    const CourierMarker& marker = markers_.at(index);  // read only: the list stays shared with the view's
    Look& look = looks_[index];
    const int step = CourierMarkerSprites::headingStep(marker.headingDegrees);
    if (!look.badgeShape || look.colour != marker.colour) {
        look.badgeShape = sprites_.badgeShape(marker.colour);
        look.colour = marker.colour;
        look.headingStep = -1;
    }
    if (look.headingStep != step) {
        look.badge = sprites_.badge(marker.colour, step);
        look.badgeHeight = look.badge.height();
        look.headingStep = step;
    }
    if (look.nameWidth == 0 || look.name != marker.name) {
        look.name = marker.name;
        look.nameWidth = sprites_.nameWidth(marker.name);
        look.namePicture = {};
    }
    return look;
}

void CourierMarkerLayer::followPixelRatio() {
    if (sprites_.devicePixelRatio() == devicePixelRatioF()) return;
    sprites_.setDevicePixelRatio(devicePixelRatioF());
    looks_.clear();
}

void CourierMarkerLayer::place() {
    changed_ = false;
    followPixelRatio();
    looks_.resize(markers_.size());
    placed_.clear();
    const map_view::Projection projection(centre_, zoom_, size());
    const QList<courier_marker::Spot> spots =
        courier_marker::spots(markers_, projection, size(), [this](qsizetype i) { return lookOf(i).nameWidth; });
    placed_.reserve(spots.size());
    const QSize badgeSize(courier_marker::badgeSize, courier_marker::badgeSize);
    for (const courier_marker::Spot& spot : spots) {
        placed_.push_back({QRect(spot.badgeAt, badgeSize).united(spot.nameBox), spot.badgeAt, spot.nameBox.topLeft(),
                           spot.index, spot.nameShown});
        Look& look = looks_[spot.index];
        if (spot.nameShown && look.namePicture.isNull()) look.namePicture = sprites_.namePicture(look.name);
    }
    sprites_.keepOnlyNamesOf(markers_);
}

void CourierMarkerLayer::findShownRows(const QPainter& painter, const QRect& dirty) {
    shownRows_.assign(placed_.size(), {0, courier_marker::badgeSize - 1});
    // Scaled or at fractions of a pixel, the pictures are resampled and an opaque edge no longer hides.
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxTranslate || device.dx() != std::round(device.dx()) ||
        device.dy() != std::round(device.dy()) || devicePixelRatioF() != 1 || placed_.size() < 2)
        return;
    // Names are neither left out nor counted as hiding: badges are the crowd.
    cover_.reset(dirty);
    for (std::size_t i = placed_.size(); i-- > 0;) {
        const Placed& marker = placed_[i];
        if (!marker.bounds.intersects(dirty)) continue;
        const Look& look = looks_[marker.look];
        const PictureShape& shape = *look.badgeShape;
        shownRows_[i] = cover_.shownRows(marker.badgeAt, shape, look.badgeHeight);
        if (shownRows_[i].first <= shownRows_[i].last) cover_.add(marker.badgeAt, shape);
    }
}

void CourierMarkerLayer::paintEvent(QPaintEvent* event) {
    if (changed_ || sprites_.devicePixelRatio() != devicePixelRatioF()) place();
    QPainter p(this);
    const QRect dirty = event->rect();
    findShownRows(p, dirty);
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const Placed& marker = placed_[i];
        if (!marker.bounds.intersects(dirty)) continue;
        const Look& look = looks_[marker.look];
        const PictureCover::Rows rows = shownRows_[i];
        if (rows.first == 0 && rows.last >= look.badgeHeight - 1)
            p.drawPixmap(marker.badgeAt, look.badge);
        else if (rows.first <= rows.last)
            p.drawPixmap(marker.badgeAt + QPoint(0, rows.first), look.badge,
                         QRect(0, rows.first, look.badge.width(), rows.last - rows.first + 1));
        if (marker.nameShown) p.drawPixmap(marker.nameAt, look.namePicture);
    }
}

}  // namespace tarvo
