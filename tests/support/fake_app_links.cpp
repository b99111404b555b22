/*
 * Calls the stored handler directly, so it has run before pushLink returns true.
 */
#include "support/fake_app_links.h"

namespace tarvo {

bool FakeAppLinks::pushLink(const QUrl& link) {
    if (!handler_) return false;
    handler_(link);
    return true;
}

}  // namespace tarvo
