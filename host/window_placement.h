#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QRect>
#include <optional>

namespace tarvo::host {

// The saved window placement: the 44-byte little-endian record of the Windows placement structure.
struct WindowPlacementRecord {
    static constexpr int byteSize = 44;
    static constexpr quint32 restoreToMaximized = 2;  // flag bit
    enum ShowCommand : quint32 { normal = 1, minimized = 2, maximized = 3 };

    quint32 length = byteSize;
    quint32 flags = 0;
    quint32 showCommand = normal;
    qint32 minX = -1, minY = -1;
    qint32 maxX = -1, maxY = -1;
    // Normal position; right and bottom are exclusive, as in a Windows rectangle.
    qint32 left = 0, top = 0, right = 0, bottom = 0;

    // The same rectangle as a QRect (inclusive corners); nothing when it is empty or too wide or tall for
    // a QRect to measure, so no arithmetic on a saved record can overflow.
    std::optional<QRect> normalRect() const;
    static qint32 exclusiveRight(const QRect& rect) { return rect.x() + rect.width(); }
    static qint32 exclusiveBottom(const QRect& rect) { return rect.y() + rect.height(); }
    bool operator==(const WindowPlacementRecord&) const = default;
};

QByteArray packPlacement(const WindowPlacementRecord& record);
// Nothing unless the bytes are exactly one record.
std::optional<WindowPlacementRecord> unpackPlacement(const QByteArray& bytes);

// The saved record worth restoring: exactly 44 bytes, length field 44, a normal rectangle that
// normalRect() can give, at least partly on one of the connected monitors. Nothing means "show maximised".
std::optional<WindowPlacementRecord> usablePlacement(const std::optional<QByteArray>& saved,
                                                     const QList<QRect>& monitors);

// The show command a restored window takes: maximised stays maximised; anything else (a window
// closed while minimised, say) comes back maximised when it had been maximised before, else normal.
quint32 restoredShowCommand(const WindowPlacementRecord& record);

// The record that describes a window in these states; `normal` is its restore rectangle.
WindowPlacementRecord placementOf(const QRect& normal, bool minimized, bool maximized);

// Title bar: dark when the user chose the dark app theme ("AppsUseLightTheme" is 0); nothing when
// the setting could not be read, so the title bar keeps the system's default.
std::optional<bool> darkTitleBarFor(std::optional<quint32> appsUseLightTheme);

}  // namespace tarvo::host
