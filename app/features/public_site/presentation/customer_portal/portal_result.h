#pragma once

#include "features/operations/presentation/providers/advanced_operations_controller.h"

#include <QtCore/QString>

class QWidget;

namespace tarvo {

// The end of a portal submission as the shared operations controller's state tells it: the friendly
// message of its error on a red bar, else `success` on a green one. True when it held an error.
bool showPortalResult(QWidget* context, const AdvancedOperationsController::State& state, const QString& success);

}  // namespace tarvo
