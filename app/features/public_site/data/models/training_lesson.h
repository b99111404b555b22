#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One lesson of the training catalogue, as the backend sends it: its number (none unless an integer),
// its Arabic title and category (empty unless texts), its length in seconds (0 unless a number) and
// whether it carries a release-update note (present and not null).
struct TrainingLesson {
    std::optional<int> number;
    QString title;
    QString category;
    double durationSeconds = 0;
    bool hasUpdateNote = false;

    static TrainingLesson fromJson(const Json& json);
    // The catalogue reply: its "data" must be a list, else FormatError "Invalid training catalog"; its
    // objects become lessons in order, anything else in it is skipped.
    static QList<TrainingLesson> catalogFromReply(const Json& reply);
};

}  // namespace tarvo
