#include "features/courier_tracking/presentation/widgets/courier_marker_sprites.h"

#include "core/theme/app_palette.h"
#include "features/courier_tracking/presentation/widgets/courier_marker.h"

#include <QtCore/QThreadPool>
#include <QtGui/QFontMetrics>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>

namespace tarvo {

namespace {

// Three status colours use a few; a caller with many more colours starts afresh past this.
constexpr qsizetype maxColours = 8;
// Each pool thread laying out names first loads its own fonts: a few large parts rather than many small.
constexpr qsizetype namesPerWork = 128;
// The room for a name's text in the widest box.
constexpr int nameRoom = courier_marker::nameWidth - 8;

QImage blankImage(QSize size, qreal ratio) {
    QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    return picture;
}

const QPointF badgeMiddle(courier_marker::badgeSize / 2.0, courier_marker::badgeSize / 2.0);

// The ring in the status colour with its white middle, the part every heading shares. The pictures are
// drawn into images, which a pool thread can draw too.
QImage drawRing(quint32 colour, qreal ratio) {
    using courier_marker::badgeSize;
    QImage picture = blankImage(QSize(badgeSize, badgeSize), ratio);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(colour), 3));
    p.setBrush(Qt::white);
    p.drawEllipse(badgeMiddle, badgeSize / 2.0 - 2, badgeSize / 2.0 - 2);
    return picture;
}

QImage drawBadge(const QImage& ring, quint32 colour, int step) {
    QImage picture = ring.copy();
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

// A copy of the font that shares nothing with it, for another thread: a shared one would carry this thread's
// font engines to it and back.
QFont detachedCopy(const QFont& font) {
    QFont copy = font;
    if (copy.pixelSize() > 0)
        copy.setPixelSize(copy.pixelSize());
    else
        copy.setPointSizeF(copy.pointSizeF());
    return copy;
}

}  // namespace

// Made once, by whichever thread claims it first: a pool thread, or this one when it needs the result before
// a pool thread began.
struct CourierMarkerSprites::Work {
    explicit Work(std::function<Prepared()> work) : make(std::move(work)), result(promise.get_future()) {}
    void run() {
        if (claimed.exchange(true)) return;
        promise.set_value(make());
        make = nullptr;  // what it holds goes on the thread that used it
    }

    std::function<Prepared()> make;
    std::atomic<bool> claimed{false};
    std::promise<Prepared> promise;
    std::future<Prepared> result;
};

CourierMarkerSprites::CourierMarkerSprites(QFont font) : font_(std::move(font)) {}

CourierMarkerSprites::~CourierMarkerSprites() {
    for (const std::shared_ptr<Work>& work : underWay_)
        if (work->claimed.exchange(true)) work->result.wait();
}

int CourierMarkerSprites::headingStep(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    double turned = std::fmod(degrees, 360.0);
    if (turned < 0) turned += 360.0;
    return int(std::lround(turned / headingStepDegrees)) % headingSteps;
}

void CourierMarkerSprites::setDevicePixelRatio(qreal ratio) {
    if (ratio == ratio_) return;
    ratio_ = ratio;
    colours_.clear();
    for (Name& name : names_) name.picture = {};
}

CourierMarkerSprites::Colour& CourierMarkerSprites::colour(quint32 argb) {
    if (const auto found = colours_.find(argb); found != colours_.end()) return *found;
    if (colours_.size() >= maxColours) colours_.clear();
    Colour& made = *colours_.insert(argb, Colour{});
    made.badges.resize(headingSteps);
    return made;
}

void CourierMarkerSprites::prepare(const QList<CourierMarker>& markers) {
    QStringList names;
    for (const CourierMarker& marker : markers) {
        if (!names_.contains(marker.name) && !namesUnderWay_.contains(marker.name)) {
            namesUnderWay_.insert(marker.name);
            names << marker.name;
        }
        Colour& badges = colour(marker.colour);
        if (badges.wholeAsked) continue;
        badges.wholeAsked = true;
        start([argb = marker.colour, ratio = ratio_] {
            Prepared made{{}, argb, {}, ratio};
            const QImage ring = drawRing(argb, ratio);
            made.badges.reserve(headingSteps);
            for (int step = 0; step < headingSteps; ++step) made.badges << drawBadge(ring, argb, step);
            return made;
        });
    }
    for (qsizetype first = 0; first < names.size(); first += namesPerWork) {
        start([font = detachedCopy(font_), part = names.mid(first, namesPerWork)] {
            Prepared made;
            for (const QString& name : part) made.names.insert(name, layOutName(font, name));
            return made;
        });
    }
}

