// A saved window placement as read from disk: a record packs back to its bytes, and one worth restoring
// gives a rectangle that describes it exactly.
#include "fuzz_check.h"
#include "window_placement.h"

using namespace tarvo;
using namespace tarvo::host;

namespace {

const QList<QList<QRect>> monitorSets{
    {},
    {QRect(0, 0, 1920, 1080)},
    {QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440)},
    {QRect(-1920, -200, 1920, 1080), QRect(0, 0, 3840, 2160)},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<WindowPlacementRecord> record = unpackPlacement(bytes);
    fuzz::require(record.has_value() == (size == WindowPlacementRecord::byteSize), "only 44 bytes are a record");
    if (!record) return 0;
    fuzz::require(packPlacement(*record) == bytes, "a record packs back to its bytes");

    for (const QList<QRect>& monitors : monitorSets) {
        const std::optional<WindowPlacementRecord> usable = usablePlacement(bytes, monitors);
        if (!usable) continue;
        const std::optional<QRect> normal = usable->normalRect();
        fuzz::require(normal.has_value(), "a usable record has a rectangle");
        const WindowPlacementRecord again = placementOf(*normal, false, false);
        fuzz::require(again.left == usable->left && again.top == usable->top && again.right == usable->right &&
                          again.bottom == usable->bottom,
                      "the rectangle describes the record exactly");
        const quint32 shown = restoredShowCommand(*usable);
        fuzz::require(shown == WindowPlacementRecord::normal || shown == WindowPlacementRecord::maximized,
                      "a restored window is shown normal or maximised");
    }
    return 0;
}
