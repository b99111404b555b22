#include "core/widgets/brand/logo_square.h"

#include "core/theme/app_palette.h"
#include "core/theme/color_space.h"
#include "core/widgets/brand/image_fetcher.h"
#include "core/widgets/icons/tinted_icon.h"
#include "framework/async/launch.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace tarvo {

namespace {

// A small office building: the block, its windows and its door, in one colour.
void paintBuilding(QPainter& painter, const QRectF& box, const QColor& colour) {
    const qreal s = box.width();
    const auto at = [&](qreal x, qreal y) { return box.topLeft() + QPointF(x * s, y * s); };
    QPainterPath block;
    block.addRect(QRectF(at(0.2, 0.12), at(0.8, 0.9)));
    QPainterPath openings;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column) {
            // The last window, row 2 and column 1, starts at 0.54, 0.58 and ends at 0.70, 0.68,
            // just above the door at 0.74.
            const qreal x = 0.3 + column * 0.24, y = 0.22 + row * 0.18;
            openings.addRect(QRectF(at(x, y), at(x + 0.16, y + 0.1)));
        }
    openings.addRect(QRectF(at(0.42, 0.74), at(0.58, 0.9)));
    // The openings are taken out of the block, so the tint behind shows through them.
    painter.fillPath(block.subtracted(openings), colour);
}

}  // namespace

LogoSquare::LogoSquare(qreal side, qreal radius, QWidget* parent, ImageFetcher* fetcher)
    : QWidget(parent), side_(side), radius_(radius), fetcher_(fetcher ? fetcher : &defaultImageFetcher()) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize LogoSquare::sizeHint() const {
    const int side = int(std::round(side_));
    return {side, side};
}

void LogoSquare::setLook(const Look& look) {
    // Compared before the look is replaced; a change of colour or letters alone keeps the image
    // and fetches nothing.
    const bool newAddress = look.logoUrl != look_.logoUrl;
    look_ = look;
    if (newAddress) {
        // Counted up even when the new address is not fetched, so an image still on its way for
        // the old one is dropped.
        ++generation_;
        image_ = QImage();
        loading_ = look_.logoUrl.startsWith(u"http"_s);
        if (loading_) launch(load(look_.logoUrl, generation_), "Loading a company logo");
    }
    update();
}

// The address is taken by value because the coroutine can outlive the look it came from.
QCoro::Task<> LogoSquare::load(QString address, int generation) {
    QPointer self(this);
    ImageFetcher* fetcher = fetcher_;
    const QImage image = co_await fetcher->fetch(QUrl(address), ImageKind::logo);
    // The widget may be gone after the wait, so the pointer is tested before any member is read.
    if (!self || generation != generation_) co_return;
    image_ = image;
    // A failed fetch gives a null image, and with loading over that brings up the fallback.
    loading_ = false;
    update();
}

void LogoSquare::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF square(0, 0, side_, side_);
    QPainterPath clip;
    clip.addRoundedRect(square, radius_, radius_);
    painter.setClipPath(clip);

    if (loading_ || !image_.isNull()) {
        painter.fillRect(square, QColor::fromRgba(AppPalette::white));
        if (image_.isNull()) return;
        // On a side of 40, an image of 200 by 100 becomes 40 by 20 and is drawn 10 pixels down.
        const QSizeF fitted = QSizeF(image_.size()).scaled(square.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(QPointF((side_ - fitted.width()) / 2, (side_ - fitted.height()) / 2), fitted), image_);
        return;
    }
    paintFallback(painter);
}

void LogoSquare::paintFallback(QPainter& painter) const {
    const QRectF square(0, 0, side_, side_);
    const QColor colour = QColor::fromRgba(look_.colour);
    painter.fillRect(square, QColor::fromRgba(color_space::withOpacity(look_.colour, look_.fillOpacity)));
    if (look_.letters.isEmpty() && look_.fallbackGlyph) {
        const qreal icon = side_ * look_.lettersScale;
        paintTintedIcon(painter, glyphIcon(*look_.fallbackGlyph), square, int(std::round(icon)), look_.colour);
        return;
    }
    if (look_.letters.isEmpty()) {
        const qreal icon = side_ * 0.5;
        paintBuilding(painter, QRectF((side_ - icon) / 2, (side_ - icon) / 2, icon, icon), colour);
        return;
    }
    QFont font = this->font();
    // A pixel size must be above zero, and the scale is 0 unless the look sets it.
    font.setPixelSize(std::max(1, int(std::round(side_ * look_.lettersScale))));
    font.setWeight(QFont::Black);
    painter.setFont(font);
    painter.setPen(colour);
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawText(square, int(Qt::AlignCenter), look_.letters);
}

}  // namespace tarvo
