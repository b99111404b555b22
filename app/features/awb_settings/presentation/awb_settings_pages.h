#pragma once

namespace tarvo {

struct AppPage;

// The label and runsheet designs and the merchants' waybill numbering.
extern const AppPage awbSettingsPage;
extern const AppPage awbVisualEditorPage;
extern const AppPage runsheetVisualEditorPage;
extern const AppPage merchantAwbNumberingPage;

}  // namespace tarvo
