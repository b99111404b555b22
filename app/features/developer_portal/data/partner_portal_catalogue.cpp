/*
 * Holds the documentation of the partner API as two JSON texts: a list of endpoint objects and a
 * list of webhook event names. PartnerPortalData parses them at run time, so the compiler sees
 * only character arrays, and a misplaced comma or a missing key shows up as an exception when the
 * text is first read. The order of the entries carries through to the decoded lists, the search
 * index and the path lists of the scopes. Because payloads are JSON values and not quoted text,
 * one value can be printed indented for display and compact for curl.
 */
#include "features/developer_portal/data/partner_portal_catalogue.h"

namespace tarvo {

// The decoder reads method, canonicalPath, titleAr, summaryEn, descriptionAr, requiredScope,
// parameters, requestBody and responses with at(), so each object must have all nine, with null
// for no body and [] for no parameters. In a parameter, required and description may be left out.
// The entry for POST /api/v1/partner/shipments has to stay, with a body and a "200" response,
// because the quick start samples and the duplicate reply are taken from it. A requiredScope is
// listed only when it equals a name in scopeOrder. Request bodies must hold no single quote, since
// the curl line wraps them in single quotes.
const char partnerEndpointCatalogue[] = R"json([
  {
    "method": "GET",
    "canonicalPath": "/api/v1/partner/shipments",
    "titleAr": "قائمة الشحنات",
    "summaryEn": "List latest 50 tenant shipment summaries",
    "descriptionAr": "List latest 50 tenant shipment summaries",
    "requiredScope": "shipments:read",
    "parameters": [],
    "requestBody": null,
    "responses": {
      "200": {"success": true, "data": [{"tracking_number": "TRV-RC-1001", "status": "created",
        "customer_city": "Cairo", "updated_at": "2026-10-11T12:00:00.000000Z"}]}
    }
  },
  {
    "method": "POST",
    "canonicalPath": "/api/v1/partner/shipments",
    "titleAr": "إنشاء شحنة",
    "summaryEn": "Create a shipment",
    "descriptionAr": "Create a shipment",
    "requiredScope": "shipments:write",
    "parameters": [
      {"in": "header", "name": "Idempotency-Key", "required": false, "schema": {"type": "string", "maxLength": 128},
       "description": "Optional, recommended. Same key and same validated payload replay; different payload returns 422. External order source+ID is also unique per company."}
    ],
    "requestBody": {"external_order_id": "RC-ORDER-1001", "source": "api",
      "customer": {"name": "Local Contract Customer", "phone": "01001234567", "address": "Local QA fixture"},
      "city": "Cairo", "cod_amount": 250, "goods_value": 250, "weight": 1,
      "products": [{"name": "Test item", "quantity": 1, "price": 250}]},
    "responses": {
      "200": {"success": true, "data": {"shipment_id": "aaaaaaaa-1111-4111-8111-aaaaaaaaaaaa", "tracking_number": "TRV-RC-1001"}},
      "201": {"success": true, "data": {"shipment_id": "aaaaaaaa-1111-4111-8111-aaaaaaaaaaaa", "tracking_number": "TRV-RC-1001"}}
    }
  },
  {
    "method": "GET",
    "canonicalPath": "/api/v1/partner/shipments/{id}",
    "titleAr": "تتبع الشحنة",
    "summaryEn": "Read tracking summary by shipment UUID",
    "descriptionAr": "Read tracking summary by shipment UUID",
    "requiredScope": "shipments:read",
    "parameters": [
      {"in": "path", "name": "id", "required": true, "schema": {"type": "string", "format": "uuid"},
       "description": "Shipment UUID returned as data.shipment_id, not its tracking number"}
    ],
    "requestBody": null,
    "responses": {
      "200": {"success": true, "data": {"tracking_number": "TRV-RC-1001", "status": "created",
        "customer_city": "Cairo", "updated_at": "2026-10-11T12:00:00.000000Z"}}
    }
  },
  {
    "method": "POST",
    "canonicalPath": "/api/v1/partner/shipments/{id}/cancel",
    "titleAr": "إلغاء شحنة",
    "summaryEn": "Cancel before dispatch",
    "descriptionAr": "Only created, pending_pickup and in_warehouse are cancellable. reason is stored after truncation to 200 characters. No Idempotency-Key ledger on this operation.",
    "requiredScope": "shipments:cancel",
    "parameters": [
      {"in": "path", "name": "id", "required": true, "schema": {"type": "string", "format": "uuid"},
       "description": "Shipment UUID returned as data.shipment_id, not its tracking number"}
    ],
    "requestBody": {"reason": "Requested by customer"},
    "responses": {
      "200": {"success": true, "data": {"shipment_id": "aaaaaaaa-1111-4111-8111-aaaaaaaaaaaa"}}
    }
  },
  {
    "method": "POST",
    "canonicalPath": "/api/v1/partner/quote",
    "titleAr": "حساب تكلفة الشحن",
    "summaryEn": "Calculate configured shipping price",
    "descriptionAr": "to_city takes precedence over city; both optional. Unknown city has no zone base fee. cod_amount and service_type feed pricing; no ETA or currency field is returned.",
    "requiredScope": "shipping:quote",
    "parameters": [],
    "requestBody": {"to_city": "Cairo", "weight": 1, "cod_amount": 250, "service_type": "standard"},
    "responses": {
      "200": {"success": true, "data": {"base_cost": "55.00", "extra_weight_kg": 0, "extra_weight_fee": "0.00",
        "cod_fee": "0.00", "remote_area_fee": "0.00", "return_fee": "0.00", "discount": "0.00",
        "final_cost": "55.00", "rule_id": null}}
    }
  },
  {
    "method": "POST",
    "canonicalPath": "/api/v1/partner/webhooks/{id}/retry",
    "titleAr": "إعادة محاولة Webhook",
    "summaryEn": "Requeue a dead-letter delivery",
    "descriptionAr": "Any valid partner key in the delivery company may retry; no additional scope is currently enforced. Only dead_letter is accepted. Sets pending, attempt_count=0 and next_retry_at=now; does not send synchronously.",
    "requiredScope": "authenticated partner key",
    "parameters": [
      {"in": "path", "name": "id", "required": true, "schema": {"type": "string", "format": "uuid"},
       "description": "Integration webhook delivery UUID"}
    ],
    "requestBody": null,
    "responses": {
      "200": {"success": true, "data": {"delivery_id": "aaaaaaaa-1111-4111-8111-aaaaaaaaaaaa"}}
    }
  }
])json";

// A flat list of strings: each one becomes a row of webhookEvents() in this order, with the same
// Arabic notes added to every row. Names are neither checked nor deduplicated, so a repeated name
// would give a second row.
const char partnerWebhookEventCatalogue[] = R"json(["shipment.created", "shipment.picked_up", "shipment.in_transit",
  "shipment.out_for_delivery", "shipment.delivered", "shipment.partial_delivered", "shipment.failed",
  "shipment.returned", "shipment.cancelled"])json";

}  // namespace tarvo
