#pragma once

#include "features/admin/data/models/complaint.h"

#include <optional>

class QWidget;

namespace tarvo {

// The blocks of the complaint detail page, made from the complaint as last read.

// The short number (left to right) and creation time, the subject, and the status, priority, category
// and tracking number chips.
QWidget* complaintHeaderCard(const ComplaintQueueItem& header);
// "الوصف" / "Description" over the description, or "مفيش وصف" / "No description provided".
QWidget* complaintDescriptionCard(const std::optional<QString>& description);
// The pale green panel of a resolved complaint's resolution note.
QWidget* complaintResolutionBox(const QString& note);
// One timeline entry: a lock badge on grey for an internal note, a chat bubble on pale blue otherwise.
QWidget* complaintTimelineEntry(const ComplaintInteraction& entry);

}  // namespace tarvo
