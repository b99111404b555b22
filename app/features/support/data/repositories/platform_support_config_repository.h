#pragma once

#include <qcoro/qcorotask.h>

namespace tarvo {

struct PlatformSupportConfig;
struct PlatformSupportConfigChange;

// The platform owner's support settings on the backend, through the process's REST client at the moment
// of each call. Backend errors reach the caller; a reply whose "data" is no object fails with FormatError.
class PlatformSupportConfigRepository {
public:
    QCoro::Task<PlatformSupportConfig> load() const;
    QCoro::Task<> save(PlatformSupportConfigChange change) const;
};

}  // namespace tarvo
