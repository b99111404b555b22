#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

class ProviderContainer;

// Asks whether to cancel a manifest; the reason typed (trimmed, maybe empty) on yes, nothing on no.
QCoro::Task<std::optional<QString>> askManifestCancelReason(QWidget* context);

// The transport details of a manifest, filled from its copy; save sends them through the operations
// controller and closes the dialog after a failure as after a success, with the outcome in a snackbar.
QCoro::Task<> showManifestTransportDialog(QWidget* context, ProviderContainer& container, Json manifest);

}  // namespace tarvo
