#include "features/courier_tracking/presentation/widgets/courier_marker_layer.h"

#include "core/widgets/map/map_label_placement.h"

#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>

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
    const CourierMarker& marker = markers_[index];
    Look& look = looks_[index];
    const int step = CourierMarkerSprites::headingStep(marker.headingDegrees);
    if (look.badge.isNull() || look.colour != marker.colour || look.headingStep != step)
        look.badge = sprites_.badge(marker.colour, marker.headingDegrees);
    look.colour = marker.colour;
    look.headingStep = step;
    if (look.nameWidth == 0 || look.name != marker.name) {
        look.name = marker.name;
        look.nameWidth = sprites_.nameWidth(marker.name);
        look.namePicture = {};
    }
    return look;
}

void CourierMarkerLayer::place() {
    changed_ = false;
    if (sprites_.devicePixelRatio() != devicePixelRatioF()) {
        sprites_.setDevicePixelRatio(devicePixelRatioF());
        looks_.clear();
    }
    looks_.resize(markers_.size());
    placed_.clear();
    placed_.reserve(markers_.size());
    QList<QRectF> nameBoxes;
    nameBoxes.reserve(markers_.size());
    QList<qsizetype> shown;
    shown.reserve(markers_.size());
    const QRectF area = rect();
    const map_view::Projection projection(centre_, zoom_, size());
    sprites_.beginNames();
    for (qsizetype i = 0; i < markers_.size(); ++i) {
        const CourierMarker& marker = markers_[i];
        const QPointF centre = courier_marker::badgeCentre(projection.pixelOf(marker.point));
        const QRectF badge = courier_marker::badgeBox(centre);
        const QRectF name = courier_marker::nameBox(centre, lookOf(i).nameWidth);
        // Off the view a marker is neither painted nor keeps a name in view from being shown.
        if (!badge.united(name).intersects(area)) continue;
        // Whole pixels: the pictures are copied as they are, never resampled.
        const QPoint badgeAt = badge.topLeft().toPoint();
        const QPoint nameAt = name.topLeft().toPoint();
        placed_.push_back({QRect(badgeAt, badge.size().toSize()).united(QRect(nameAt, name.size().toSize())),
                           badgeAt, nameAt, i, false});
        nameBoxes << QRectF(nameAt, name.size());
        shown << i;
    }
    const QList<bool> fits = labelsThatFit(nameBoxes);
    for (qsizetype k = 0; k < shown.size(); ++k) {
        if (!fits[k]) continue;
        placed_[k].nameShown = true;
        Look& look = looks_[shown[k]];
        if (look.namePicture.isNull()) look.namePicture = sprites_.namePicture(look.name);
    }
    sprites_.endNames();
}

void CourierMarkerLayer::paintEvent(QPaintEvent* event) {
    if (changed_ || sprites_.devicePixelRatio() != devicePixelRatioF()) place();
    QPainter p(this);
    const QRect dirty = event->rect();
    for (const Placed& marker : placed_) {
        if (!marker.bounds.intersects(dirty)) continue;
        const Look& look = looks_[marker.look];
        p.drawPixmap(marker.badgeAt, look.badge);
        if (marker.nameShown) p.drawPixmap(marker.nameAt, look.namePicture);
    }
}

}  // namespace tarvo
