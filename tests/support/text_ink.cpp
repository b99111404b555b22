#include "support/text_ink.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <vector>

namespace tarvo {

namespace {

// A grab of a child widget can be transparent where nothing was painted: seen over white, as on paper.
QImage flattened(const QImage& shot) {
    QImage flat(shot.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, shot);
    return flat;
}

// Ink is anything that differs from the top-left corner by more than antialiasing noise.
bool isInk(const QImage& shot, int x, int y, QRgb background) {
    const QRgb px = shot.pixel(x, y);
    return std::abs(qGray(px) - qGray(background)) > 48;
}

// The rows a run of inked columns covers.
int heightOfColumns(const QImage& shot, int from, int to, QRgb background) {
    int top = shot.height(), bottom = -1;
    for (int x = from; x <= to; ++x)
        for (int y = 0; y < shot.height(); ++y)
            if (isInk(shot, x, y, background)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom < top ? 0 : bottom - top + 1;
}

}  // namespace

QRect inkBounds(const QImage& grabbed) {
    const QImage shot = flattened(grabbed);
    const QRgb background = shot.pixel(0, 0);
    QRect ink;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (isInk(shot, x, y, background)) ink |= QRect(x, y, 1, 1);
    return ink;
}

StopSide fullStopSide(const QImage& grabbed) {
    const QImage shot = flattened(grabbed);
    const QRgb background = shot.pixel(0, 0);
    std::vector<bool> inked(shot.width(), false);
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 0; y < shot.height() && !inked[x]; ++y) inked[x] = isInk(shot, x, y, background);
    // The first and last runs of inked columns: a glyph at one end, the stop at the other.
    int firstFrom = -1, firstTo = -1, lastFrom = -1, lastTo = -1;
    for (int x = 0; x < shot.width(); ++x) {
        if (!inked[x]) continue;
        const bool starts = x == 0 || !inked[x - 1];
        if (starts && firstFrom < 0) firstFrom = x;
        if (firstFrom >= 0 && firstTo < 0 && (x + 1 == shot.width() || !inked[x + 1])) firstTo = x;
        if (starts) lastFrom = x;
        lastTo = x;
    }
    if (firstFrom < 0 || firstFrom == lastFrom) return StopSide::unclear;
    const int left = heightOfColumns(shot, firstFrom, firstTo, background);
    const int right = heightOfColumns(shot, lastFrom, lastTo, background);
    if (left * 2 < right) return StopSide::left;
    if (right * 2 < left) return StopSide::right;
    return StopSide::unclear;
}

}  // namespace tarvo
