#pragma once

#include "core/utils/json.h"

#include <QtCore/QObject>

namespace tarvo {

// The tenant-wide line-haul switch: whether the company handles sacks. Off at start.
class LineHaul : public QObject {
    Q_OBJECT

public:
    static LineHaul& instance();

    static bool enabled();
    // An equal value changes and notifies nothing.
    static void set(bool enabled);
    // Applies the tenant's "linehaul_sacks" from a profile answer only when it is a boolean.
    static void updateFromMe(const Json& me);

signals:
    void enabledChanged(bool enabled);

private:
    LineHaul() = default;

    bool enabled_ = false;
};

}  // namespace tarvo
