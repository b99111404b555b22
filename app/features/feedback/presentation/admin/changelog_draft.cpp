/*
 * Turns the typed release lines and build number of a changelog form into the values to send, and
 * holds the line types to choose from.
 */
#include "features/feedback/presentation/admin/changelog_draft.h"

namespace tarvo {

const QList<ChangelogItemTypeChoice>& changelogItemTypeChoices() {
    static const QList<ChangelogItemTypeChoice> choices{{u"new_feature"_s, u"ميزة جديدة"_s, u"New Feature"_s},
                                                        {u"improvement"_s, u"تحسين"_s, u"Improvement"_s},
                                                        {u"bug_fix"_s, u"إصلاح خطأ"_s, u"Bug Fix"_s}};
    return choices;
}

Json changelogItemsJson(const QList<DraftChangelogItem>& items) {
    Json list = Json::array();
    for (const DraftChangelogItem& item : items) {
        const QString title = item.title.trimmed();
        // A line with a description but a blank title is dropped as a whole.
        if (title.isEmpty()) continue;
        Json row = Json::object();
        row["item_type"] = item.itemType;
        row["title"] = title;
        if (const QString description = item.description.trimmed(); !description.isEmpty()) row["description"] = description;
        if (item.linkedSuggestionId) row["linked_suggestion_id"] = *item.linkedSuggestionId;
        list.push_back(std::move(row));
    }
    return list;
}

std::optional<int> draftBuildNumber(const QString& text) {
    bool ok = false;
    // toInt also refuses a number too large for an int: " 42 " gives 42, while "4.2" and
    // "2147483648" give none.
    const int number = text.trimmed().toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

}  // namespace tarvo
