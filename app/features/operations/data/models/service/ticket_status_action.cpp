/*
 * Maps the status a ticket should reach to the action that takes it there, by exact,
 * case-sensitive comparison.
 */
#include "features/operations/data/models/service/ticket_status_action.h"

#include <stdexcept>

namespace tarvo {

QString ticketStatusAction(const QString& status) {
    if (status == u"in_progress") return u"start"_s;
    if (status == u"resolved") return u"resolve"_s;
    if (status == u"closed") return u"close"_s;
    if (status == u"open") return u"reopen"_s;
    // An empty or differently cased status, such as "Open", ends here too.
    throw std::invalid_argument("Invalid argument (status): Unsupported ticket status");
}

}  // namespace tarvo
