/*
 * Expands the screen list into one case per screen, so names cannot drift from the enum.
 */
#include "core/router/screen.h"

#include <QtCore/QString>

namespace tarvo {

QString screenName(Screen screen) {
#define TARVO_SCREEN_NAME_CASE(name) \
    case Screen::name: return QStringLiteral(#name);
    switch (screen) { TARVO_SCREENS(TARVO_SCREEN_NAME_CASE) }
#undef TARVO_SCREEN_NAME_CASE
    // Reached only by a value outside the enumerators.
    return {};
}

}  // namespace tarvo
