#pragma once

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

class ProviderContainer;

// Prints the handover sheet (the runsheet the backend made for a handover) with the carrier named where
// a courier's name would be, addresses and amounts shown. Never throws: a failure shows its friendly
// message on `context` while that is still shown; a page closed meanwhile prints nothing.
QCoro::Task<> printHandoverSheet(QWidget* context, ProviderContainer& container, qint64 runsheetId,
                                 QString carrierName);

}  // namespace tarvo
