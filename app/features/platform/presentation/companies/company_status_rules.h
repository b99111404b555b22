#pragma once

#include "core/widgets/status/app_status_kind.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// How a tenant's status text shows: "suspended" and "deactivated" have their own label and kind, any
// other text reads as active; only the exact text "active" counts as active for the border and the
// actions, so an unknown status offers the reactivation.
QString companyStatusLabel(const QString& status);
AppStatusKind companyStatusKind(const QString& status);
bool companyStatusIsActive(const QString& status);

// A status change the platform owner can ask for.
struct CompanyStatusAction {
    QString status;  // "suspended", "deactivated" or "active", as sent
    QString menuLabel;
    QString dialogTitle;
};
// Suspend and deactivate for an active company, else reactivate; texts in the interface language.
QList<CompanyStatusAction> companyStatusActions(const QString& status);
// The reason dialog's title for a target status.
QString companyStatusDialogTitle(const QString& targetStatus);

}  // namespace tarvo
