#pragma once

#include "features/admin/data/models/complaint.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace tarvo {

// The complaint screens' texts made from data, in the interface language in force.

// "#AB12 • delivery_delay": the short number and the category code as stored.
QString complaintCardSubtitle(const ComplaintQueueItem& item);
// The creator's name, "مستخدم" / "User" without one.
QString complaintCreatorText(const std::optional<QString>& name);
// "yyyy/MM/dd HH:mm", as stored (no zone conversion).
QString complaintCardTime(const QDateTime& at);
// "MMM d, yyyy HH:mm" and "MMM d, HH:mm" with the month names of the interface language.
QString complaintHeaderTime(const QDateTime& at);
QString complaintTimelineTime(const QDateTime& at);
// "الحالة: " / "Status: " and the label, and the same for priority and category.
QString complaintStatusChipText(ComplaintStatus status);
QString complaintPriorityChipText(const QString& priority);
QString complaintCategoryChipText(const QString& category);
// The author of a timeline entry, "نظام" / "System" without one.
QString complaintAuthorText(const std::optional<QString>& name);

}  // namespace tarvo
