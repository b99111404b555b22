#pragma once

namespace tarvo {

class ScreenRegistration;

// The label and runsheet design pages; none takes arguments.
extern const ScreenRegistration awbSettingsScreen;
extern const ScreenRegistration awbVisualEditorScreen;
extern const ScreenRegistration runsheetVisualEditorScreen;
extern const ScreenRegistration merchantAwbNumberingScreen;

}  // namespace tarvo
