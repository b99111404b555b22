/*
 * Keeps the signed-in account for the whole process: the raw payload and the user drawn from it.
 * seedMe() and clear() also update the BusinessTerms and LineHaul settings, so these change
 * together with the session.
 */
#include "core/network/laravel/backend_session.h"

#include "core/localization/business_terms.h"
#include "core/localization/line_haul.h"
#include "core/network/laravel/laravel_json_text.h"

#include <QtCore/QString>

namespace tarvo {

namespace {

std::optional<QString> textMember(const Json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    return jsonText(*found);
}

}  // namespace

BackendSession& BackendSession::instance() {
    static BackendSession session;
    return session;
}

void BackendSession::seedMe(const Json& me) {
    payload_ = me;
    BusinessTerms::updateFromMe(me);
    LineHaul::updateFromMe(me);

    const auto nested = me.is_object() ? me.find("user") : me.end();
    // Both shapes are accepted: {"user": {"id": "7"}} and a flat {"id": "7"}.
    const Json& account = nested != me.end() && nested->is_object() ? *nested : me;
    auto id = textMember(account, "id");
    // Without an id the new payload is kept, but user_ stays as it was.
    if (!id || id->isEmpty()) return;
    // A profile belongs to one user: a different account must not inherit it.
    auto profile = user_ && user_->id == *id ? std::move(user_->profile) : std::nullopt;
    user_ = BackendSessionUser{std::move(*id), textMember(account, "email"), std::move(profile)};
}

// Replaces the user alone; the payload and the wording settings stay untouched.
void BackendSession::seed(QString id, std::optional<QString> email, std::optional<Json> profile) {
    user_ = BackendSessionUser{std::move(id), std::move(email), std::move(profile)};
}

void BackendSession::clear() {
    user_.reset();
    payload_.reset();
    BusinessTerms::setSeller(false);
    LineHaul::set(false);
}

}  // namespace tarvo
