#pragma once

#include "core/utils/json.h"

namespace tarvo {

// The day's operations picture; the counts of its "backlog" section.
struct OperationsToday {
    qint64 backlogAwaitingIntake = 0;  // waiting to be received from merchants
    qint64 backlogInWarehouse = 0;
    qint64 backlogProcessing = 0;      // ready for a runsheet
    qint64 backlogReturnWaiting = 0;

    // Anything but an object is the empty picture. A missing section or count reads 0; a count that is
    // no JSON number (a number written as text included) throws TypeError.
    static OperationsToday fromJsonSafe(const Json& value);

    friend bool operator==(const OperationsToday&, const OperationsToday&) = default;
};

}  // namespace tarvo
