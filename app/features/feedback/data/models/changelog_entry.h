#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One line of a release.
struct ChangelogItem {
    // "new_feature", "improvement", "bug_fix" or anything else.
    QString itemType = u"new_feature"_s;
    QString title;
    std::optional<QString> description;
    std::optional<QString> linkedSuggestionId;
    std::optional<QString> linkedSuggestionTitle;

    static ChangelogItem fromJson(const Json& json);
    // "Update" for a type it does not know.
    QString localizedItemTypeLabel(bool isEn) const;

    friend bool operator==(const ChangelogItem&, const ChangelogItem&) = default;
};

// One published release; tolerant as every feedback record (a missing date is `now`).
struct ChangelogEntry {
    QString version = u"1.0.0"_s;
    std::optional<int> buildNumber;
    QString title;
    std::optional<QString> summary;
    QDateTime releaseDate;
    // "items", or "changelog_items" when "items" is missing or null; only object elements are read.
    QList<ChangelogItem> items;

    static ChangelogEntry fromJson(const Json& json, const QDateTime& now = QDateTime::currentDateTime());

    friend bool operator==(const ChangelogEntry&, const ChangelogEntry&) = default;
};

}  // namespace tarvo
