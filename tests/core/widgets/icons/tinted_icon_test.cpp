/*
 * Paints icons through paintTintedIcon() into small transparent images and compares the results
 * pixel by pixel. Each scenario paints the same icon by two routes, one without a cache and one
 * through a TintedIconCache that lives across the whole loop, so a stale picture in the cache
 * shows up as a mismatch. The uncached picture is the reference, which is why the tests also check
 * that it isn't blank and that the two arrows differ.
 */
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon.h"

#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace tarvo {
namespace {

// A block that keeps its recoloured icon paints what recolouring it afresh paints, and follows a new icon,
// size, colour or pixel ratio instead of showing the one it kept.
TEST(TintedIcon, AKeptIconPaintsWhatAFreshOnePaintsAndFollowsEveryChange) {
    const QIcon refresh = glyphIcon(AppGlyph::refresh);
    const QIcon location = materialIcon(u"my_location"_s, {});
    struct Case {
        const char* name;
        const QIcon* icon;
        int size;
        quint32 colour;
        qreal ratio;
    };
    // Order matters: each entry after the second changes one thing from the entry before it, so a
    // cache that ignored that one thing would repaint its old picture. The last entry goes back to
    // the first look after all the changes.
    const Case cases[] = {
        {"first", &refresh, 20, 0xFF1E293B, 1},      {"again", &refresh, 20, 0xFF1E293B, 1},
        {"another colour", &refresh, 20, 0xFF10B981, 1}, {"another size", &refresh, 28, 0xFF10B981, 1},
        {"another icon", &location, 28, 0xFF10B981, 1},  {"another ratio", &location, 28, 0xFF10B981, 2},
        {"back to the first", &refresh, 20, 0xFF1E293B, 1},
    };
    TintedIconCache kept;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto painted = [&](TintedIconCache* cache) {
            // The image grows with the ratio while the box stays in logical units: at ratio 2 it
            // is 96 by 96 pixels, still 48 by 48 to the painter.
            QImage image(QSize(48, 48) * c.ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(c.ratio);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            const QRectF box(8, 8, 32, 32);
            if (cache)
                paintTintedIcon(painter, *c.icon, box, c.size, c.colour, *cache);
            else
                paintTintedIcon(painter, *c.icon, box, c.size, c.colour);
            return image;
        };
        const QImage afresh = painted(nullptr);
        EXPECT_TRUE(painted(&kept) == afresh);
        // Two blank images would compare equal, so at least one pixel must have some alpha.
        bool drawn = false;
        for (int y = 0; y < afresh.height() && !drawn; ++y)
            for (int x = 0; x < afresh.width() && !drawn; ++x) drawn = qAlpha(afresh.pixel(x, y)) > 0;
        EXPECT_TRUE(drawn) << "the icon is drawn at all";
    }
}

// An onward arrow points the way the interface reads, also where a block kept its last paint of it.
TEST(TintedIcon, AnArrowAlongTheReadingDirectionTurnsWithTheInterface) {
    const QIcon onward = materialIconAlongReading(u"arrow_forward"_s, u"arrow_back"_s, {});
    const QIcon forward = materialIcon(u"arrow_forward"_s, {});
    const QIcon back = materialIcon(u"arrow_back"_s, {});
    ASSERT_FALSE(onward.isNull());
    // One unknown name is enough to make the whole icon null, even when the other arrow exists.
    EXPECT_TRUE(materialIconAlongReading(u"arrow_forward"_s, u"no_such_icon"_s, {}).isNull());
    const auto painted = [](const QIcon& icon, TintedIconCache* cache) {
        QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        if (cache)
            paintTintedIcon(painter, icon, QRectF(8, 8, 32, 32), 24, 0xFF1E293B, *cache);
        else
            paintTintedIcon(painter, icon, QRectF(8, 8, 32, 32), 24, 0xFF1E293B);
        return image;
    };
    const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
    TintedIconCache kept;
    // Left to right comes twice so that the cache, by then holding the right-to-left paint, also
    // has to turn back.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QGuiApplication::setLayoutDirection(direction);
        const QImage expected = painted(direction == Qt::RightToLeft ? back : forward, nullptr);
        EXPECT_TRUE(painted(onward, nullptr) == expected);
        EXPECT_TRUE(painted(onward, &kept) == expected);
    }
    EXPECT_FALSE(painted(forward, nullptr) == painted(back, nullptr)) << "the two arrows differ at all";
    // The layout direction belongs to the whole application, so it is put back for tests that run
    // later in this process.
    QGuiApplication::setLayoutDirection(before);
}

}  // namespace
}  // namespace tarvo
