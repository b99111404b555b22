/*
 * Turns one JSON object into a delivery record, field by field, through two kinds of text reader.
 * The local one passes on what the shared field helper returns, while the ecommerce one trims the
 * text and drops blanks, so a padded store name is cleaned and a padded status is not. A fallback
 * applies only when the reader returns none.
 */
#include "features/ecommerce/data/models/ecommerce_webhook_delivery.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"
#include "features/ecommerce/data/models/ecommerce_record_fields.h"

namespace tarvo {

namespace {

std::optional<QString> deliveryText(const Json& object, const char* key) {
    return optionalTextField(presentField(object, key), key);
}

std::optional<qint64> deliveryWhole(const Json& object, const char* key) {
    return optionalTruncatedField(presentField(object, key), key);
}

}  // namespace

EcommerceWebhookDelivery EcommerceWebhookDelivery::fromJson(const Json& object, const QDateTime& now) {
    if (!object.is_object()) throw TypeError(u"A webhook delivery must be an object"_s);
    EcommerceWebhookDelivery delivery;
    delivery.deliveryId = requiredTextField(presentField(object, "delivery_id"), "delivery_id");
    delivery.provider = deliveryText(object, "provider").value_or(u"unknown"_s);
    delivery.integrationId = deliveryText(object, "integration_id");
    delivery.storeName = ecommerceTrimmedText(object, "store_name");
    delivery.eventType = ecommerceTrimmedText(object, "event_type");
    delivery.externalOrderId = ecommerceTrimmedText(object, "external_order_id");
    delivery.status = deliveryText(object, "status").value_or(u"received"_s);
    delivery.httpStatus = deliveryWhole(object, "http_status");
    // This fallback and the next repeat the defaults in the struct, so a record without counts
    // reads as 0 of 5; change both places together.
    delivery.attemptCount = deliveryWhole(object, "attempt_count").value_or(0);
    delivery.maxAttempts = deliveryWhole(object, "max_attempts").value_or(5);
    // An unreadable time also falls back to the caller's `now`, so this date is filled whatever
    // the record holds, unlike the dates below, which stay none.
    delivery.receivedAt = ecommerceDate(object, "received_at").value_or(now);
    delivery.processingStartedAt = ecommerceDate(object, "processing_started_at");
    delivery.processedAt = ecommerceDate(object, "processed_at");
    delivery.nextAttemptAt = ecommerceDate(object, "next_attempt_at");
    delivery.lastError = ecommerceTrimmedText(object, "last_error");
    delivery.ecommerceOrderId = deliveryText(object, "ecommerce_order_id");
    delivery.replayRequestedAt = ecommerceDate(object, "replay_requested_at");
    delivery.isReplayable = isJsonTrue(presentField(object, "is_replayable"));
    return delivery;
}

}  // namespace tarvo
