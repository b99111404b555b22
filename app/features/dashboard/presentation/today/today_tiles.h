#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <functional>

class QWidget;

namespace tarvo {

// The counters of the Today sections.

// A count in bold above its label; it opens nothing.
QWidget* todayFlowTile(const QString& key, const QString& label, qint64 count);

// A shortcut to where a count is worked: its icon in the accent colour and a chevron in the reading
// direction, the count, the label on one line. The whole tile opens `route`, whatever the count.
struct TodayShortcut {
    QString key;
    QString label;
    qint64 count = 0;
    QString icon;  // a Material icon name
    quint32 accent = 0;
    QString route;
};
QWidget* todayShortcutTile(const TodayShortcut& shortcut, bool isEn, const std::function<void(const QString&)>& open);

// Tile widths for the width W a section body offers: shortcuts five a row from 980, three from 660, else
// two; flow tiles as many as fit at 150 or more, at most five.
int todayShortcutWidth(int available);
int todayFlowTileWidth(int available);
inline constexpr int todayTileGap = 10;

}  // namespace tarvo
