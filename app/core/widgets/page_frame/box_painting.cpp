#include "core/widgets/page_frame/box_painting.h"

#include "core/theme/app_colors.h"

#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvo {

void paintOutlinedCard(QWidget& widget, qreal radius, std::optional<quint32> borderColor) {
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(borderColor.value_or(AppColors::borderColor())), 1));
    painter.setBrush(QColor::fromRgba(AppColors::cardSurface()));
    painter.drawRoundedRect(QRectF(widget.rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void paintBoxDecoration(QPainter& painter, const QRectF& rect, const BoxDecoration& decoration) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A soft shadow as a few widening translucent layers; exact blur is not worth a pixel pass per card.
    for (const BoxShadow& shadow : decoration.shadows) {
        constexpr int layers = 4;
        QColor colour = QColor::fromRgba(shadow.color);
        colour.setAlphaF(colour.alphaF() / layers);
        for (int i = 1; i <= layers; ++i) {
            const qreal grow = shadow.spreadRadius + shadow.blurRadius * i / (layers * 4.0);
            painter.setBrush(colour);
            painter.drawRoundedRect(rect.translated(0, std::min<qreal>(shadow.offset.y(), 2)).adjusted(-grow / 2, 0, grow / 2, grow / 4),
                                    decoration.radius + grow / 2, decoration.radius + grow / 2);
        }
    }
    const qreal half = decoration.borderWidth / 2;
    const QRectF inner = rect.adjusted(half, half, -half, -half);
    painter.setBrush(QColor::fromRgba(decoration.color));
    if (decoration.borderWidth > 0)
        painter.setPen(QPen(QColor::fromRgba(decoration.borderColor), decoration.borderWidth));
    painter.drawRoundedRect(inner, std::max<qreal>(0, decoration.radius - half), std::max<qreal>(0, decoration.radius - half));
    painter.restore();
}

namespace {

// How far beyond its rectangle a decoration's shadows may reach, with a pixel to spare.
int shadowReach(const BoxDecoration& decoration) {
    qreal reach = 0;
    for (const BoxShadow& shadow : decoration.shadows)
        reach = std::max(reach, std::abs(shadow.spreadRadius) + shadow.blurRadius + std::abs(shadow.offset.y()));
    return int(std::ceil(reach)) + 1;
}

// The kept image of a frame, shared by the frames alike: a page of cards made anew (a summary row, a list
// opened again) paints its first frame once instead of once a card. A few recent ones are kept per thread.
QImage keptFrameImage(const BoxDecoration& decoration, const QSize& keptSize, qreal ratio, int reach) {
    struct Kept {
        BoxDecoration decoration;
        QSize size;
        qreal ratio;
        QImage image;
    };
    constexpr std::size_t keptFrames = 16;
    thread_local std::vector<Kept> kept;
    for (auto at = kept.begin(); at != kept.end(); ++at)
        if (at->size == keptSize && at->ratio == ratio && at->decoration == decoration) {
            std::rotate(at, at + 1, kept.end());  // the most recent last
            return kept.back().image;
        }
    QImage image((keptSize + QSize(2 * reach, 2 * reach)) * int(ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter onImage(&image);
        paintBoxDecoration(onImage, QRectF(QPointF(reach, reach), QSizeF(keptSize)), decoration);
    }
    if (kept.size() == keptFrames) kept.erase(kept.begin());
    kept.push_back({decoration, keptSize, ratio, image});
    return image;
}

}  // namespace

void CachedBoxDecoration::paint(QPainter& painter, const QRectF& rect, const BoxDecoration& decoration,
                                const QRect& exposed) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QRect whole = rect.toRect();
    const int reach = shadowReach(decoration);
    // The part of each side that holds its corners and shadows; between them the sides are alike.
    const int corner = int(std::ceil(decoration.radius + decoration.borderWidth)) + reach + 1;
    // Lines of that alike part kept, laid side by side along a long side. Pieces are blended unscaled,
    // which Qt does in one pass, where a scaled or filled area is split among threads row by row.
    constexpr int middle = 64;
    const bool kept = QRectF(whole) == rect && ratio == std::floor(ratio) &&
                      painter.transform().type() <= QTransform::TxTranslate && !whole.isEmpty();
    if (!kept) {
        paintBoxDecoration(painter, rect, decoration);
        return;
    }
    // A side too short for two corners is kept whole, so a low card in a long list is blended too.
    const bool piecedAcross = whole.width() >= 2 * corner;
    const bool piecedDown = whole.height() >= 2 * corner;
    const int side = 2 * corner + middle;
    const QSize keptSize(piecedAcross ? side : whole.width(), piecedDown ? side : whole.height());
    const int outer = reach + corner;
    if (image_.isNull() || decoration != decoration_ || image_.devicePixelRatio() != ratio || keptSize != keptSize_) {
        image_ = keptFrameImage(decoration, keptSize, ratio, reach);
        decoration_ = decoration;
        keptSize_ = keptSize;
        findPlainRows(outer, reach);
    }
    struct Piece {
        int target;
        int source;
        int length;
    };
    // Along one side from `start` to `end`: the near corner, the alike part in pieces, the far corner, or
    // the whole side at once when it is kept whole; only those that meet [from, to).
    const auto along = [&](int start, int end, int from, int to, bool pieced) {
        std::vector<Piece> pieces;
        const auto meets = [&](const Piece& piece) { return piece.target < to && piece.target + piece.length > from; };
        if (!pieced) {
            if (const Piece all{start - reach, 0, end - start + 2 * reach}; meets(all)) pieces.push_back(all);
            return pieces;
        }
        if (const Piece near{start - reach, 0, outer}; meets(near)) pieces.push_back(near);
        const int alike = start + corner;
        int at = alike;
        if (from > alike) at += (from - alike) / middle * middle;
        for (; at < end - corner && at < to; at += middle)
            if (const Piece piece{at, outer, std::min(middle, end - corner - at)}; meets(piece)) pieces.push_back(piece);
        if (const Piece far{end - corner, outer + middle, outer}; meets(far)) pieces.push_back(far);
        return pieces;
    };
    const QRect shown = exposed.isEmpty() ? whole.adjusted(-reach, -reach, reach, reach) : exposed;
    // Between its corners a frame is one colour from just below its top edge to just above its bottom
    // edge: those rows are filled, and only the edges and the corners are blended, so a low card of a
    // long list blends a few rows rather than all of itself.
    const int plainTop = whole.top() + plainRows_.first;
    const int plainEnd = whole.bottom() + 1 - plainRows_.second;
    const bool plainMiddle = piecedAcross && plainTop < plainEnd;
    const auto blend = [&](const Piece& column, const Piece& row, int from, int to) {
        if (from < to)
            painter.drawImage(QPoint(column.target, from), image_,
                              QRect(QPoint(column.source, row.source + from - row.target) * ratio,
                                    QSize(column.length, to - from) * ratio));
    };
    for (const Piece& row : along(whole.top(), whole.bottom() + 1, shown.top(), shown.bottom() + 1, piecedDown))
        for (const Piece& column :
             along(whole.left(), whole.right() + 1, shown.left(), shown.right() + 1, piecedAcross)) {
            const int rowEnd = row.target + row.length;
            if (plainMiddle && column.source == outer) {  // between the corners: the edges above and below only
                blend(column, row, row.target, std::min(rowEnd, plainTop));
                blend(column, row, std::max(row.target, plainEnd), rowEnd);
            } else {
                blend(column, row, row.target, rowEnd);
            }
        }
    const QRect plain(QPoint(whole.left() + corner, plainTop), QPoint(whole.right() - corner, plainEnd - 1));
    if (const QRect filled = plain & shown; plainMiddle && !filled.isEmpty()) painter.fillRect(filled, plainColor_);
}

void CachedBoxDecoration::findPlainRows(int column, int reach) {
    // Down the kept image's first column between the corners, from its middle up and down to the first
    // pixel of another colour; in whole rows of the frame, from its top and from its bottom.
    const int ratio = int(image_.devicePixelRatio());
    const int x = column * ratio;
    if (x >= image_.width()) {  // a frame too narrow for two corners has no part between them
        plainRows_ = {};
        return;
    }
    const int middle = image_.height() / 2;
    const QRgb colour = image_.pixel(x, middle);
    int first = middle;
    while (first > 0 && image_.pixel(x, first - 1) == colour) --first;
    int end = middle + 1;
    while (end < image_.height() && image_.pixel(x, end) == colour) ++end;
    plainRows_ = {std::max(0, (first + ratio - 1) / ratio - reach), std::max(0, reach + keptSize_.height() - end / ratio)};
    plainColor_ = image_.pixelColor(x, middle);
}

}  // namespace tarvo
