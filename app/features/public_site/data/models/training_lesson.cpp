/*
 * Reads the training catalogue leniently per lesson but strictly for the list around it. A lesson
 * field of the wrong kind keeps its default, so one poor entry does not cost the reader the whole
 * catalogue.
 */
#include "features/public_site/data/models/training_lesson.h"

#include "core/utils/format_error.h"

#include <limits>

namespace tarvo {

namespace {

QString lessonText(const Json& json, const char* key) {
    const auto value = json.find(key);
    return value != json.end() && value->is_string() ? QString::fromStdString(value->get<std::string>()) : QString();
}

}  // namespace

TrainingLesson TrainingLesson::fromJson(const Json& json) {
    TrainingLesson lesson;
    if (!json.is_object()) return lesson;
    if (const auto number = json.find("number"); number != json.end() && number->is_number_integer()) {
        // Read as 64 bits first so the range can be tested before narrowing: 3000000000 does not
        // fit an int, so the lesson keeps no number instead of a wrapped one.
        const auto value = number->get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) lesson.number = int(value);
    }
    lesson.title = lessonText(json, "title");
    lesson.category = lessonText(json, "category");
    if (const auto seconds = json.find("durationSeconds"); seconds != json.end() && seconds->is_number())
        lesson.durationSeconds = seconds->get<double>();
    const auto note = json.find("updateNote");
    lesson.hasUpdateNote = note != json.end() && !note->is_null();
    return lesson;
}

QList<TrainingLesson> TrainingLesson::catalogFromReply(const Json& reply) {
    // A reply that is no object takes the end iterator, so the next line rejects it together with
    // a missing "data" before anything is dereferenced.
    const auto data = reply.is_object() ? reply.find("data") : reply.end();
    if (data == reply.end() || !data->is_array()) throw FormatError(u"Invalid training catalog"_s);
    QList<TrainingLesson> lessons;
    for (const Json& item : *data)
        if (item.is_object()) lessons.append(fromJson(item));
    return lessons;
}

}  // namespace tarvo
