/*
 * Reads the signed-in company's id from the cached session payload, asking its tenant first and
 * its profile second.
 */
#include "core/network/laravel/backend_company_id.h"

#include "core/network/laravel/backend_session.h"

namespace tarvo {

namespace {

std::optional<QString> companyIdUnder(const Json& payload, const char* holder) {
    const auto object = payload.find(holder);
    if (object == payload.end() || !object->is_object()) return std::nullopt;
    const auto id = object->find("company_id");
    // A number such as 7 counts as no id, so a tenant holding one still lets the profile answer.
    if (id == object->end() || !id->is_string()) return std::nullopt;
    return id->get<QString>();
}

}  // namespace

std::optional<QString> BackendCompanyId::current() {
    const std::optional<Json>& payload = BackendSession::instance().payload();
    if (!payload || !payload->is_object()) return std::nullopt;
    if (std::optional<QString> tenant = companyIdUnder(*payload, "tenant")) return tenant;
    return companyIdUnder(*payload, "profile");
}

}  // namespace tarvo
