#pragma once

#include "framework/async/periodic_ticker.h"
#include "framework/state/provider.h"

#include <QtCore/QDateTime>
#include <functional>
#include <memory>

namespace tarvo {

class AppLifecycle;

// What screens and controllers time their work by, each replaceable in tests: the application's
// life-cycle, new repeating timers, and the clock.
extern const Provider<std::shared_ptr<AppLifecycle>> appLifecycleProvider;
extern const Provider<PeriodicTickerFactory> periodicTickerProvider;
extern const Provider<std::function<QDateTime()>> clockProvider;

}  // namespace tarvo
