#pragma once

#include <QtCore/QtGlobal>

class QString;
class QWidget;

namespace tarvo {

// A filled circle of one colour, as the markers of figures and cards use; `key` becomes its object name.
QWidget* colourDot(quint32 colour, int diameter, const QString& key);

}  // namespace tarvo
