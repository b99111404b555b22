#pragma once

#include <QtCore/QString>
#include <functional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

struct Sack;

// One sack of the office list, as the list showed it: its code, route, stage, courier and receiving
// group, the pickup and delivery photos (read afresh), and a button that prints its label at one a
// sheet straight away over `screen` (the dialog closes for the viewer). Completes when it closes.
QCoro::Task<> showSackDetails(QWidget* screen, Sack sack, std::function<QString()> companyName);

}  // namespace tarvo
