// The label elements stored in a configuration's layout object: any JSON reads without throwing, what
// reads saves and reads back the same, and the editor's geometry takes every element read.
#include "core/utils/outside_json.h"
#include "features/awb_settings/data/models/awb_label_layout.h"
#include "features/awb_settings/presentation/widgets/awb_canvas_geometry.h"
#include "fuzz_check.h"

#include <QtCore/QByteArray>

using namespace tarvo;

// The layout is read, saved and read again, and only elements that came through the first read go
// on to the geometry calls.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // QByteArray copies the size bytes, so the input needs no closing zero.
    const std::optional<Json> layout =
        parseOutsideJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!layout) return 0;
    const AwbLabelElements read = readLabelElements(*layout);
    const Json saved = labelElementsSavedInto(read.elements, *layout);
    const AwbLabelElements again = readLabelElements(saved);
    // The first read may skip elements it can't read; the second may not, because its input was
    // written by the save.
    fuzz::require(again.elements == read.elements && !again.skippedUnreadable, "saved elements read back the same");
    // With no elements the list stays empty and the hit test below gets -1 as its last argument.
    QList<QRectF> drawn;
    for (const AwbElement& element : read.elements) {
        // An element at (30, 40) passes the point (30, -40), so the least size must hold for
        // negative coordinates too.
        const QSizeF resized = awbResizedSize(element, {element.x, -element.y});
        fuzz::require(resized.width() >= awbMinResizedWidth && resized.height() >= awbMinResizedHeight,
                      "a resize keeps the least size");
        const QPointF moved = awbClampedPosition({element.x, element.y}, {element.width, element.height});
        fuzz::require(moved.x() >= 0 && moved.y() >= 0, "a move never passes the left or top edge");
        drawn.append(awbDrawnRect(element, {element.fontSize, element.fontSize}));
        (void)awbIsPaintable(drawn.back());
    }
    (void)awbHitAt({10, 10}, drawn, int(drawn.size()) - 1);
    return 0;
}
