#pragma once

#include <exception>

class QString;

namespace tarvo {

// True when only the customer notification failed (the change itself was saved). A backend error's
// text form holds no server message, so it never counts.
bool isNotificationOnlyFailure(const std::exception_ptr& error);
// What the shipment details say after such a failure, in the interface language.
QString shipmentSavedNotificationFailedMessage();

}  // namespace tarvo
