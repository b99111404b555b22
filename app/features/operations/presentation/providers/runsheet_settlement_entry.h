#pragma once

#include <QtGlobal>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// The runsheet's settlement dialog for the pages of other features that settle a courier's custody
// (the money pages); completes once the dialog has closed. A settlement that goes through tells the
// money views itself.
QCoro::Task<> openRunsheetSettlement(QWidget* context, qint64 runsheetId);

}  // namespace tarvo
