/*
 * Turns the two catalogue texts into the typed lists that the documentation shows, and composes
 * the sample requests. endpoints() parses the endpoint text with the configured base address; the
 * scopes, the search index, the create endpoint and the quick start texts are all derived from its
 * result, while webhook events and error rows have their own sources. The list functions without
 * arguments keep their results in function-local statics. The variants that take a list or an
 * address hold no state and do the actual work, so they can be run with other input.
 */
#include "features/developer_portal/data/partner_portal_data.h"

#include "core/utils/json.h"
#include "core/utils/state_error.h"
#include "core/utils/type_error.h"
#include "features/developer_portal/data/partner_api_address.h"
#include "features/developer_portal/data/partner_portal_catalogue.h"

namespace tarvo {

namespace {

// at() throws on a missing key, so an incomplete catalogue entry stops the decoding instead of
// giving an empty text.
QString text(const Json& object, const char* key) { return object.at(key).get<QString>(); }

QString pretty(const Json& value) { return QString::fromStdString(value.dump(2)); }

// One line: method, address, the fixed headers, the idempotency header where the endpoint takes one, and
// the body as compact JSON.
QString curlFor(const PartnerApiEndpoint& e, const std::optional<Json>& body, const QString& baseUrl) {
    QString path = e.path;
    // "/shipments/{id}/cancel" becomes "/shipments/aaaaaaaa-1111-4111-8111-aaaaaaaaaaaa/cancel",
    // which makes the printed command complete. The change is made on a copy, so e.path keeps its
    // placeholder.
    path.replace(u"{id}"_s, PartnerPortalData::exampleId());
    // arg() with several values substitutes them in one pass, so a "%2" inside the base address
    // would not be taken for a placeholder.
    QString line = u"curl -X %1 \"%2%3\" -H \"Authorization: Bearer YOUR_API_KEY\" -H \"Content-Type: application/json\""_s
                       .arg(e.method, baseUrl, path);
    // Path parameters are skipped here because they already stand in the address.
    for (const PartnerEndpointParam& p : e.parameters)
        if (p.in == u"header") line += u" -H \"%1: %2\""_s.arg(p.name, p.example);
    // Uses the JSON value and not e.requestBodyJson, whose indented text would spread the command
    // over several lines.
    if (body) line += u" --data '%1'"_s.arg(QString::fromStdString(body->dump()));
    return line;
}

PartnerEndpointParam paramFrom(const Json& object) {
    PartnerEndpointParam p;
    p.name = text(object, "name");
    p.in = text(object, "in");
    // A parameter that does not say whether it is required counts as optional.
    p.required = object.contains("required") && object.at("required").get<bool>();
    p.description = object.contains("description") ? text(object, "description") : QString();
    // The example is chosen by name alone: "id" gets the shared UUID and every other parameter the
    // order number, which fits Idempotency-Key. A parameter of another kind needs a case of its
    // own here.
    p.example = p.name == u"id" ? PartnerPortalData::exampleId() : u"RC-ORDER-1001"_s;
    return p;
}

PartnerApiEndpoint endpointFrom(const Json& object, const QString& baseUrl) {
    PartnerApiEndpoint e;
    e.method = text(object, "method");
    e.canonicalPath = text(object, "canonicalPath");
    e.path = PartnerApiAddress::relativePath(e.canonicalPath);
    e.titleAr = text(object, "titleAr");
    e.summaryEn = text(object, "summaryEn");
    e.descriptionAr = text(object, "descriptionAr");
    e.requiredScope = text(object, "requiredScope");
    for (const Json& p : object.at("parameters")) e.parameters.append(paramFrom(p));
    std::optional<Json> body;
    // A null body leaves the optional empty, so requestBodyJson stays unset and the curl line gets
    // no --data.
    if (const Json& b = object.at("requestBody"); !b.is_null()) body = b;
    if (body) e.requestBodyJson = pretty(*body);
    for (const auto& [status, example] : object.at("responses").items())
        e.responsesJson.append({QString::fromStdString(status), pretty(example)});
    // Has to come after the fields above, since curlFor reads the method, the path and the
    // parameters from e.
    e.curlExample = curlFor(e, body, baseUrl);
    return e;
}

// Fixes both which scopes are listed and their order. An endpoint whose requiredScope is not here
// appears under no scope, as with the webhook retry's "authenticated partner key".
const QStringList scopeOrder{u"shipments:write"_s, u"shipments:read"_s, u"shipments:cancel"_s, u"shipping:quote"_s};

// The rows are filled by position: status code and its name, then title, cause and remedy in
// Arabic, then the same three in English. The "errors" entry of searchTopics repeats the six codes
// in its subtitle, so a new row has to be added there too.
QList<PartnerApiErrorItem> errorRows() {
    return {
        {401, u"Unauthorized"_s, u"المفتاح مش صح"_s, u"المفتاح مش موجود، أو اتلغى، أو خلص."_s,
         u"راجع هيدر Authorization: Bearer."_s, u"Invalid API key"_s, u"Missing, revoked, or expired partner API key."_s,
         u"Verify the Authorization: Bearer header."_s},
        {403, u"Forbidden"_s, u"الصلاحية مش كفاية"_s, u"المفتاح مش معاه صلاحية المسار ده."_s, u"راجع صلاحية المسار."_s,
         u"Insufficient scope"_s, u"The API key lacks the required endpoint scope."_s,
         u"Grant the required scope in API Keys settings."_s},
        {404, u"Not Found"_s, u"الـ UUID مش موجود"_s, u"الحاجة دي مش موجودة أو تبع شركة تانية."_s,
         u"استخدم data.shipment_id."_s, u"UUID not found"_s, u"Resource does not exist or belongs to another tenant."_s,
         u"Pass the canonical data.shipment_id UUID."_s},
        {413, u"Content Too Large"_s, u"الطلب كبير"_s, u"حجم طلب الإنشاء عدى 500000 بايت."_s, u"قلل حجم الطلب."_s,
         u"Payload too large"_s, u"Request body exceeded the 500,000-byte limit."_s,
         u"Reduce JSON payload size before sending."_s},
        {422, u"Unprocessable Content"_s, u"بيانات أو حالة مش صح"_s,
         u"البيانات مش سليمة، أو Idempotency-Key متعارض، أو حالة الشحنة متسمحش."_s,
         u"راجع message/errors أو success/error على حسب مصدر الخطأ."_s, u"Validation or state conflict"_s,
         u"Schema validation failed, Idempotency-Key conflict, or ineligible shipment state."_s,
         u"Inspect message/errors or success/error fields."_s},
        {429, u"Too Many Requests"_s, u"طلبات كتير"_s, u"عديت الحد المسموح للطلبات، على المفتاح أو المسار."_s,
         u"استنى شوية وجرب تاني."_s, u"Rate limit exceeded"_s, u"Global or per-key route throttle limit reached."_s,
         u"Apply exponential backoff before retrying."_s},
    };
}

// Plain char16_t pointers let the table be constexpr; searchIndexOf makes the QStrings when it
// builds the index.
struct Topic {
    const char16_t* id;
    const char16_t* titleAr;
    const char16_t* subtitleAr;
    const char16_t* titleEn;
    const char16_t* subtitleEn;
};

// Each id is also a name that docsAnchorNames knows, so that a chosen topic can be turned into a
// place on the page.
constexpr Topic searchTopics[] = {
    {u"authentication", u"المصادقة", u"Bearer partner key", u"Authentication & Scopes",
     u"Server-to-server Bearer API keys & scopes"},
    {u"webhooks", u"Webhooks", u"HMAC-SHA256; dead-letter retries", u"Webhooks & HMAC Signatures",
     u"Real-time event callbacks & HMAC-SHA256 verification"},
    {u"idempotency", u"عدم التكرار (Idempotency)", u"Idempotency-Key & external_order_id",
     u"Idempotency & Deduplication", u"Safe retries via Idempotency-Key & external_order_id"},
    {u"errors", u"دليل رموز الأخطاء", u"401, 403, 404, 413, 422, 429", u"HTTP Error Reference",
     u"Standard JSON error envelopes and status codes"},
};

// The result refers into the endpoint passed in, so it must not outlive that endpoint.
const QString& exampleBody(const PartnerApiEndpoint& create) {
    if (!create.requestBodyJson) throw StateError(u"The create endpoint has no example body"_s);
    return *create.requestBodyJson;
}

}  // namespace

QList<PartnerApiEndpoint> PartnerPortalData::decodeEndpoints(const QString& baseUrl) {
    const Json catalogue = Json::parse(partnerEndpointCatalogue);
    if (!catalogue.is_array()) throw TypeError(u"The endpoint catalogue is not a list"_s);
    QList<PartnerApiEndpoint> endpoints;
    for (const Json& object : catalogue) endpoints.append(endpointFrom(object, baseUrl));
    return endpoints;
}

const QList<PartnerApiEndpoint>& PartnerPortalData::endpoints() {
    // If decoding throws, the static stays uninitialised and the next call tries again.
    static const QList<PartnerApiEndpoint> built = decodeEndpoints(PartnerApiAddress::baseUrl());
    return built;
}

// Gives one row per entry of scopeOrder, even when no endpoint needs that scope; its path list is
// then empty.
QList<PartnerApiScope> PartnerPortalData::scopesOf(const QList<PartnerApiEndpoint>& endpoints) {
    QList<PartnerApiScope> scopes;
    for (const QString& scope : scopeOrder) {
        QStringList list;
        // For "shipments:read" the list joins to "GET /api/v1/partner/shipments; GET
        // /api/v1/partner/shipments/{id}".
        for (const PartnerApiEndpoint& e : endpoints)
            if (e.requiredScope == scope) list.append(e.method + u' ' + e.canonicalPath);
        scopes.append({scope, u"صلاحية الشريك المحددة في Laravel."_s, list.join(u"; "_s)});
    }
    return scopes;
}

const QList<PartnerApiScope>& PartnerPortalData::scopes() {
    static const QList<PartnerApiScope> built = scopesOf(endpoints());
    return built;
}

const QList<PartnerWebhookEvent>& PartnerPortalData::webhookEvents() {
    static const QList<PartnerWebhookEvent> built = [] {
        QList<PartnerWebhookEvent> events;
        // The loop keeps the parsed temporary alive until it ends, so the references to its
        // elements stay valid.
        for (const Json& name : Json::parse(partnerWebhookEventCatalogue)) {
            const QString event = name.get<QString>();
            events.append({event, u"حسب دورة الشحنة"_s, event,
                           u"الاشتراك متاح، والإرسال بيشتغل بعد ما نظبط إعداد التوصيل من عندنا."_s});
        }
        return events;
    }();
    return built;
}

QList<DocSearchItem> PartnerPortalData::searchIndexOf(const QList<PartnerApiEndpoint>& endpoints) {
    QList<DocSearchItem> index;
    // The method is part of the id because GET and POST share "/api/v1/partner/shipments"; the
    // path alone would give two items the same id. The "api" after it is a name of the
    // apiReference anchor.
    for (const PartnerApiEndpoint& e : endpoints)
        index.append({e.canonicalPath + e.method, u"api"_s, e.titleAr, u"API"_s, e.summaryEn, e.summaryEn,
                      e.canonicalPath, e.path, e.method});
    // Topics follow the endpoints and have neither path nor method, hence the two empty values at
    // the end. The shipped data gives six endpoints and four topics, ten items in all.
    for (const Topic& t : searchTopics) {
        const QString id = QString::fromUtf16(t.id);
        index.append({id, id, QString::fromUtf16(t.titleAr), u"API"_s, QString::fromUtf16(t.subtitleAr),
                      QString::fromUtf16(t.titleEn), QString::fromUtf16(t.subtitleEn), std::nullopt, std::nullopt});
    }
    return index;
}

const QList<DocSearchItem>& PartnerPortalData::searchIndex() {
    static const QList<DocSearchItem> built = searchIndexOf(endpoints());
    return built;
}

const QList<PartnerApiErrorItem>& PartnerPortalData::errors() {
    static const QList<PartnerApiErrorItem> rows = errorRows();
    return rows;
}

// Returns a reference into the given list, so the caller must keep that list alive; create()
// passes the static one, which lasts for the rest of the program.
const PartnerApiEndpoint& PartnerPortalData::createOf(const QList<PartnerApiEndpoint>& endpoints) {
    for (const PartnerApiEndpoint& e : endpoints)
        if (e.method == u"POST" && e.canonicalPath == u"/api/v1/partner/shipments") return e;
    throw StateError(u"The catalogue has no POST /shipments endpoint"_s);
}

const PartnerApiEndpoint& PartnerPortalData::create() { return createOf(endpoints()); }

QString PartnerPortalData::idempotencyDuplicateResponse() {
    // The create endpoint documents both "200" and "201"; the "200" text is the one wanted here.
    if (auto example = create().response(u"200"_s)) return *example;
    throw StateError(u"The create endpoint has no 200 example"_s);
}

QString PartnerPortalData::quickStartCurl() { return create().curlExample; }

// The indented JSON body is pasted in as a JavaScript object literal. The path "/shipments" and
// the idempotency key are written out in the template, so a change of either in the catalogue does
// not reach this sample.
QString PartnerPortalData::quickStartJsFor(const PartnerApiEndpoint& create, const QString& baseUrl) {
    return u"const response = await fetch(\"%1/shipments\", {\n"
           u"  method: \"POST\",\n"
           u"  headers: {\n"
           u"    \"Authorization\": \"Bearer YOUR_API_KEY\",\n"
           u"    \"Content-Type\": \"application/json\",\n"
           u"    \"Idempotency-Key\": \"RC-ORDER-1001\"\n"
           u"  },\n"
           u"  body: JSON.stringify(%2)\n"
           u"});\n"
           u"const { data } = await response.json();\n"
           u"console.log(data.shipment_id, data.tracking_number);\n"_s.arg(baseUrl, exampleBody(create));
}

// Pastes the JSON body in as a Python literal, which holds only while the body consists of
// strings, numbers, lists and objects: true, false and null are not Python names. No Content-Type
// is set because requests adds it itself for json=.
QString PartnerPortalData::quickStartPythonFor(const PartnerApiEndpoint& create, const QString& baseUrl) {
    return u"import os\n"
           u"import requests\n"
           u"\n"
           u"response = requests.post(\n"
           u"    \"%1/shipments\",\n"
           u"    headers={\n"
           u"        \"Authorization\": f\"Bearer {os.environ['TARVO_API_KEY']}\",\n"
           u"        \"Idempotency-Key\": \"RC-ORDER-1001\",\n"
           u"    },\n"
           u"    json=%2,\n"
           u")\n"
           u"data = response.json()[\"data\"]\n"
           u"print(data[\"shipment_id\"], data[\"tracking_number\"])\n"_s.arg(baseUrl, exampleBody(create));
}

QString PartnerPortalData::quickStartJs() { return quickStartJsFor(create(), PartnerApiAddress::baseUrl()); }

QString PartnerPortalData::quickStartPython() { return quickStartPythonFor(create(), PartnerApiAddress::baseUrl()); }

}  // namespace tarvo
