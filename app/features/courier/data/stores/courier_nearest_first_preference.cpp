/*
 * Reads and writes the courier's nearest-first choice, and asks the caller's fallback only when no
 * choice is stored.
 */
#include "features/courier/data/stores/courier_nearest_first_preference.h"

#include "core/services/preference_store.h"

#include <optional>

namespace tarvo {

QCoro::Task<bool> loadCourierNearestFirstPreference(PreferenceStore& store, std::function<QCoro::Task<bool>()> fallback) {
    // Tests the optional, not its value, so a stored false also counts as a choice.
    if (const std::optional<bool> chosen = store.getBool(courierNearestFirstKey)) co_return *chosen;
    try {
        co_return co_await fallback();
    } catch (...) {
        co_return false;
    }
}

void saveCourierNearestFirstPreference(PreferenceStore& store, bool nearestFirst) {
    store.setBool(courierNearestFirstKey, nearestFirst);
}

}  // namespace tarvo
