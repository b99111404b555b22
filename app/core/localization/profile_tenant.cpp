/*
 * A "user" object without a tenant gives null; the outer object is not tried.
 */
#include "core/localization/profile_tenant.h"

#include "core/utils/json_record_fields.h"

namespace tarvo {

const Json* profileTenant(const Json& me) {
    const Json* user = objectField(me, "user");
    return objectField(user ? *user : me, "tenant");
}

}  // namespace tarvo
