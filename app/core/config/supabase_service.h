#pragma once

#include <qcoro/qcorotask.h>

namespace tarvo {

// The retired hosted-database service. Code that still names it gets a clear error instead of a way
// to the old backend.
class SupabaseService {
public:
    // There is no hosted-database client in this build: always throws StateError.
    [[noreturn]] static void client();
    // The start-up step of the backend service: validates the build settings and marks it started.
    static QCoro::Task<void> initialize();
    static bool isInitialized();
};

}  // namespace tarvo
