/*
 * Copies the line-haul switch into provider state at build and after each change signal.
 */
#include "core/localization/line_haul_mode_notifier.h"

#include "core/localization/line_haul.h"

namespace tarvo {

const NotifierProvider<LineHaulModeNotifier> lineHaulModeProvider;

bool LineHaulModeNotifier::build() {
    // The handler captures `this` without a context object, so only the disconnect on dispose
    // keeps it from calling a destroyed notifier.
    const auto connection =
        QObject::connect(&LineHaul::instance(), &LineHaul::enabledChanged, [this](bool enabled) { setState(enabled); });
    ref().onDispose([connection] { QObject::disconnect(connection); });
    return LineHaul::enabled();
}

}  // namespace tarvo
