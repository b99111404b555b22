#pragma once

#include <QtCore/QtGlobal>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// Where other features' pages join the runsheet screens.

// The review of a runsheet's delivery attempts on the delivery charge page, over the whole window;
// completes once that page has been closed. `isAdmin` lets the page edit the charge policies too.
QCoro::Task<> reviewRunsheetDeliveryAttempts(QWidget* context, bool isAdmin, qint64 runsheetId);

}  // namespace tarvo
