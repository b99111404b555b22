#include "core/localization/profile_tenant.h"

namespace tarvo {

namespace {

const Json* objectMember(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found != object.end() && found->is_object() ? &*found : nullptr;
}

}  // namespace

const Json* profileTenant(const Json& me) {
    const Json* user = objectMember(me, "user");
    return objectMember(user ? *user : me, "tenant");
}

}  // namespace tarvo
