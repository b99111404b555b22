#pragma once

#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The scale the window's interface is drawn at: the chosen one (none for automatic) and the effective
// one it gives with the window's size.
struct DisplayScaleState {
    std::optional<double> chosen;
    double effective = 1.0;
};

class DisplayScaleScope {
public:
    static DisplayScaleState current();
    // Works the effective scale out afresh; when it changed, the theme's fonts and lengths take it at
    // once and every open view lays itself out again, without a restart.
    static void update(std::optional<double> chosen, QSizeF window);
};

// The line of the menus: "Large 110%" for a chosen scale, "Automatic 90%" otherwise.
QString displayScaleSummary(bool english);

}  // namespace tarvo
