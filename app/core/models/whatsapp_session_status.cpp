#include "core/models/whatsapp_session_status.h"

#include "core/network/laravel/laravel_json_text.h"

#include <QtCore/QString>
#include <optional>
#include <utility>

namespace tarvo {

namespace {

bool whatsAppConnectedFlag(const Json& object) {
    const auto connected = object.find("connected");
    return connected != object.end() && *connected == Json(true);
}

// The member as text when it is present and not null.
std::optional<QString> whatsAppStateText(const Json* object, const char* key) {
    if (!object) return std::nullopt;
    const auto value = object->find(key);
    if (value == object->end() || value->is_null()) return std::nullopt;
    return jsonText(*value);
}

}  // namespace

// The state is the first of "status" and "state" at the top level, then inside "data", that is present.
bool isWhatsAppSessionConnected(const Json& status) {
    if (!status.is_object()) return false;
    const auto found = status.find("data");
    const Json* data = found != status.end() && found->is_object() ? &*found : nullptr;
    if (whatsAppConnectedFlag(status) || (data && whatsAppConnectedFlag(*data))) return true;
    std::optional<QString> state;
    for (const auto& [object, key] : {std::pair{&status, "status"}, std::pair{&status, "state"}, std::pair{data, "status"},
                                      std::pair{data, "state"}}) {
        state = whatsAppStateText(object, key);
        if (state) break;
    }
    const QString lowered = state.value_or(QString()).toLower();
    return lowered == u"open" || lowered == u"ready" || lowered == u"connected";
}

}  // namespace tarvo
