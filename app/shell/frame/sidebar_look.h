#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <functional>

class QLabel;
class QToolButton;
class QWidget;

namespace tarvo {

// The pieces of the dark navigation column, whose colours stay the same in both themes.

// A label of the column: plain text in the colour and type given.
QLabel* sidebarLabel(const QString& text, const QString& key, qreal size, int weight, quint32 colour,
                     qreal opacity = 1.0);

// A full-width text button of the column with a hover tint; `colour` is its text's. With an icon name
// (of the Material set), the icon goes before the text in `iconColour`.
QToolButton* sidebarButton(const QString& text, const QString& key, quint32 colour, std::function<void()> onPressed,
                           const QString& icon = {}, quint32 iconColour = 0);

// A thin line across the column.
QWidget* sidebarDivider(qreal opacity);

}  // namespace tarvo
