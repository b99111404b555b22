#include "core/theme/app_card_chrome.h"
#include "core/widgets/page_frame/box_painting.h"
#include "support/warning_capture.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <cstdlib>

using namespace tarvo;

namespace {

QImage blank(QSize size, qreal ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// The largest difference of any channel of any pixel.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

// A frame kept between paints looks as one painted afresh, at each size and pixel ratio it is painted at
// and after its look changes.
TEST(CachedBoxDecoration, PaintsWhatPaintingAfreshPaints) {
    const BoxDecoration card{0xFFFFFFFF, 0xFFE2E8F0, 1.0, 16, {{0x140F172A, {0, 8}, 22, 0}, {0x080F172A, {0, 2}, 4, 0}}};
    BoxDecoration translucent = card;
    translucent.color = 0x80FFFFFF;
    BoxDecoration thick = card;
    thick.borderWidth = 3;
    thick.radius = 6;
    struct Case {
        QSize size;
        qreal ratio;
        QRectF rect;
        BoxDecoration decoration;
    };
    const Case cases[] = {
        {{400, 260}, 1, {1, 1, 398, 256}, card},        {{400, 260}, 2, {1, 1, 398, 256}, card},
        {{300, 120}, 1, {1, 1, 298, 116}, translucent}, {{300, 120}, 1, {1, 1, 298, 116}, thick},
        {{80, 60}, 1, {1, 1, 78, 56}, card},            {{400, 260}, 1.5, {1, 1, 398, 256}, card},
        {{400, 260}, 1, {1.5, 1, 397, 256}, card},
        // Sides too short for two corners: a low card in a wide list, a narrow tall one, both.
        {{1200, 84}, 1, {1, 1, 1198, 80}, card},        {{1200, 84}, 2, {1, 1, 1198, 80}, card},
        {{70, 300}, 1, {1, 1, 68, 296}, card},          {{1200, 90}, 1, {1, 1, 1198, 86}, thick},
        {{12, 120}, 1, {1, 1, 10, 116}, card},          {{12, 120}, 2, {1, 1, 10, 116}, card},
    };
    CachedBoxDecoration kept;  // one for all, so each case also follows a change from the one before
    const test::WarningCapture warnings;  // nothing read outside the kept image
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " at " << c.ratio);
        QImage afresh = blank(c.size, c.ratio);
        QImage cached = blank(c.size, c.ratio);
        {
            QPainter painter(&afresh);
            paintBoxDecoration(painter, c.rect, c.decoration);
        }
        for (int paint = 0; paint < 2; ++paint) {
            cached.fill(Qt::transparent);
            QPainter painter(&cached);
            kept.paint(painter, c.rect, c.decoration);
        }
        EXPECT_LE(largestDifference(afresh, cached), 2);
    }
    EXPECT_TRUE(test::WarningCapture::warnings().isEmpty()) << test::WarningCapture::warnings().join(u'\n').toStdString();
}

TEST(CachedBoxDecoration, FramesAlikeShareTheirImageAndEachStillPaintsItsOwnDecoration) {
    // Cards made anew take the image an earlier card of the same look made; one of another colour or size
    // of the same shape takes none of it.
    const BoxDecoration card{0xFFFFFFFF, 0xFFE2E8F0, 1.0, 16, {{0x140F172A, {0, 8}, 22, 0}}};
    BoxDecoration tinted = card;
    tinted.color = 0xFFDBEAFE;
    const QRectF rect(1, 1, 298, 196);
    for (const BoxDecoration& decoration : {card, tinted, card}) {
        QImage afresh = blank({300, 200}, 1);
        {
            QPainter painter(&afresh);
            paintBoxDecoration(painter, rect, decoration);
        }
        for (int made = 0; made < 2; ++made) {
            CachedBoxDecoration kept;
            QImage cached = blank({300, 200}, 1);
            QPainter painter(&cached);
            kept.paint(painter, rect, decoration);
            painter.end();
            EXPECT_LE(largestDifference(afresh, cached), 2) << made;
        }
    }
}

// Given the rectangle a paint exposes, the frame draws there exactly what it draws when painted whole under
// the same clip, wherever that rectangle lies on a frame far taller than it.
TEST(CachedBoxDecoration, AnExposedRectangleShowsWhatTheWholeFrameShowsThere) {
    const BoxDecoration card{0xFFFFFFFF, 0xFFE2E8F0, 1.0, 10, {{0x140F172A, {0, 8}, 22, 0}, {0x080F172A, {0, 2}, 4, 0}}};
    const QSize size(300, 4000);
    const QRectF frame(1, 1, 298, 3990);
    const QRect exposed[] = {{0, 0, 300, 120},   {0, 1800, 300, 240}, {0, 3900, 300, 100}, {40, 2000, 50, 70},
                             {250, 10, 50, 3000}, {0, 1000, 300, 1},   {0, 0, 300, 4000}};
    for (const qreal ratio : {1.0, 2.0}) {
        CachedBoxDecoration whole;
        CachedBoxDecoration part;
        for (const QRect& shown : exposed) {
            SCOPED_TRACE(testing::Message() << "at " << shown.y() << " by " << ratio);
            QImage expected = blank(size, ratio);
            QImage painted = blank(size, ratio);
            {
                QPainter painter(&expected);
                painter.setClipRect(shown);
                whole.paint(painter, frame, card);
            }
            {
                QPainter painter(&painted);
                painter.setClipRect(shown);
                part.paint(painter, frame, card, shown);
            }
            EXPECT_TRUE(painted == expected);
        }
    }
}

}  // namespace
