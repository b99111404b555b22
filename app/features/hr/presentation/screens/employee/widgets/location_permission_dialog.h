#pragma once

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// Tells the employee that attendance needs the device position: the location illustration, what to do,
// and "تمام", which closes it (as does a press outside). Completes when it is closed.
QCoro::Task<void> showLocationPermissionDialog(QWidget* context);

}  // namespace tarvo
