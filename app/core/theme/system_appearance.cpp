#include "core/theme/system_appearance.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

namespace tarvo {

namespace {

bool& platformIsDark() {
    // Dark text on a light window is the light appearance; the reverse is dark.
    static bool dark = [] {
        const QPalette palette = QGuiApplication::palette();
        return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
    }();
    return dark;
}

}  // namespace

bool systemPrefersDark() { return platformIsDark(); }

void notePlatformAppearance() { platformIsDark(); }

}  // namespace tarvo
