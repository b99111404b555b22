#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A dispatch target as the targets screen saves it: a branch of the company ("branch", with its hub),
// an outside shipping company ("external_company") or one courier ("courier", with the profile).
struct DispatchTargetForm {
    QString targetType;
    QString name;
    std::optional<QString> profileId;
    std::optional<qint64> hubId;
    QString phone;
    QString city;
    qint64 capacity = 0;  // shipments a day
    QString notes;

    // "target_type", the trimmed "name", then "profile_id", "hub_id", "phone", "city", "capacity" and
    // "notes"; a blank text is left out, one that is not goes untrimmed. Never an id: the backend matches
    // the target itself.
    Json toJson() const;
};

}  // namespace tarvo
