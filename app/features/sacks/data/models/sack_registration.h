#pragma once

#include "features/sacks/data/models/sack.h"

#include <QtCore/QList>
#include <QtCore/QtGlobal>
#include <optional>

namespace tarvo {

// The sacks one registration created, in the answer's order, and the runsheet the backend opened when
// a courier was chosen.
struct SackRegistration {
    QList<Sack> sacks;
    std::optional<qint64> runsheetId;
};

// How many sacks the backend recorded in one handover.
struct SackHandoverResult {
    qint64 count = 0;
};

}  // namespace tarvo
