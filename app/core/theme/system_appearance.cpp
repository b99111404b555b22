#include "core/theme/system_appearance.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

namespace tarvo {

namespace {

// Dark text on a light window is the light appearance; the reverse is dark.
bool paletteIsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

bool& platformIsDark() {
    static bool dark = paletteIsDark(QGuiApplication::palette());
    return dark;
}

}  // namespace

bool systemPrefersDark() { return platformIsDark(); }

void notePlatformAppearance() { platformIsDark(); }

bool judgeSystemAppearanceAgain() {
    // A palette that sets no role resolves wholly to the platform's.
    QGuiApplication::setPalette(QPalette());
    platformIsDark() = paletteIsDark(QGuiApplication::palette());
    return platformIsDark();
}

}  // namespace tarvo
