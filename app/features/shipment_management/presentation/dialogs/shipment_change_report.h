#pragma once

#include "framework/state/action_outcome.h"

#include <QtCore/QString>

namespace tarvo {

// How the change a single-shipment dialog sent ended, for its opener to report (and reload after): the
// success message, else the friendly text of the failure.
struct ShipmentChangeReport {
    QString message;
    bool failed = false;

    static ShipmentChangeReport of(const ActionOutcome<>& outcome, const QString& success);
};

}  // namespace tarvo
