#pragma once

#include <QtCore/QString>

namespace tarvo {

// The label of a handover's skip reason code in the current language; codes compare exactly, and an
// unknown or empty code says that the order's status does not allow a handover.
QString handoverReasonLabel(const QString& reason);

}  // namespace tarvo
