#pragma once

class QWidget;

namespace tarvo {

// The warehouse's third tab: the couriers' open runsheets, in the runsheet list's embedded form.
QWidget* warehouseRunsheetsTab();

}  // namespace tarvo
