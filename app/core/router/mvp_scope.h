#pragma once

class QString;

namespace tarvo {

// Which pages this edition of the application offers, and which of them each role may open. The route
// guard, the sidebar, the command palette and the finance home all ask here before offering a page.
class MvpScope {
public:
    // True when this edition hides the page; only the location's path counts.
    static bool excludesLocation(const QString& location);
    // True when `role` (the backend's role text, "hub_manager") may not open the page; any other
    // spelling of a role is limited in nothing. Only the location's path counts.
    static bool roleDeniesLocation(const QString& role, const QString& location);
    // Creating fulfillment orders and inbound requests is paused in this edition: always throws
    // StateError, before any request is made.
    [[noreturn]] static void assertFulfillmentWritable();
};

}  // namespace tarvo
