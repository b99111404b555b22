// What the help features read from outside: a training catalogue and a lesson's viewing link, the
// support settings, and a question typed to the assistant. Each reads or refuses; nothing else escapes.
#include "core/utils/format_error.h"
#include "core/utils/outside_json.h"
#include "features/public_site/data/models/training_lesson.h"
#include "features/public_site/data/services/training_viewing_link.h"
#include "features/support/data/models/platform_support_config.h"
#include "features/support/data/services/tarvo_smart_assistant_engine.h"

#include <QtCore/QByteArray>

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    (void)acceptedTrainingViewingLink(text, u"https://tarvo.app"_s);
    (void)TarvoSmartAssistantEngine::answer(text, size % 2 == 0, std::nullopt);
    (void)TarvoSmartAssistantEngine::answer(text, true, UserRole::admin);
    const std::optional<Json> answer = parseOutsideJson(bytes);
    if (!answer) return 0;
    try {
        (void)TrainingLesson::catalogFromReply(*answer);
    } catch (const FormatError&) {
    }
    (void)TrainingLesson::fromJson(*answer);
    if (answer->is_object()) (void)PlatformSupportConfig::fromJson(*answer);
    return 0;
}
