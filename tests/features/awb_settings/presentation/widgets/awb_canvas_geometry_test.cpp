#include "features/awb_settings/presentation/widgets/awb_canvas_geometry.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

AwbElement geometryElement(AwbElementType type, QRectF box) {
    return {.id = u"e"_s, .type = type, .x = box.x(), .y = box.y(), .width = box.width(), .height = box.height()};
}

TEST(AwbCanvasGeometry, ANewElementTakesTheSizeOfItsKind) {
    const struct {
        AwbElementType type;
        QSizeF size;
    } cases[] = {{AwbElementType::barcode, {200, 50}}, {AwbElementType::qr, {60, 60}},
                 {AwbElementType::logo, {60, 60}},     {AwbElementType::box, {100, 50}},
                 {AwbElementType::line, {200, 2}},     {AwbElementType::text, {100, 20}}};
    for (const auto& c : cases) EXPECT_EQ(awbNewElementSize(c.type), c.size) << int(c.type);
}

TEST(AwbCanvasGeometry, APositionIsHeldInsideTheCanvas) {
    const struct {
        QPointF wanted;
        QSizeF size;
        QPointF placed;
    } cases[] = {
        {{50, 60}, {200, 50}, {50, 60}},      // inside: as wanted
        {{370, 560}, {200, 50}, {178, 517}},  // past the right and bottom edges: ends at them
        {{-30, -1}, {60, 60}, {0, 0}},        // left of and above the canvas
        {{400, 10}, {200, 2}, {178, 10}},     // a 200-wide line moves to 178 at most
        {{40, 40}, {500, 600}, {0, 0}},       // larger than the canvas: at the origin
    };
    for (const auto& c : cases) EXPECT_EQ(awbClampedPosition(c.wanted, c.size), c.placed) << "case " << (&c - cases);
}

TEST(AwbCanvasGeometry, AResizeKeepsTheLeastSizeAndStopsAtTheEdges) {
    const struct {
        QRectF element;
        QPointF delta;
        QSizeF resized;
    } cases[] = {
        {{10, 10, 100, 50}, {20, -10}, {120, 40}},
        {{10, 10, 100, 50}, {-500, -500}, {8, 2}},   // never narrower than 8 nor lower than 2
        {{300, 500, 60, 50}, {100, 100}, {78, 67}},  // stops at the right and bottom edges
        {{375, 566, 60, 50}, {0, 0}, {8, 2}},        // bounds crossed near an edge: the least size wins
    };
    for (const auto& c : cases)
        EXPECT_EQ(awbResizedSize(geometryElement(AwbElementType::box, c.element), c.delta), c.resized)
            << "case " << (&c - cases);
}

TEST(AwbCanvasGeometry, ATextElementIsDrawnAtItsTextSizeUnlessLargerThanTheThresholds) {
    const QSizeF text(64, 18);
    const struct {
        AwbElementType type;
        QRectF element;
        QSizeF drawn;
    } cases[] = {
        {AwbElementType::text, {5, 6, 100, 30}, {64, 18}},
        {AwbElementType::text, {5, 6, 101, 30}, {101, 18}},
        {AwbElementType::text, {5, 6, 90, 31}, {64, 31}},
        {AwbElementType::barcode, {5, 6, 40, 10}, {40, 10}},  // every other kind at its own size
    };
    for (const auto& c : cases)
        EXPECT_EQ(awbDrawnRect(geometryElement(c.type, c.element), text), QRectF(QPointF(5, 6), c.drawn))
            << "case " << (&c - cases);
}

TEST(AwbCanvasGeometry, AHitFindsTheHandleThenTheTopmostElementThenTheCanvas) {
    const QList<QRectF> drawn{{10, 10, 100, 100}, {50, 50, 100, 100}};
    using Kind = AwbCanvasHit::Kind;
    const struct {
        QPointF point;
        int handleOwner;
        AwbCanvasHit hit;
    } cases[] = {
        {{60, 60}, -1, {Kind::element, 1}},  // both hold it: the later one lies on top
        {{20, 20}, -1, {Kind::element, 0}},
        {{112, 112}, 0, {Kind::resizeHandle, 0}},  // the handle overhangs the corner, over the other element
        {{112, 112}, -1, {Kind::element, 1}},
        {{300, 300}, 1, {Kind::canvas, -1}},
        {{154, 154}, 1, {Kind::resizeHandle, 1}},  // outside the element, inside its handle
    };
    for (const auto& c : cases) EXPECT_EQ(awbHitAt(c.point, drawn, c.handleOwner), c.hit) << "case " << (&c - cases);
    EXPECT_EQ(awbResizeHandleRect({10, 10, 100, 50}), QRectF(105, 55, 10, 10));
}

TEST(AwbCanvasGeometry, OnlyBoxesOverTheCanvasAndWithinReachArePainted) {
    EXPECT_TRUE(awbIsPaintable({370, 560, 100, 100}));
    EXPECT_FALSE(awbIsPaintable({400, 10, 20, 20}));
    EXPECT_FALSE(awbIsPaintable({-1e300, 10, 2e300, 20}));
}

}  // namespace
