#include "features/labs/presentation/providers/lab_providers.h"

#include "core/providers/preference_store_provider.h"
#include "core/providers/tarvo_labs.h"
#include "core/services/preference_store.h"

namespace tarvo {

bool LabTodayHomeController::build() { return TarvoLabs::todayHomeEnabled(); }

// The state first, so every view follows at once; the write may fail without undoing it.
void LabTodayHomeController::setEnabled(bool enabled) {
    setState(enabled);
    TarvoLabs::setTodayHomeEnabled(enabled);
    ref().read(preferenceStoreProvider)->setBool(TarvoLabs::todayHomeKey(), enabled);
}

const NotifierProvider<LabTodayHomeController> labTodayHomeProvider;

}  // namespace tarvo
