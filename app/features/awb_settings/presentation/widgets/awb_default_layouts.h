#pragma once

#include "features/awb_settings/data/models/awb_element.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// The ready-made label of that name ("thermal_10x15", "a4_classic" or "compact"), nothing for any other
// name. Each element's id is its key followed by `nowMs`.
QList<AwbElement> awbDefaultLayout(const QString& name, qint64 nowMs);

}  // namespace tarvo
