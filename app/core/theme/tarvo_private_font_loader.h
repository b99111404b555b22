#pragma once

#include <qcoro/qcorotask.h>

namespace tarvo {

// A tenant's own font source, which the start-up sequence waits for. None is configured in this
// application, so it yields false at once and loads nothing.
class TarvoPrivateFontLoader {
public:
    static QCoro::Task<bool> loadIfConfigured();
};

}  // namespace tarvo
