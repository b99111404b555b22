#pragma once

#include <QtCore/QList>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The interface scale's rules: five presets from 80 to 125 percent, or automatic (none chosen), which
// fits the window.
class DisplayScale {
public:
    static const QList<double>& presets();  // 0.8, 0.9, 1.0, 1.1, 1.25
    // The value itself when it is exactly a preset, else none (automatic).
    static std::optional<double> asPreset(std::optional<double> value);
    // 0.9 for a window at least 1000 wide and under 820 high, else 1.0.
    static double automaticFor(QSizeF window);
    static double effective(std::optional<double> chosen, QSizeF window);
    // "110%": the scale times 100, rounded.
    static QString percent(double scale);
    // The name of the size a scale falls in ("Large" above 1.0 up to 1.1), in the language asked for.
    static QString label(double scale, bool english);
    // The preset one step up (+1) or down (-1) from the scale in force, kept within the presets.
    static double stepFrom(double effective, int direction);
};

}  // namespace tarvo
