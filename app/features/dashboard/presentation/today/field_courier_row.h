#pragma once

#include <QtCore/QDateTime>

class QWidget;

namespace tarvo {

struct FieldCourier;

// One courier of the field card: a dot (amber when silent, green when online, else grey), the name and
// how fresh the position is, the deliveries against the day's total with a bar, and the cash held.
QWidget* fieldCourierRow(const FieldCourier& courier, const QDateTime& now, bool isEn);

}  // namespace tarvo
