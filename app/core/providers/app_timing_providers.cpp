/*
 * Supplies the real life-cycle, timer factory and system clock behind the timing providers.
 */
#include "core/providers/app_timing_providers.h"

#include "framework/view/app_lifecycle.h"

namespace tarvo {

const Provider<std::shared_ptr<AppLifecycle>> appLifecycleProvider([](Ref&) { return AppLifecycle::ofApplication(); });

const Provider<PeriodicTickerFactory> periodicTickerProvider([](Ref&) { return PeriodicTickerFactory(&makeTimerTicker); });

// Provides a function and not a time, so each call reads the current moment.
const Provider<std::function<QDateTime()>> clockProvider([](Ref&) {
    return std::function<QDateTime()>(&QDateTime::currentDateTime);
});

}  // namespace tarvo
