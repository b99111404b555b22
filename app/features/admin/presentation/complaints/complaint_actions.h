#pragma once

#include "core/models/user_role.h"
#include "features/admin/data/models/complaint.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A status change the detail screen offers: its action word, its label pair, whether it is a primary
// button, and its icon.
struct ComplaintActionButton {
    QString action;
    QString ar;
    QString en;
    bool primary = false;
    QString icon;
    friend bool operator==(const ComplaintActionButton&, const ComplaintActionButton&) = default;
};

// The roles that handle complaints: admin, operation, customer service and the platform owner. Without
// a profile nobody may act.
bool mayActOnComplaints(const std::optional<UserRole>& role);
// The buttons of a status: open "start" and "resolve", in review "resolve", resolved "close" and
// "reopen", closed none.
QList<ComplaintActionButton> complaintActionButtons(ComplaintStatus status);
// "resolve" and "reopen" ask for a summary first.
bool complaintActionAsksSummary(const QString& action);

}  // namespace tarvo
