/*
 * Translates the support settings between the backend's JSON and the two structs, reading
 * leniently and writing only what a save is meant to change.
 */
#include "features/support/data/models/platform_support_config.h"

namespace tarvo {

PlatformSupportConfig PlatformSupportConfig::fromJson(const Json& data) {
    PlatformSupportConfig config;
    // The type check comes before get, which would throw on a null or a number.
    if (const auto id = data.find("intercom_app_id"); id != data.end() && id->is_string())
        config.intercomAppId = QString::fromStdString(id->get<std::string>());
    // A stored 1 or "true" still counts as no secret.
    if (const auto stored = data.find("has_identity_secret"); stored != data.end())
        config.hasIdentitySecret = stored->is_boolean() && stored->get<bool>();
    // The opposite bias: null, 0 or the text "false" leave the assistant on.
    if (const auto enabled = data.find("assistant_enabled"); enabled != data.end())
        config.assistantEnabled = !(enabled->is_boolean() && !enabled->get<bool>());
    return config;
}

Json PlatformSupportConfigChange::toJson() const {
    Json body = Json::object();
    body["intercom_app_id"] = intercomAppId.trimmed().toStdString();
    // A blank secret means none was typed, since the stored one is never read back to fill the
    // field. The key is left out so that an empty value is not sent as a new secret.
    if (const QString secret = identitySecret.trimmed(); !secret.isEmpty())
        body["intercom_identity_secret"] = secret.toStdString();
    // Does not depend on the secret above: with both set, both keys are sent.
    if (clearIdentitySecret) body["clear_identity_secret"] = true;
    body["assistant_enabled"] = assistantEnabled;
    return body;
}

}  // namespace tarvo
