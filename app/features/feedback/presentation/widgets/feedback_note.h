#pragma once

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace tarvo {

class ThemedText;

// A rounded note of the feedback pages: an icon in the accent colour before wrapping text, on a fill of
// the accent at `fillOpacity`, with a border of it at `borderOpacity` (none at 0). The text is plain and
// takes its own direction; `lines` bounds it (the last cut with an ellipsis).
QWidget* feedbackNote(const QString& key, const QString& icon, const QString& text, quint32 accent, qreal fillOpacity,
                      qreal borderOpacity, int lines, QWidget* below = nullptr);

}  // namespace tarvo
