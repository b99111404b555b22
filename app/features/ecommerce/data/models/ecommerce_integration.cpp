/*
 * Builds a store record from one JSON object, reading field by field into a local value that is
 * returned only when every read succeeded. A TypeError on the way leaves the caller with no
 * half-filled record. Optional fields either stay unset or take a default here.
 */
#include "features/ecommerce/data/models/ecommerce_integration.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"
#include "features/ecommerce/data/models/ecommerce_record_fields.h"

namespace tarvo {

EcommerceIntegration EcommerceIntegration::fromJson(const Json& object, const QDateTime& now) {
    if (!object.is_object()) throw TypeError(u"A store must be an object"_s);
    EcommerceIntegration store;
    store.id = requiredTextField(presentField(object, "id"), "id");
    store.merchantId = requiredTextField(presentField(object, "merchant_id"), "merchant_id");
    store.provider = requiredTextField(presentField(object, "provider"), "provider");
    store.storeName = optionalTextField(presentField(object, "store_name"), "store_name").value_or(QString());
    store.storeUrl = optionalTextField(presentField(object, "store_url"), "store_url");
    store.storeDomain = optionalTextField(presentField(object, "store_domain"), "store_domain").value_or(QString());
    store.status = optionalTextField(presentField(object, "status"), "status").value_or(u"pending"_s);
    store.lastSyncAt = ecommerceDate(object, "last_sync_at");
    store.lastError = optionalTextField(presentField(object, "last_error"), "last_error");
    // The caller supplies the clock, so two parses of the same JSON without a creation time
    // compare equal only when given the same `now`.
    store.createdAt = ecommerceDate(object, "created_at").value_or(now);
    // Absent settings keep the member's empty object; a list or text here fails the whole store.
    if (const Json* settings = presentField(object, "settings")) {
        if (!settings->is_object()) throw TypeError(u"\"settings\" must be an object"_s);
        store.settings = *settings;
    }
    return store;
}

}  // namespace tarvo
