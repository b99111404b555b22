/*
 * Keeps the lab switch in one process-wide flag. It reads as off until loadSaved or the setter
 * runs, and a later loadSaved replaces whatever was set before.
 */
#include "core/providers/tarvo_labs.h"

#include "core/services/preference_store.h"

namespace tarvo {

namespace {

bool& labTodayHome() {
    static bool enabled = false;
    return enabled;
}

}  // namespace

void TarvoLabs::loadSaved(PreferenceStore& store) { labTodayHome() = store.getBool(todayHomeKey()).value_or(false); }

bool TarvoLabs::todayHomeEnabled() { return labTodayHome(); }

void TarvoLabs::setTodayHomeEnabled(bool enabled) { labTodayHome() = enabled; }

QString TarvoLabs::todayHomeKey() { return u"tarvo_lab_today_home"_s; }

}  // namespace tarvo
