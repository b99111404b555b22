/*
 * Brings user ids to one text form, so that a number and a padded text of the same id compare
 * equal, and applies that form to the session's user.
 */
#include "core/services/signed_in_user_id.h"

#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_json_text.h"

namespace tarvo {

std::optional<QString> normalizedUserId(const Json& value) {
    if (value.is_null()) return std::nullopt;
    const QString text = jsonText(value).trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text;
}

std::optional<QString> signedInUserId() {
    const auto& user = BackendSession::instance().user();
    if (!user) return std::nullopt;
    return normalizedUserId(Json(user->id));
}

}  // namespace tarvo
