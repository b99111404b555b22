/*
 * Turns the JSON of a release into a ChangelogEntry, which passes the objects of its item list on
 * to ChangelogItem. Values go through the shared tolerant readers, so a missing one ends as a
 * default or as none. The item type stays a raw string until a label is asked for.
 */
#include "features/feedback/data/models/changelog_entry.h"

#include "core/utils/json_record_fields.h"
#include "features/feedback/data/models/feedback_record_fields.h"

namespace tarvo {

ChangelogItem ChangelogItem::fromJson(const Json& json) {
    return {.itemType = feedbackText(json, "item_type", u"new_feature"_s),
            .title = feedbackText(json, "title"),
            .description = feedbackOptionalText(json, "description"),
            .linkedSuggestionId = feedbackOptionalText(json, "linked_suggestion_id"),
            .linkedSuggestionTitle = feedbackOptionalText(json, "linked_suggestion_title")};
}

QString ChangelogItem::localizedItemTypeLabel(bool isEn) const {
    if (itemType == u"new_feature"_s) return isEn ? u"New Feature"_s : u"ميزة جديدة"_s;
    if (itemType == u"improvement"_s) return isEn ? u"Improvement"_s : u"تحسين"_s;
    if (itemType == u"bug_fix"_s) return isEn ? u"Bug Fix"_s : u"إصلاح خطأ"_s;
    return isEn ? u"Update"_s : u"تحديث"_s;
}

ChangelogEntry ChangelogEntry::fromJson(const Json& json, const QDateTime& now) {
    ChangelogEntry entry;
    entry.version = feedbackText(json, "version", u"1.0.0"_s);
    // The number is read through its text form, so 42 and "42" both give 42, while "42b" fails
    // toInt and leaves the build number empty.
    if (const std::optional<QString> build = feedbackOptionalText(json, "build_number")) {
        bool ok = false;
        const int number = build->toInt(&ok);
        if (ok) entry.buildNumber = number;
    }
    entry.title = feedbackText(json, "title");
    entry.summary = feedbackOptionalText(json, "summary");
    entry.releaseDate = feedbackTime(json, "release_date", now);
    const Json* items = presentField(json, "items");
    // An "items" that is present but not an array still rules out the second key, so the list
    // stays empty.
    if (!items) items = presentField(json, "changelog_items");
    if (items && items->is_array())
        for (const Json& item : *items)
            if (item.is_object()) entry.items.append(ChangelogItem::fromJson(item));
    return entry;
}

}  // namespace tarvo
