#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

class QLabel;
class QWidget;

namespace tarvo {

// Small blocks the runsheet screens share.

// A thin indeterminate progress line, 2 pixels high.
QWidget* thinProgressLine(const QString& key);
// Plain text in a fixed colour, wrapping; bold when asked.
QLabel* colouredLine(const QString& text, const QString& key, quint32 argb, bool bold = false);
// Plain text in the muted text colour, wrapping.
QLabel* mutedLine(const QString& text, const QString& key);
// A large faded icon over centred lines, for a list that has nothing to show.
QWidget* listPlaceholder(const QString& key, const QString& iconName, const QStringList& lines);

}  // namespace tarvo

namespace tarvo {

// A small pill: bold text in its colour on the same colour at 12 %.
QWidget* smallPill(const QString& text, const QString& key, quint32 argb);
// Gives a pill made by smallPill another text and colour (a row of a lazy list shows another item).
void restyleSmallPill(QWidget* pill, const QString& text, quint32 argb);

}  // namespace tarvo
