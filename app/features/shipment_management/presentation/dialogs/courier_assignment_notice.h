#pragma once

class QWidget;

namespace tarvo {

// The notice above a courier assignment: assigning only names the courier on the shipment; a runsheet
// sends it out. Its "New runsheet" button closes the dialog that holds it and opens the runsheet form.
QWidget* courierAssignmentNotice();

}  // namespace tarvo
