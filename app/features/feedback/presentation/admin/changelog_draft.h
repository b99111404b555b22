#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The release line types the publish form offers, in its order.
struct ChangelogItemTypeChoice {
    QString value;
    QString ar;
    QString en;
};
const QList<ChangelogItemTypeChoice>& changelogItemTypeChoices();

// One release line as typed.
struct DraftChangelogItem {
    QString itemType = u"new_feature"_s;
    QString title;
    QString description;
    std::optional<QString> linkedSuggestionId;
};

// The lines to send, in the form's order: those whose trimmed title is empty are left out; "description"
// only when its trimmed text is not empty, "linked_suggestion_id" only when one is linked.
Json changelogItemsJson(const QList<DraftChangelogItem>& items);

// The trimmed build text as a whole number; none when empty or not a whole number.
std::optional<int> draftBuildNumber(const QString& text);

}  // namespace tarvo
