/*
 * Generates the OpenAPI description and the Postman collection of the partner API as JSON text for
 * a given base address. Both walk the table in operations() and pair each row with its catalogue
 * record through endpointOf(): the table gives statuses, schema names and ids, the record gives
 * texts, parameters and samples. operationOf() and schemas() shape the OpenAPI side,
 * postmanRequest() and postmanTests() the Postman side. The two sources have to agree on method
 * and canonical path, because a row without a record throws.
 */
#include "features/developer_portal/services/partner_documents.h"

#include "core/utils/json.h"
#include "features/developer_portal/data/partner_api_address.h"
#include "features/developer_portal/data/partner_portal_data.h"

namespace tarvo {

namespace {

// One row of the table behind both documents. Its text pointers must not be null, since they are
// compared, dereferenced or turned into strings without a check.
struct Operation {
    const char* id;
    const char* method;
    const char* path;  // canonical
    // Every status to document; those missing from `successes` are described by errorResponse().
    std::vector<int> statuses;
    const char* bodySchema;  // none when empty
    bool bodyRequired;
    // Each status here has to appear in `statuses` as well, because operationOf() walks `statuses`
    // and would pass over any other.
    std::vector<std::pair<int, const char*>> successes;  // status, description
    const char* successSchema;
};

const std::vector<Operation>& operations() {
    // The order is also the order of requests in the Postman collection: createShipment stands
    // before showShipment and cancelShipment, which use the shipment id its test script stores.
    static const std::vector<Operation> all{
        {"listShipments", "GET", "/api/v1/partner/shipments", {200, 401, 403, 429}, "", false,
         {{200, "Latest shipments; no customer PII or finance"}}, "ShipmentList"},
        {"createShipment", "POST", "/api/v1/partner/shipments", {200, 201, 401, 403, 413, 422, 429}, "CreateShipment", true,
         {{200, "Idempotency or external-order replay"}, {201, "First creation"}}, "CreatedShipment"},
        {"showShipment", "GET", "/api/v1/partner/shipments/{id}", {200, 401, 403, 404, 429}, "", false,
         {{200, "Minimal tracking summary"}}, "TrackingResponse"},
        {"cancelShipment", "POST", "/api/v1/partner/shipments/{id}/cancel", {200, 401, 403, 404, 422, 429}, "CancelRequest", false,
         {{200, "Soft deletion recorded"}}, "CancelResponse"},
        {"quote", "POST", "/api/v1/partner/quote", {200, 401, 403, 422, 429}, "QuoteRequest", false,
         {{200, "Configured zone/rule quote"}}, "QuoteResponse"},
        {"retryWebhook", "POST", "/api/v1/partner/webhooks/{id}/retry", {200, 401, 404, 422, 429}, "", false,
         {{200, "Pending state persisted; no immediate HTTP delivery"}}, "RetryResponse"},
    };
    return all;
}

// Method and path are both needed, as listShipments and createShipment share a path. The
// comparison is case-sensitive. The result refers into `endpoints`, so the caller has to keep that
// list alive while using it.
const PartnerApiEndpoint& endpointOf(const QList<PartnerApiEndpoint>& endpoints, const Operation& op) {
    for (const PartnerApiEndpoint& e : endpoints)
        if (e.method == QLatin1StringView(op.method) && e.canonicalPath == QLatin1StringView(op.path)) return e;
    throw std::logic_error(std::string("no catalogue entry for ") + op.id);
}

// `schema` must be one of the names set in schemas(), or the reference in the document leads
// nowhere.
Json ref(const std::string& schema) { return Json{{"$ref", "#/components/schemas/" + schema}}; }

// Turns a sample's text into a JSON value, so it is embedded in the document as a structure and
// not as one quoted string.
Json jsonOf(const QString& text) { return Json::parse(text.toStdString()); }

// Covers the error statuses used in operations(). The default branch is reached there by 429
// alone, so a new status needs a case of its own or it would be described as a rate limit.
Json errorResponse(int status) {
    // Used by 422 and 429, whose body may have either of the two error shapes.
    const Json either{{"oneOf", Json::array({ref("PartnerError"), ref("LaravelError")})}};
    auto content = [](Json schema) { return Json{{"application/json", {{"schema", std::move(schema)}}}}; };
    switch (status) {
    case 401:
        return {{"description", "Missing, expired, revoked or invalid partner key"}, {"content", content(ref("PartnerError"))}};
    case 403: return {{"description", "Insufficient scope"}, {"content", content(ref("LaravelError"))}};
    case 404:
        return {{"description", "Resource not found in the key tenant"}, {"content", content(ref("PartnerError"))}};
    case 413: return {{"description", "Request body exceeds 500000 bytes"}, {"content", content(ref("PartnerError"))}};
    case 422: return {{"description", "Validation, lifecycle or idempotency conflict"}, {"content", content(either)}};
    default: return {{"description", "Global or per-key route rate limit exceeded"}, {"content", content(either)}};
    }
}

// Takes the description from the catalogue but fixes the type to a UUID string; gives a JSON null
// when the record has no parameter called "id".
Json idParameter(const PartnerApiEndpoint& e) {
    for (const PartnerEndpointParam& p : e.parameters)
        if (p.name == u"id")
            return {{"in", "path"}, {"name", "id"}, {"required", true},
                    {"schema", {{"type", "string"}, {"format", "uuid"}}}, {"description", p.description}};
    return nullptr;
}

// Builds the OpenAPI entry of one method on a path. For createShipment, 201 finds "First creation"
// among the successes and gets the CreatedShipment schema, while 422 finds nothing there and gets
// its answer from errorResponse().
Json operationOf(const Operation& op, const PartnerApiEndpoint& e) {
    Json o{{"operationId", op.id}, {"summary", e.summaryEn}, {"x-title-ar", e.titleAr},
           {"x-required-scope", e.requiredScope}, {"x-contract-test", true}};
    Json responses = Json::object();
    for (int status : op.statuses) {
        // Response keys are strings in OpenAPI, and the catalogue's samples are looked up by the
        // same text, such as "200".
        const std::string code = std::to_string(status);
        bool success = false;
        for (const auto& [s, description] : op.successes) {
            if (s != status) continue;
            success = true;
            Json media{{"schema", ref(op.successSchema)}};
            // The example is added only if the catalogue has a sample for exactly this status.
            if (auto example = e.response(QString::fromStdString(code))) media["example"] = jsonOf(*example);
            responses[code] = {{"description", description}, {"content", {{"application/json", media}}}};
        }
        if (!success) responses[code] = errorResponse(status);
    }
    o["responses"] = responses;
    const std::string id = op.id;
    if (id == "createShipment") {
        // The idempotency header is taken by position, so it has to stay the first parameter of
        // the createShipment record, and that list must not be empty.
        const PartnerEndpointParam& key = e.parameters.front();
        o["parameters"] = Json::array({{{"in", "header"}, {"name", key.name}, {"required", false},
                                         {"schema", {{"type", "string"}, {"maxLength", 128}}},
                                         {"description", key.description}}});
    } else if (id != "listShipments" && id != "showShipment") {
        // Reached by cancelShipment, quote and retryWebhook; createShipment takes the branch
        // before, and the two reading operations get no description.
        o["description"] = e.descriptionAr;
    }
    // Tests the first character: an empty schema name means that the operation has no request
    // body.
    if (*op.bodySchema) {
        Json media{{"schema", ref(op.bodySchema)}};
        if (e.requestBodyJson) media["example"] = jsonOf(*e.requestBodyJson);
        o["requestBody"] = {{"required", op.bodyRequired}, {"content", {{"application/json", media}}}};
    }
    return o;
}

// A string schema: text(255, true) gives type "string", maxLength 255 and nullable true. Limits
// that are not asked for are left out altogether.
Json text(std::optional<int> maxLength = std::nullopt, bool nullable = false) {
    Json s{{"type", "string"}};
    if (maxLength) s["maxLength"] = *maxLength;
    if (nullable) s["nullable"] = true;
    return s;
}

Json number(double minimum) {
    Json s{{"type", "number"}};
    // Zero is stored as an integer so that it is printed as 0 and not 0.0; a minimum of 0.1 keeps
    // its fraction.
    if (minimum == 0) s["minimum"] = 0;
    else s["minimum"] = minimum;
    return s;
}

Json uuid(bool nullable = false) {
    Json s{{"type", "string"}, {"format", "uuid"}};
    if (nullable) s["nullable"] = true;
    return s;
}

// An empty `required` is left out, since OpenAPI 3.0 does not allow an empty list there; pass an
// empty array when all properties are optional.
Json object(Json required, Json properties) {
    Json s{{"type", "object"}};
    if (!required.empty()) s["required"] = std::move(required);
    s["properties"] = std::move(properties);
    return s;
}

// Pins a boolean to the one given value, despite the name: envelope() passes true, the
// PartnerError schema passes false.
Json onlyTrue(bool value) { return {{"type", "boolean"}, {"enum", Json::array({value})}}; }

// The frame shared by successful answers: both "success" and "data" are required, and only the
// schema of "data" differs.
Json envelope(Json data) {
    return object(Json::array({"success", "data"}), {{"success", onlyTrue(true)}, {"data", std::move(data)}});
}

// Money travels as text with exactly two decimals: "55.00" and "-3.50" fit the pattern, while "55"
// and "55.0" do not.
Json amount() {
    return {{"type", "string"}, {"pattern", "^-?[0-9]+\\.[0-9]{2}$"}, {"example", "55.00"}};
}

// The named schemas that ref() points to. The names in the bodySchema and successSchema columns of
// operations() must match the keys set here, so rename them together.
Json schemas() {
    Json s = Json::object();
    s["CreateShipment"] = object(
        Json::array({"external_order_id", "source", "customer", "products"}),
        {{"external_order_id", text(256)},
         {"source", {{"type", "string"}, {"enum", Json::array({"affiliate", "custom_store", "erp", "crm", "api"})}}},
         {"customer", object(Json::array({"name", "phone", "address"}),
                             {{"name", text(255)}, {"phone", text(64)}, {"address", text(2000)}})},
         {"city", text(255, true)},
         {"cod_amount", number(0)},
         {"goods_value", number(0)},
         {"weight", number(0.1)},
         {"products", {{"type", "array"}, {"minItems", 1},
                       {"items", object(Json::array({"name"}), {{"name", text(500)},
                                                                  {"quantity", {{"type", "integer"}, {"minimum", 1}}},
                                                                  {"price", number(0)}})}}},
         {"affiliate", object(Json::array(), {{"affiliate_id", text(255, true)}, {"campaign_id", text(255, true)}})},
         {"notes", text(2000, true)}});
    // Nothing is required here or in CancelRequest, in line with bodyRequired being false for both
    // operations.
    s["QuoteRequest"] = object(Json::array(), {{"to_city", text(255, true)}, {"city", text(255, true)},
                                               {"weight", number(0)}, {"cod_amount", number(0)},
                                               {"service_type", text(32, true)}});
    s["CancelRequest"] = object(Json::array(), {{"reason", text(2000)}});
    s["CreatedShipment"] = envelope(object(Json::array({"shipment_id", "tracking_number"}),
                                           {{"shipment_id", uuid()}, {"tracking_number", text()}}));
    // Kept without an envelope because TrackingResponse wraps one of these and ShipmentList an
    // array of them. customer_city and updated_at are required and nullable at once: the key must
    // be present, but its value may be null.
    s["Tracking"] = object(Json::array({"tracking_number", "status", "customer_city", "updated_at"}),
                           {{"tracking_number", text()},
                            {"status", text()},
                            {"customer_city", text(std::nullopt, true)},
                            {"updated_at", {{"type", "string"}, {"format", "date-time"}, {"nullable", true}}}});
    s["TrackingResponse"] = envelope(ref("Tracking"));
    s["ShipmentList"] = envelope({{"type", "array"}, {"maxItems", 50}, {"items", ref("Tracking")}});
    s["CancelResponse"] = envelope(object(Json::array({"shipment_id"}), {{"shipment_id", uuid()}}));
    s["RetryResponse"] = envelope(object(Json::array({"delivery_id"}), {{"delivery_id", uuid()}}));
    Json quote = Json::object();
    for (const char* key : {"base_cost", "extra_weight_kg", "extra_weight_fee", "cod_fee", "remote_area_fee",
                            "return_fee", "discount", "final_cost", "rule_id"}) {
        const std::string k = key;
        // extra_weight_kg is a plain number and rule_id a UUID that may be null; the other seven
        // keys are decimal strings from amount().
        quote[k] = k == "extra_weight_kg" ? Json{{"type", "number"}} : k == "rule_id" ? uuid(true) : amount();
    }
    // Repeats the keys of the loop above, so a key added there becomes required only when it is
    // added here as well.
    s["QuoteResponse"] = envelope(object(Json::array({"base_cost", "extra_weight_kg", "extra_weight_fee", "cod_fee",
                                                      "remote_area_fee", "return_fee", "discount", "final_cost",
                                                      "rule_id"}),
                                         quote));
    // Built without envelope(), because a failure carries "error" in place of "data" and has
    // "success" fixed to false.
    s["PartnerError"] = object(Json::array({"success", "error"}), {{"success", onlyTrue(false)}, {"error", text()}});
    // "errors" is optional and maps names that are not fixed in advance to lists of messages, for
    // example {"phone": ["..."]}.
    s["LaravelError"] = object(
        Json::array({"message"}),
        {{"message", text()},
         {"errors", {{"type", "object"},
                     {"additionalProperties", {{"type", "array"}, {"items", {{"type", "string"}}}}}}}});
    // The payload is left open because its keys are not fixed here; webhookExample() has to keep
    // supplying the four required keys.
    s["WebhookEnvelope"] = object(Json::array({"event_id", "event_type", "payload", "timestamp"}),
                                  {{"event_id", uuid()},
                                   {"event_type", text()},
                                   {"payload", {{"type", "object"}, {"additionalProperties", true}}},
                                   {"timestamp", {{"type", "string"}, {"format", "date-time"}}}});
    return s;
}

// The time is a constant, so generating the document again does not change the example.
Json webhookExample() {
    const std::string id = PartnerPortalData::exampleId().toStdString();
    return {{"event_id", id},
            {"event_type", "shipment.delivered"},
            {"payload", {{"shipment_id", id}, {"status", "delivered"}}},
            {"timestamp", "2026-10-11T12:00:00.000000Z"}};
}

QString prettyDocument(const Json& document) { return QString::fromStdString(document.dump(2)); }

// Writes the script Postman runs after a response, one array entry per script line. It checks for
// a success status and for the envelope that envelope() describes.
Json postmanTests(const Operation& op) {
    Json lines = Json::array();
    lines.push_back("pm.test(\"Documented successful response\", function () {");
    // The pair 200 and 201 is written out, which fits createShipment, the one row with two
    // successes. A row with other success codes needs this choice extended.
    lines.push_back(op.successes.size() > 1 ? "  pm.expect(pm.response.code).to.be.oneOf([200, 201]);"
                                            : "  pm.expect(pm.response.code).to.be.oneOf([200]);");
    lines.push_back("});");
    lines.push_back("pm.test(\"Success envelope\", function () {");
    lines.push_back("  const body = pm.response.json();");
    lines.push_back("  pm.expect(body.success).to.eql(true);");
    lines.push_back("  pm.expect(body).to.have.property(\"data\");");
    lines.push_back("});");
    if (std::string(op.id) == "createShipment") {
        // The guard keeps an error answer, which has no data.shipment_id, from breaking the script
        // or replacing the stored id.
        lines.push_back("if (pm.response.code < 300) {");
        lines.push_back("  pm.collectionVariables.set(\"shipmentId\", pm.response.json().data.shipment_id);");
        lines.push_back("}");
    }
    return Json::array({{{"listen", "test"}, {"script", {{"type", "text/javascript"}, {"exec", lines}}}}});
}

// Turns one table row and its record into a Postman request. Names in double braces stay as they
// are; Postman fills them from the variables declared in postmanCollectionFor().
Json postmanRequest(const Operation& op, const PartnerApiEndpoint& e) {
    Json headers = Json::array({{{"key", "Accept"}, {"value", "application/json"}},
                                {{"key", "Content-Type"}, {"value", "application/json"}}});
    // Only creation gets this header. Its value comes from a collection variable, so sending the
    // request again unchanged repeats the same key.
    if (std::string(op.id) == "createShipment")
        headers.push_back({{"key", "Idempotency-Key"}, {"value", "{{idempotencyKey}}"}});
    QString path = e.path;
    // Postman marks a path variable with a colon: "/shipments/{id}/cancel" becomes
    // "/shipments/:id/cancel", with the segments "shipments", ":id" and "cancel".
    path.replace(u"{id}"_s, u":id"_s);
    Json segments = Json::array();
    // SkipEmptyParts drops the empty piece before the leading slash, which would otherwise become
    // a segment.
    for (const QString& segment : path.split(u'/', Qt::SkipEmptyParts)) segments.push_back(segment);
    Json url{{"raw", "{{baseUrl}}" + path.toStdString()}, {"host", Json::array({"{{baseUrl}}"})}, {"path", segments}};
    // Checks e.path because `path` has already lost its "{id}". A webhook retry addresses a
    // delivery and the other operations a shipment, so they draw on different variables.
    if (e.path.contains(u"{id}"_s))
        url["variable"] = Json::array(
            {{{"key", "id"}, {"value", std::string(op.id) == "retryWebhook" ? "{{deliveryId}}" : "{{shipmentId}}"}}});
    Json request{{"method", op.method},
                 {"description", e.summaryEn + u". Scope: "_s + e.requiredScope},
                 {"header", headers},
                 {"url", url}};
    // The sample goes in as text and is not parsed, since a raw Postman body is a string; without
    // a schema name or a sample the request has no body.
    if (*op.bodySchema && e.requestBodyJson)
        request["body"] = {{"mode", "raw"}, {"raw", *e.requestBodyJson}, {"options", {{"raw", {{"language", "json"}}}}}};
    return {{"name", op.id}, {"event", postmanTests(op)}, {"request", request}};
}

}  // namespace

QString PartnerDocuments::openApiDocumentFor(const QString& baseUrl) {
    // Held in a local for the whole function because endpointOf() returns references into it.
    const QList<PartnerApiEndpoint> endpoints = PartnerPortalData::decodeEndpoints(baseUrl);
    Json paths = Json::object();
    for (const Operation& op : operations()) {
        const PartnerApiEndpoint& e = endpointOf(endpoints, op);
        // operator[] creates a null entry for a new path and returns the existing one otherwise,
        // so GET and POST on the same path end up in one item.
        Json& item = paths[e.path.toStdString()];
        // A null item means the first visit to this path. The id goes on the path item, where
        // OpenAPI applies it to all methods below, so operationOf() does not list it.
        if (item.is_null() && e.path.contains(u"{id}"_s)) item["parameters"] = Json::array({idParameter(e)});
        std::string method = op.method;
        // OpenAPI names methods in lower case, so "POST" becomes "post". The cast is needed
        // because tolower() is undefined for negative char values.
        for (char& c : method) c = char(std::tolower(static_cast<unsigned char>(c)));
        item[method] = operationOf(op, e);
    }
    Json events = Json::array();
    for (const PartnerWebhookEvent& event : PartnerPortalData::webhookEvents()) events.push_back(event.event);
    // The top-level security entry applies to all operations, as none sets its own. Its scope list
    // is empty because an HTTP bearer scheme takes none; the needed scope is given by
    // x-required-scope instead.
    const Json document{
        {"openapi", "3.0.3"},
        {"info",
         {{"title", "TARVO Laravel Partner API"},
          {"version", "1.1.0-rc.1"},
          {"description",
           "Canonical Laravel contract. API key binds the company; client company_id is ignored. Per-key limit "
           "defaults to 60 requests/minute per method and concrete path plus the Laravel global API throttle. "
           "Monetary quote values are decimal strings. No partner areas endpoint exists. Only shipment creation "
           "supports Idempotency-Key; cancellation and webhook retry follow lifecycle rules. This document does not "
           "authorize live payments or callbacks."}}},
        {"servers", Json::array({{{"url", baseUrl}, {"description", PartnerApiAddress::serverDescription()}}})},
        {"security", Json::array({{{"bearerAuth", Json::array()}}})},
        {"paths", paths},
        {"components",
         {{"securitySchemes",
           {{"bearerAuth",
             {{"type", "http"}, {"scheme", "bearer"},
              {"bearerFormat", PartnerApiAddress::keyPrefix() + u" partner key"_s}}}}},
          {"schemas", schemas()}}},
        {"x-webhook-events", events},
        {"x-webhook-example", webhookExample()},
    };
    return prettyDocument(document);
}

// Follows the same table and records as the OpenAPI document, so an operation added to
// operations() appears in both.
QString PartnerDocuments::postmanCollectionFor(const QString& baseUrl) {
    const QList<PartnerApiEndpoint> endpoints = PartnerPortalData::decodeEndpoints(baseUrl);
    Json items = Json::array();
    for (const Operation& op : operations()) items.push_back(postmanRequest(op, endpointOf(endpoints, op)));
    // The variable keys have to match the placeholders in postmanRequest(), in the auth block and
    // in the test script. shipmentId is overwritten by the script of createShipment, while no
    // script here sets deliveryId.
    const Json collection{
        {"info",
         {{"name", "TARVO Laravel Partner API"},
          {"description", "Generated from docs/openapi.yaml. Use QA partner credentials. Contains no live keys."},
          {"schema", "https://schema.getpostman.com/json/collection/v2.1.0/collection.json"}}},
        {"auth", {{"type", "bearer"}, {"bearer", Json::array({{{"key", "token"}, {"value", "{{apiKey}}"}, {"type", "string"}}})}}},
        {"variable", Json::array({{{"key", "baseUrl"}, {"value", baseUrl}},
                                  {{"key", "apiKey"}, {"value", ""}},
                                  {{"key", "shipmentId"}, {"value", ""}},
                                  {{"key", "deliveryId"}, {"value", ""}},
                                  {{"key", "idempotencyKey"}, {"value", "RC-ORDER-1001"}}})},
        {"item", items},
    };
    return prettyDocument(collection);
}

// Built anew at each call from the base address in force at that moment; nothing is cached.
QString PartnerDocuments::openApiDocument() { return openApiDocumentFor(PartnerApiAddress::baseUrl()); }

QString PartnerDocuments::postmanCollection() { return postmanCollectionFor(PartnerApiAddress::baseUrl()); }

}  // namespace tarvo
