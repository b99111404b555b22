/*
 * Publishes the process's preference store as a plain pointer, so readers never own it.
 */
#include "core/providers/preference_store_provider.h"

#include "core/services/preference_store.h"

namespace tarvo {

const Provider<PreferenceStore*> preferenceStoreProvider([](Ref&) { return &preferences(); });

}  // namespace tarvo