void CourierMarkerSprites::start(std::function<Prepared()> make) {
    auto work = std::make_shared<Work>(std::move(make));
    underWay_.push_back(work);
    QThreadPool::globalInstance()->start([work] { work->run(); });
}

void CourierMarkerSprites::takePrepared(bool all) {
    std::vector<std::shared_ptr<Work>> left;
    for (std::shared_ptr<Work>& work : underWay_) {
        if (all) work->run();
        if (!all && work->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            left.push_back(std::move(work));
            continue;
        }
        keep(work->result.get());
    }
    underWay_ = std::move(left);
}

void CourierMarkerSprites::keep(const Prepared& prepared) {
    for (auto name = prepared.names.cbegin(); name != prepared.names.cend(); ++name) {
        namesUnderWay_.remove(name.key());
        if (!names_.contains(name.key())) names_.insert(name.key(), Name{name.value(), {}});
    }
    // Badges drawn for a pixel ratio no longer in force are drawn again when asked for.
    if (prepared.badges.isEmpty() || prepared.ratio != ratio_) return;
    const auto found = colours_.find(prepared.colour);
    if (found == colours_.end() || !found->wholeAsked) return;
    for (int step = 0; step < prepared.badges.size(); ++step)
        if (found->badges[step].isNull()) found->badges[step] = QPixmap::fromImage(prepared.badges[step]);
}

QPixmap CourierMarkerSprites::badge(quint32 argb, int step) {
    step = std::clamp(step, 0, headingSteps - 1);
    Colour* badges = &colour(argb);
    if (!badges->badges[step].isNull()) return badges->badges[step];
    if (badges->wholeAsked && !underWay_.empty()) {
        takePrepared(true);
        badges = &colour(argb);
        if (!badges->badges[step].isNull()) return badges->badges[step];
    }
    if (badges->ring.isNull()) badges->ring = drawRing(argb, ratio_);
    badges->badges[step] = QPixmap::fromImage(drawBadge(badges->ring, argb, step));
    return badges->badges[step];
}

std::shared_ptr<const PictureShape> CourierMarkerSprites::badgeShape(quint32 argb) {
    Colour& badges = colour(argb);
    if (!badges.shape) {
        if (badges.ring.isNull()) badges.ring = drawRing(argb, ratio_);
        badges.shape = std::make_shared<const PictureShape>(PictureShape::of(badges.ring));
    }
    return badges.shape;
}

CourierMarkerSprites::NameLayout CourierMarkerSprites::layOutName(const QFont& font, const QString& name) {
    // A name that fits is shown whole, as cutting it short would show it: measured once instead of twice.
    // (A variable-length text takes the full path.)
    if (!name.contains(QChar(0x9c))) {
        const qreal advance = QFontMetricsF(font).horizontalAdvance(name);
        if (advance <= nameRoom) return {name, std::min(courier_marker::nameWidth, qRound(advance) + 10)};
    }
    const QFontMetrics metrics(font);
    NameLayout layout;
    layout.shown = metrics.elidedText(name, Qt::ElideRight, nameRoom);
    layout.width = std::min(courier_marker::nameWidth, metrics.horizontalAdvance(layout.shown) + 10);
    return layout;
}

CourierMarkerSprites::Name& CourierMarkerSprites::laidOut(const QString& name) {
    if (const auto found = names_.find(name); found != names_.end()) return *found;
    if (namesUnderWay_.contains(name)) {
        takePrepared(true);
        if (const auto found = names_.find(name); found != names_.end()) return *found;
    }
    return *names_.insert(name, Name{layOutName(font_, name), {}});
}

int CourierMarkerSprites::nameWidth(const QString& name) { return laidOut(name).layout.width; }

QImage CourierMarkerSprites::drawNamePicture(const QFont& font, const NameLayout& layout, qreal ratio) {
    const QRectF box(0, 0, layout.width, courier_marker::nameHeight);
    QImage picture = blankImage(box.size().toSize(), ratio);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(AppPalette::slate800));
    p.drawRoundedRect(box, 6, 6);
    p.setPen(Qt::white);
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, layout.shown);
    return picture;
}

QPixmap CourierMarkerSprites::namePicture(const QString& name) {
    Name& entry = laidOut(name);
    if (entry.picture.isNull()) entry.picture = QPixmap::fromImage(drawNamePicture(font_, entry.layout, ratio_));
    return entry.picture;
}

void CourierMarkerSprites::keepOnlyNamesOf(const QList<CourierMarker>& markers) {
    if (names_.size() <= 2 * markers.size() + namesPerWork) return;
    QSet<QString> inUse;
    inUse.reserve(markers.size());
    for (const CourierMarker& marker : markers) inUse.insert(marker.name);
    names_.removeIf([&](const auto& entry) { return !inUse.contains(entry.key()); });
}

}  // namespace tarvo
