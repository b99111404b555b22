#pragma once

#include "features/feedback/data/models/changelog_entry.h"

#include <QtWidgets/QWidget>
#include <functional>

namespace tarvo {

// The colour and icon that mark a release line of that type; sky blue and a check circle for any type
// not known.
quint32 changelogItemColour(const QString& itemType);
QString changelogItemIcon(const QString& itemType);

// "Linked suggestion: Title", or "View linked suggestion" when the title is missing or empty.
QString linkedSuggestionText(const ChangelogItem& item);

// One release: its version, build (when given) and date pills, the title, the summary when not blank,
// then its lines with their type marks; a line's link, when it has a linked id, opens that suggestion.
QWidget* changelogEntryCard(const ChangelogEntry& entry, const std::function<void(const QString&)>& onOpenSuggestion);

}  // namespace tarvo
