#pragma once

#include <QtCore/QString>

namespace tarvo {

class PreferenceStore;

// The lab switches the user turned on, read once at start.
class TarvoLabs {
public:
    // Reads the switches; an absent value, one of another kind or a failing store reads as off.
    static void loadSaved(PreferenceStore& store);
    // The lab's Today home page in place of the dashboard.
    static bool todayHomeEnabled();
    // For the running process; LabTodayHomeController keeps it and writes it through.
    static void setTodayHomeEnabled(bool enabled);
    // Where the switch is kept: "tarvo_lab_today_home".
    static QString todayHomeKey();
};

}  // namespace tarvo
