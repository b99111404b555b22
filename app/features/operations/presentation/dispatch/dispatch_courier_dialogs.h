#pragma once

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

class QWidget;

namespace tarvo {

// The dispatch desk's two courier dialogs. Each gives the chosen courier's id, or nothing when it is
// cancelled or closed without one.

// Any courier of the company's directory; its failure shows in the dialog and nothing can be chosen.
QCoro::Task<std::optional<QString>> pickDispatchCourier(QWidget* context, QString title);
// A courier for a runsheet of `count` shipments of the branch: the branch's working couriers, else the
// whole directory.
QCoro::Task<std::optional<QString>> pickRunsheetCourier(QWidget* context, qint64 hubId, int count, double expectedTotal);

}  // namespace tarvo
