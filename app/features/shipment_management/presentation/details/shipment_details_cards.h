#pragma once

#include <functional>

class QWidget;

namespace tarvo {

struct Shipment;
struct ShipmentDetailsActions;

// The cards of the shipment details page that show the shipment; actions come from the page.

// Tracking number, status (and the exchange pill), creation time, and the amount, city and courier; with
// actions (staff who may manage), the print, courier, COD and (closed shipments only) reopen buttons.
QWidget* detailsHeaderCard(const Shipment& shipment, const ShipmentDetailsActions* actions);
// The consignee's data with the call and WhatsApp buttons, enabled only for a valid international number.
QWidget* detailsCustomerCard(const Shipment& shipment, std::function<void()> call, std::function<void()> whatsApp);
// A return's reason and the redistribute button.
QWidget* detailsRedistributeCard(const Shipment& shipment, bool busy, std::function<void()> redistribute);
QWidget* detailsTechnicalCard(const Shipment& shipment);

}  // namespace tarvo
