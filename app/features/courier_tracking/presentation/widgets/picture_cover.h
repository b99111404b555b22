#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QImage>
#include <vector>

namespace tarvo {

// Where a picture of at most 64 pixels across leaves a mark, row by row, one bit per column: the pixels
// that are not fully clear, and those that are fully opaque. A picture copied over others replaces them
// on its opaque pixels. A wider picture has no shape.
struct PictureShape {
    static constexpr int maxWidth = 64;
    struct Row {
        quint64 seen = 0;
        quint64 solid = 0;
    };
    std::vector<Row> rows;

    static PictureShape of(const QImage& picture);
};

// The pixels of an area that opaque pictures copied later will replace: the rows of a picture whose marks all
// fall on them can be left out of a frame without changing one pixel of it. Pictures are added from the last
// copied to the first, at whole pixels of the painted device.
class PictureCover {
public:
    struct Rows {
        int first = 0;
        int last = -1;  // none shown when first > last
    };
    // Starts over for `area`, the part of the device being painted; pixels outside it count as covered.
    void reset(const QRect& area);
    // The rows of the picture at `at` from the first to the last that leaves a mark on an uncovered pixel;
    // all of them for a picture without a shape.
    Rows shownRows(QPoint at, const PictureShape& shape, int height) const;
    void add(QPoint at, const PictureShape& shape);

private:
    // The two words a row of a picture at `x` falls on, and how far it is shifted into the first.
    struct Place {
        std::size_t word;
        int shift;
    };
    bool placed(QPoint at, Place& place) const;

    QRect area_;
    int wordsPerRow_ = 0;
    std::vector<quint64> bits_;  // a margin of covered words on each side of every row
};

}  // namespace tarvo
