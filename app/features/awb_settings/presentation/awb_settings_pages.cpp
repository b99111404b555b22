/*
 * Defines the four admin pages of label and runsheet design, each tying a path to a screen
 * registration and its Arabic and English titles. The header must stay included: its extern
 * declarations give these constants external linkage, which a namespace-scope const otherwise
 * lacks.
 */
#include "features/awb_settings/presentation/awb_settings_pages.h"

#include "core/router/app_page.h"
#include "features/awb_settings/presentation/awb_settings_screens.h"

namespace tarvo {

const AppPage awbSettingsPage{
    .path = u"/admin/awb-settings"_s,
    .kind = instant,
    .opens = shell(awbSettingsScreen, {u"البوالص والطباعة"_s, u"Waybill & Print Setup"_s}),
    .icon = u"print"_s,
    .menu = TitlePair{u"البوالص والطباعة"_s, u"Waybills & Print Setup"_s},
};

// Sets neither icon nor menu, unlike the other three pages here.
const AppPage awbVisualEditorPage{
    .path = u"/admin/awb-visual-editor"_s,
    .opens = shell(awbVisualEditorScreen, {u"المحرر المرئي للبوليصة"_s, u"Waybill Visual Designer"_s}),
};

// The menu title is separate from the shell title, and the English texts differ: "Editor" here,
// "Designer" above.
const AppPage runsheetVisualEditorPage{
    .path = u"/admin/runsheet-visual-editor"_s,
    .opens = shell(runsheetVisualEditorScreen, {u"تصميم شيت المندوب"_s, u"Runsheet Layout Designer"_s}),
    .icon = u"table_chart"_s,
    .menu = TitlePair{u"تصميم شيت المندوب"_s, u"Runsheet Layout Editor"_s},
};

const AppPage merchantAwbNumberingPage{
    .path = u"/admin/merchant-awb-numbering"_s,
    .opens = shell(merchantAwbNumberingScreen, {u"ترقيم بوالص التجار"_s, u"Merchant AWB Numbering"_s}),
    .icon = u"tag"_s,
    .menu = TitlePair{u"ترقيم بوالص التجار"_s, u"Merchant Waybill Ranges"_s},
};

}  // namespace tarvo
