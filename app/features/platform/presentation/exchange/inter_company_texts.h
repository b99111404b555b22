#pragma once

#include "core/utils/json.h"
#include "core/widgets/status/app_status_kind.h"

#include <QtCore/QString>

namespace tarvo {

// The exchange's texts made from data, in the interface language.

struct StatusLook {
    QString label;
    AppStatusKind kind;
};
// An agreement's chip: pending reads as waiting for the partner or for this company; an unknown status
// shows as it is.
StatusLook agreementStatusLook(const Json& agreement, const QString& companyId);
StatusLook transferStatusLook(const QString& status);

// "Partnerships (3)", "Outgoing (2)", "Incoming (5)".
QString partnershipsTabLabel(int count);
QString outgoingTabLabel(int count);
QString incomingTabLabel(int count);
// "Partnership request sent to " and the company's name.
QString partnershipRequestedText(const QString& name);
// A partner of the send form: its name and its code in parentheses.
QString partnerChoiceText(const Json& company);

}  // namespace tarvo
