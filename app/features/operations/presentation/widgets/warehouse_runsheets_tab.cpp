#include "features/operations/presentation/widgets/warehouse_runsheets_tab.h"

#include "core/presentation/pending_page.h"
#include "core/router/argument_lines.h"
#include "core/router/screen_registration.h"
#include "framework/view/view.h"

namespace tarvo {

namespace {

// The runsheet list is not built yet: the tab names it as the pending pages do.
const ScreenRegistration embeddedRunsheetList = ScreenRegistration::pending(
    u"RunsheetListScreen"_s, [](const RouteState&) -> QStringList { return ArgumentLines().add(u"embedded"_s, true); });

}  // namespace

QWidget* warehouseRunsheetsTab() {
    return withKey(new PendingPage(ScreenRequest{.screen = &embeddedRunsheetList}), u"warehouse-runsheets"_s);
}

}  // namespace tarvo
