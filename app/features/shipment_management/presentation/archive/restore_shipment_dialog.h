#pragma once

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

class QWidget;

namespace tarvo {

struct Shipment;

// Asks before a shipment comes back from the archive, with a note pre-filled for the record. Completes
// with the trimmed note when the user restores, nothing when cancelled. A press outside does not close it.
QCoro::Task<std::optional<QString>> askRestoreNote(QWidget* context, const Shipment& shipment);

}  // namespace tarvo
