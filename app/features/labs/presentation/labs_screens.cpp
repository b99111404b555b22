/*
 * Registers the labs screen with a factory that creates a new LabsScreen on each call.
 */
#include "features/labs/presentation/labs_screens.h"

#include "core/router/screen_registration.h"
#include "features/labs/presentation/screens/labs_screen.h"

namespace tarvo {

const ScreenRegistration labsScreen = ScreenRegistration::built(u"LabsScreen"_s, [] { return new LabsScreen; });

}  // namespace tarvo
