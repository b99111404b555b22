#pragma once

#include "framework/state/provider.h"

namespace tarvo {

class PreferenceStore;

// The device's preference store as views reach it (the lab switch, the set-up checklist's hidden flag);
// tests put a store of their own in its place.
extern const Provider<PreferenceStore*> preferenceStoreProvider;

}  // namespace tarvo
