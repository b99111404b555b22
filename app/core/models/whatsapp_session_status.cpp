#include "core/models/whatsapp_session_status.h"

#include <QtCore/QString>

namespace tarvo {

namespace {

bool whatsAppConnectedFlag(const Json& object) {
    const auto connected = object.find("connected");
    return connected != object.end() && *connected == Json(true);
}

// The text under `key` at the top level, else inside "data"; empty when neither has one.
QString whatsAppStateText(const Json& status, const Json* data, const char* key) {
    for (const Json* object : {&status, data}) {
        if (!object) continue;
        const auto value = object->find(key);
        if (value != object->end() && value->is_string()) return value->get<QString>();
    }
    return {};
}

}  // namespace

bool isWhatsAppSessionConnected(const Json& status) {
    if (!status.is_object()) return false;
    const auto found = status.find("data");
    const Json* data = found != status.end() && found->is_object() ? &*found : nullptr;
    if (whatsAppConnectedFlag(status) || (data && whatsAppConnectedFlag(*data))) return true;
    for (const char* key : {"status", "state"}) {
        const QString state = whatsAppStateText(status, data, key).toLower();
        if (state == u"open" || state == u"ready" || state == u"connected") return true;
    }
    return false;
}

}  // namespace tarvo
