#include "features/courier_tracking/presentation/widgets/picture_cover.h"

#include <algorithm>

namespace tarvo {

namespace {

// A word of margin on each side of a row, so a picture reaching past the area's sides needs no clipping.
constexpr int margin = 64;

}  // namespace

PictureShape PictureShape::of(const QImage& picture) {
    if (picture.width() > maxWidth) return {};
    const QImage pixels = picture.format() == QImage::Format_ARGB32_Premultiplied || picture.format() == QImage::Format_ARGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    PictureShape shape;
    shape.rows.resize(pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha > 0) shape.rows[y].seen |= quint64(1) << x;
            if (alpha == 255) shape.rows[y].solid |= quint64(1) << x;
        }
    }
    return shape;
}

void PictureCover::reset(const QRect& area) {
    area_ = area;
    wordsPerRow_ = area.isEmpty() ? 0 : (area.width() + 2 * margin + 63) / 64;
    bits_.assign(std::size_t(wordsPerRow_) * std::max(area.height(), 0), 0);
    // The margins, and what of the last word lies past the area, count as covered.
    const int right = margin + area.width();
    for (int row = 0; row < area.height(); ++row) {
        quint64* words = bits_.data() + std::size_t(row) * wordsPerRow_;
        words[0] = ~quint64(0);
        for (int word = right / 64; word < wordsPerRow_; ++word)
            words[word] = word == right / 64 ? ~((quint64(1) << (right % 64)) - 1) : ~quint64(0);
    }
}

bool PictureCover::placed(QPoint at, Place& place) const {
    const int x = at.x() - area_.left() + margin;
    if (x < 0 || x + PictureShape::maxWidth > wordsPerRow_ * 64) return false;
    place = {std::size_t(x / 64), x % 64};
    return true;
}

PictureCover::Rows PictureCover::shownRows(QPoint at, const PictureShape& shape, int height) const {
    Place place;
    if (int(shape.rows.size()) != height || !placed(at, place)) return {0, height - 1};
    const auto rowShown = [&](int r) {
        const int y = at.y() + r - area_.top();
        if (y < 0 || y >= area_.height()) return false;
        const quint64* words = bits_.data() + std::size_t(y) * wordsPerRow_ + place.word;
        const quint64 seen = shape.rows[r].seen;
        const quint64 first = seen << place.shift;
        const quint64 second = place.shift ? seen >> (64 - place.shift) : 0;
        return (words[0] & first) != first || (second && (words[1] & second) != second);
    };
    // Only the first and the last shown row matter: each is looked for from its own end.
    Rows shown{height, -1};
    for (int r = 0; r < height; ++r)
        if (rowShown(r)) {
            shown.first = r;
            break;
        }
    for (int r = height - 1; r >= shown.first; --r)
        if (rowShown(r)) {
            shown.last = r;
            break;
        }
    return shown;
}

void PictureCover::add(QPoint at, const PictureShape& shape) {
    Place place;
    if (!placed(at, place)) return;
    for (int r = 0; r < int(shape.rows.size()); ++r) {
        const int y = at.y() + r - area_.top();
        if (y < 0 || y >= area_.height()) continue;
        quint64* words = bits_.data() + std::size_t(y) * wordsPerRow_ + place.word;
        const quint64 solid = shape.rows[r].solid;
        words[0] |= solid << place.shift;
        if (place.shift) words[1] |= solid >> (64 - place.shift);
    }
}

}  // namespace tarvo
