/*
 * Converts a window placement between bytes, a record of fields and a QRect, and decides whether a
 * saved one can be used again. Saved bytes pass the size and length checks, then the rectangle
 * check, then the test against the monitors. In the other direction a window's rectangle and
 * states become a record, which packs to bytes. The functions work on their arguments alone and
 * make no system calls.
 */
#include "window_placement.h"

#include <QtCore/QtEndian>
#include <limits>

namespace tarvo::host {

std::optional<QRect> WindowPlacementRecord::normalRect() const {
    // Measured in 64 bits: the corners of a saved record can be anything.
    const qint64 width = qint64(right) - left;
    const qint64 height = qint64(bottom) - top;
    constexpr qint64 largest = std::numeric_limits<int>::max();
    // A left of -2147483648 with a right of 2147483647 measures 4294967295, which would wrap to -1
    // in 32 bits; here it is refused as too large.
    if (width <= 0 || height <= 0 || width > largest || height > largest) return std::nullopt;
    return QRect(left, top, int(width), int(height));
}

QByteArray packPlacement(const WindowPlacementRecord& r) {
    QByteArray bytes(WindowPlacementRecord::byteSize, '\0');
    auto* out = reinterpret_cast<uchar*>(bytes.data());
    // This order is the byte format: 11 fields of 4 bytes make 44, and unpackPlacement() must read
    // them in the same order.
    const quint32 fields[] = {r.length, r.flags, r.showCommand,
                              quint32(r.minX), quint32(r.minY), quint32(r.maxX), quint32(r.maxY),
                              quint32(r.left), quint32(r.top), quint32(r.right), quint32(r.bottom)};
    for (quint32 field : fields) {
        qToLittleEndian(field, out);
        out += 4;
    }
    return bytes;
}

std::optional<WindowPlacementRecord> unpackPlacement(const QByteArray& bytes) {
    if (bytes.size() != WindowPlacementRecord::byteSize) return std::nullopt;
    const auto* in = reinterpret_cast<const uchar*>(bytes.constData());
    auto next = [&in] {
        const quint32 v = qFromLittleEndian<quint32>(in);
        in += 4;
        return v;
    };
    WindowPlacementRecord r;
    r.length = next();
    r.flags = next();
    r.showCommand = next();
    // One read per statement fixes the order of the reads. The cast restores negative values:
    // 0xFFFFFFFF becomes -1.
    r.minX = qint32(next());
    r.minY = qint32(next());
    r.maxX = qint32(next());
    r.maxY = qint32(next());
    r.left = qint32(next());
    r.top = qint32(next());
    r.right = qint32(next());
    r.bottom = qint32(next());
    return r;
}

std::optional<WindowPlacementRecord> usablePlacement(const std::optional<QByteArray>& saved,
                                                     const QList<QRect>& monitors) {
    if (!saved) return std::nullopt;
    const auto record = unpackPlacement(*saved);
    if (!record || record->length != WindowPlacementRecord::byteSize) return std::nullopt;
    const std::optional<QRect> normal = record->normalRect();
    if (!normal) return std::nullopt;
    for (const QRect& monitor : monitors)
        if (monitor.intersects(*normal)) return record;
    return std::nullopt;
}

quint32 restoredShowCommand(const WindowPlacementRecord& record) {
    if (record.showCommand == WindowPlacementRecord::maximized) return WindowPlacementRecord::maximized;
    // Adding the flag bit to the normal command gives 2 | 1 = 3, which is the maximised command;
    // without the bit the result stays 1.
    return (record.flags & WindowPlacementRecord::restoreToMaximized) | WindowPlacementRecord::normal;
}

WindowPlacementRecord placementOf(const QRect& normal, bool minimized, bool maximized) {
    WindowPlacementRecord r;
    r.showCommand = minimized   ? WindowPlacementRecord::minimized
                    : maximized ? WindowPlacementRecord::maximized
                                : WindowPlacementRecord::normal;
    r.flags = (minimized && maximized) ? WindowPlacementRecord::restoreToMaximized : 0;
    r.left = normal.x();
    r.top = normal.y();
    // QRect::right() would be one too small here: x 100 with width 800 is stored as 900, not 899.
    r.right = WindowPlacementRecord::exclusiveRight(normal);
    r.bottom = WindowPlacementRecord::exclusiveBottom(normal);
    return r;
}

std::optional<bool> darkTitleBarFor(std::optional<quint32> appsUseLightTheme) {
    if (!appsUseLightTheme) return std::nullopt;
    return *appsUseLightTheme == 0;
}

}  // namespace tarvo::host
