/*
 * Reads typed values from JSON objects for the feedback models, replacing what is missing or
 * unusable with a fallback.
 */
#include "features/feedback/data/models/feedback_record_fields.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

QString feedbackText(const Json& object, const char* key, const QString& fallback) {
    return anyTextField(presentField(object, key)).value_or(fallback);
}

std::optional<QString> feedbackOptionalText(const Json& object, const char* key) {
    return anyTextField(presentField(object, key));
}

int feedbackCount(const Json& object, const char* key, int fallback) {
    const std::optional<QString> text = anyTextField(presentField(object, key));
    if (!text) return fallback;
    bool ok = false;
    // Going through text lets 12, "12" and " 12 " all read as 12. The texts "12.5" and
    // "3000000000" fail toInt, the latter by overflowing int, and give the fallback.
    const int count = text->trimmed().toInt(&ok);
    return ok ? count : fallback;
}

bool feedbackFlag(const Json& object, const char* key) {
    const Json* value = presentField(object, key);
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    // Integers and floats are stored as different kinds, so both are tested: 1 and 1.0 are true, 2
    // is false.
    if (value->is_number_integer()) return value->get<qint64>() == 1;
    if (value->is_number_float()) return value->get<double>() == 1.0;
    return false;
}

QDateTime feedbackTime(const Json& object, const char* key, const QDateTime& now) {
    return lenientDateTimeField(presentField(object, key)).value_or(now);
}

Json feedbackObject(const Json& object, const char* key) {
    const Json* value = objectField(object, key);
    // Returns a copy, so the result may outlive the object it came from.
    return value ? *value : Json::object();
}

QString defaultFeedbackUserName() { return trText(u"مستخدم ترفو"_s, u"Tarvo User"_s); }

QString defaultFeedbackTeamName() { return trText(u"فريق ترفو"_s, u"Tarvo Team"_s); }

}  // namespace tarvo
