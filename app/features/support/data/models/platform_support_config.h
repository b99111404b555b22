#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// The outside chat service's settings as the backend reports them; the identity-verification secret
// itself is never read back, only whether one is stored.
struct PlatformSupportConfig {
    QString intercomAppId;
    bool hasIdentitySecret = false;
    bool assistantEnabled = true;

    // "intercom_app_id" (empty when missing or null), "has_identity_secret" only when exactly true,
    // "assistant_enabled" off only when exactly false.
    static PlatformSupportConfig fromJson(const Json& data);
};

// What a save sends: the trimmed application id (also when empty), the trimmed secret only when one
// was typed, the clear request only when asked for, and the switch.
struct PlatformSupportConfigChange {
    QString intercomAppId;
    QString identitySecret;
    bool clearIdentitySecret = false;
    bool assistantEnabled = true;

    Json toJson() const;
};

}  // namespace tarvo
