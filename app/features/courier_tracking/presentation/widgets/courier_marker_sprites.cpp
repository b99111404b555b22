#include "features/courier_tracking/presentation/widgets/courier_marker_sprites.h"

#include "core/theme/app_palette.h"
#include "features/courier_tracking/presentation/widgets/courier_marker.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

constexpr int headingSteps = 360 / CourierMarkerSprites::headingStepDegrees;
// Three status colours use a few hundred; a caller with many more colours starts afresh past this.
constexpr qsizetype maxBadges = 8 * headingSteps;

QPixmap blankPicture(QSize size, qreal ratio) {
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    return picture;
}

const QPointF badgeMiddle(courier_marker::badgeSize / 2.0, courier_marker::badgeSize / 2.0);

// The ring in the status colour with its white middle, the part every heading shares.
QPixmap drawRing(quint32 colour, qreal ratio) {
    using courier_marker::badgeSize;
    QPixmap picture = blankPicture(QSize(badgeSize, badgeSize), ratio);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(colour), 3));
    p.setBrush(Qt::white);
    p.drawEllipse(badgeMiddle, badgeSize / 2.0 - 2, badgeSize / 2.0 - 2);
    return picture;
}

QPixmap drawBadge(const QPixmap& ring, quint32 colour, int step) {
    QPixmap picture = ring.copy();
    picture.setDevicePixelRatio(ring.devicePixelRatio());
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(0, -9);
    arrow.lineTo(7, 8);
    arrow.lineTo(0, 4);
    arrow.lineTo(-7, 8);
    arrow.closeSubpath();
    p.translate(badgeMiddle);
    p.rotate(step * CourierMarkerSprites::headingStepDegrees);  // clockwise from north: the y axis runs down
    p.fillPath(arrow, QColor::fromRgba(colour));
    return picture;
}

}  // namespace

CourierMarkerSprites::CourierMarkerSprites(QFont font) : font_(std::move(font)) {}

int CourierMarkerSprites::headingStep(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    double turned = std::fmod(degrees, 360.0);
    if (turned < 0) turned += 360.0;
    return int(std::lround(turned / headingStepDegrees)) % headingSteps;
}

void CourierMarkerSprites::setDevicePixelRatio(qreal ratio) {
    if (ratio == ratio_) return;
    ratio_ = ratio;
    rings_.clear();
    badges_.clear();
    for (Name& name : names_) name.picture = {};
}

QPixmap CourierMarkerSprites::badge(quint32 colour, double headingDegrees) {
    const int step = headingStep(headingDegrees);
    const quint64 key = quint64(colour) << 16 | quint64(step);
    if (const auto found = badges_.constFind(key); found != badges_.cend()) return *found;
    if (badges_.size() >= maxBadges) {
        rings_.clear();
        badges_.clear();
    }
    auto ring = rings_.constFind(colour);
    if (ring == rings_.cend()) ring = rings_.insert(colour, drawRing(colour, ratio_));
    return *badges_.insert(key, drawBadge(*ring, colour, step));
}

void CourierMarkerSprites::beginNames() { ++pass_; }

void CourierMarkerSprites::endNames() {
    names_.removeIf([this](const auto& entry) { return entry.value().pass != pass_; });
}

CourierMarkerSprites::Name& CourierMarkerSprites::laidOut(const QString& name) {
    if (const auto found = names_.find(name); found != names_.end()) {
        found->pass = pass_;
        return *found;
    }
    const QFontMetrics metrics(font_);
    Name made;
    made.pass = pass_;
    made.shown = metrics.elidedText(name, Qt::ElideRight, courier_marker::nameWidth - 8);
    made.width = std::min(courier_marker::nameWidth, metrics.horizontalAdvance(made.shown) + 10);
    return *names_.insert(name, std::move(made));
}

int CourierMarkerSprites::nameWidth(const QString& name) { return laidOut(name).width; }

QPixmap CourierMarkerSprites::namePicture(const QString& name) {
    Name& entry = laidOut(name);
    if (!entry.picture.isNull()) return entry.picture;
    const QRectF box(0, 0, entry.width, courier_marker::nameHeight);
    entry.picture = blankPicture(box.size().toSize(), ratio_);
    QPainter p(&entry.picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(AppPalette::slate800));
    p.drawRoundedRect(box, 6, 6);
    p.setPen(Qt::white);
    p.setFont(font_);
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, entry.shown);
    return entry.picture;
}

}  // namespace tarvo
