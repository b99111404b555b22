/*
 * Creates the runsheet list without a parent, so the caller has to place it in a widget that owns
 * it.
 */
#include "features/operations/presentation/warehouse/warehouse_runsheets_tab.h"

#include "features/operations/presentation/runsheets/runsheet_list_screen.h"
#include "framework/view/view.h"

namespace tarvo {

QWidget* warehouseRunsheetsTab() { return withKey(new RunsheetListScreen, u"warehouse-runsheets"_s); }

}  // namespace tarvo
