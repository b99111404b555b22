#pragma once

#include "framework/state/notifier.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

class PreferenceStore;

// The chosen interface scale (none: automatic), kept in the preference store for the next start.
class DisplayScaleController : public Notifier<std::optional<double>> {
public:
    static QString preferenceKey() { return u"tarvo_display_scale"_s; }

    DisplayScaleController();  // the process's store
    explicit DisplayScaleController(PreferenceStore& store);

    // Reads the stored scale once at start; anything but a preset, or a store that fails, is automatic.
    static void loadSaved(PreferenceStore& store);
    // The scale read at start or chosen since.
    static std::optional<double> savedScale();

    // Takes effect at once; a value that is not exactly a preset means automatic. A failed write is
    // only lost at the next start.
    void choose(std::optional<double> scale);
    // One preset up (+1) or down (-1) from the scale in force.
    void step(int direction, double effective);

protected:
    std::optional<double> build() override { return savedScale(); }

private:
    PreferenceStore& store_;
};

extern const NotifierProvider<DisplayScaleController> displayScaleProvider;

}  // namespace tarvo
