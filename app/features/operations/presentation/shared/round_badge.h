#pragma once

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace tarvo {

// A round badge holding a short text (a step, stop or attempt number) in bold, its fill and ink read
// when painted so they follow the theme. The text is the child keyed `key` + "-text".
QWidget* roundBadge(const QString& key, const QString& text, std::function<quint32()> fill,
                    std::function<quint32()> ink, int diameter = 36);

}  // namespace tarvo
