#pragma once

class QString;

namespace tarvo {

// Opens a location of the merchant's pages on top of the current page, so going back returns to it.
void pushPortalRoute(const QString& location);

}  // namespace tarvo
