/*
 * Registers the four design and numbering screens, pairing each name with a function that creates
 * the widget. The page definitions refer to these constants, so the screen classes need to be
 * included only here.
 */
#include "features/awb_settings/presentation/awb_settings_screens.h"

#include "core/router/screen_registration.h"
#include "features/awb_settings/presentation/screens/awb_settings_screen.h"
#include "features/awb_settings/presentation/screens/awb_visual_editor_screen.h"
#include "features/awb_settings/presentation/screens/merchant_awb_numbering_screen.h"
#include "features/awb_settings/presentation/screens/runsheet_visual_editor_screen.h"

namespace tarvo {

// The lambda makes a new screen on each run and returns a raw pointer, leaving ownership to the
// code that calls it.
const ScreenRegistration awbSettingsScreen =
    ScreenRegistration::built(u"AwbSettingsScreen"_s, [] { return new AwbSettingsScreen; });
const ScreenRegistration awbVisualEditorScreen =
    ScreenRegistration::built(u"AwbVisualEditorScreen"_s, [] { return new AwbVisualEditorScreen; });
const ScreenRegistration runsheetVisualEditorScreen =
    ScreenRegistration::built(u"RunsheetVisualEditorScreen"_s, [] { return new RunsheetVisualEditorScreen; });
const ScreenRegistration merchantAwbNumberingScreen =
    ScreenRegistration::built(u"MerchantAwbNumberingScreen"_s, [] { return new MerchantAwbNumberingScreen; });

}  // namespace tarvo
