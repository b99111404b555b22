#pragma once

#include "features/hr/data/models/attendance_record.h"

#include <QtCore/QList>

class QWidget;

namespace tarvo {

// The month's four tiles (present, absent, late, overtime hours), four in a row from 520 pixels of
// width, else two.
QWidget* monthSummaryTiles(const QList<AttendanceRecord>& records);

// The tiles side by side at a width: four from 520, else two.
int monthTilesPerRow(int width);

}  // namespace tarvo
