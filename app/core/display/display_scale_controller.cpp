/*
 * Keeps the chosen scale in a process-wide value, the notifier's state and the preference store.
 * loadSaved fills the first from the store and has to run before build, which starts the state
 * from it; choose then updates all three, and step goes through choose.
 */
#include "core/display/display_scale_controller.h"

#include "core/display/display_scale.h"
#include "core/services/preference_store.h"

namespace tarvo {

namespace {

std::optional<double>& savedDisplayScale() {
    static std::optional<double> saved;
    return saved;
}

}  // namespace

DisplayScaleController::DisplayScaleController() : DisplayScaleController(preferences()) {}

DisplayScaleController::DisplayScaleController(PreferenceStore& store) : store_(store) {}

void DisplayScaleController::loadSaved(PreferenceStore& store) {
    savedDisplayScale() = DisplayScale::asPreset(store.getDouble(preferenceKey()));
}

std::optional<double> DisplayScaleController::savedScale() { return savedDisplayScale(); }

void DisplayScaleController::choose(std::optional<double> scale) {
    const std::optional<double> chosen = DisplayScale::asPreset(scale);
    // Set before the state, so code that reacts to the state change already finds the new value in
    // savedScale().
    savedDisplayScale() = chosen;
    setState(chosen);
    if (chosen) {
        store_.setDouble(preferenceKey(), *chosen);
    } else {
        // Automatic is kept as a missing key, so no old preset comes back at the next start.
        store_.remove(preferenceKey());
    }
}

void DisplayScaleController::step(int direction, double effective) { choose(DisplayScale::stepFrom(effective, direction)); }

const NotifierProvider<DisplayScaleController> displayScaleProvider;

}  // namespace tarvo
