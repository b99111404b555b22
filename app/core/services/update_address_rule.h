#pragma once

class QString;

namespace tarvo {

// Addresses the update check reads from or hands on for download: https with a host, or plain http to
// this machine's loopback interface (local test servers). Anything else is refused.
bool isAllowedUpdateAddress(const QString& address);

}  // namespace tarvo
