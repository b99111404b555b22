/*
 * Builds the warehouse runsheets tab as a fresh runsheet list screen under a fixed key.
 */
#include "features/operations/presentation/widgets/warehouse_runsheets_tab.h"

#include "features/operations/presentation/screens/runsheet_list_screen.h"
#include "framework/view/view.h"

namespace tarvo {

QWidget* warehouseRunsheetsTab() { return withKey(new RunsheetListScreen, u"warehouse-runsheets"_s); }

}  // namespace tarvo
