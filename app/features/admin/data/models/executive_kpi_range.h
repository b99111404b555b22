#pragma once

#include <QtCore/QDateTime>

namespace tarvo {

// The executive KPI page's first and last day, each at its local midnight.
struct ExecutiveKpiRange {
    QDateTime start;
    QDateTime end;

    friend bool operator==(const ExecutiveKpiRange&, const ExecutiveKpiRange&) = default;
};

}  // namespace tarvo
