#pragma once

#include <exception>

namespace tarvo {

// True when the error means the connection was lost or too slow (the action may be retried later, so
// shipment actions queue it offline); false for every other backend error.
bool isRetryableConnectionError(const std::exception_ptr& error);

}  // namespace tarvo
