#pragma once

#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class ReportExportService;

// The exports of report data the screens call; tests put a fake in its place.
extern const Provider<std::shared_ptr<ReportExportService>> reportExportServiceProvider;

}  // namespace tarvo
