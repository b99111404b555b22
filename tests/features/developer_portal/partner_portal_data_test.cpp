/*
 * Checks the partner portal's catalogue of endpoints, scopes, webhook events, errors and search
 * entries. The broad check turns all of these into one JSON text and compares it with a golden
 * file. The narrower ones pin counts, order, language fallbacks and the exact curl commands. Most
 * work on a single list decoded for goldenBaseUrl(), from which scopes, search entries and quick
 * starts are derived, while the calls without arguments go through the address in force. Neither
 * way sends a request.
 */
#include "docs_test_files.h"
#include "features/developer_portal/data/partner_portal_data.h"

#include "core/utils/json.h"
#include "core/utils/json_record_fields.h"

#include <gtest/gtest.h>

namespace tarvo {

namespace {

// Decoded at the first call and shared by the tests of the process. References into the list stay
// valid until the program ends, which endpoint() and the tests rely on when they keep one.
const QList<PartnerApiEndpoint>& endpoints() {
    static const QList<PartnerApiEndpoint> decoded = PartnerPortalData::decodeEndpoints(goldenBaseUrl());
    return decoded;
}

// Matches the short path with its placeholder, such as /shipments/{id}, not the full path under
// /api/v1/partner. An unknown pair throws, so a misspelt path fails the test instead of yielding
// an empty record.
const PartnerApiEndpoint& endpoint(const QString& method, const QString& path) {
    for (const PartnerApiEndpoint& e : endpoints())
        if (e.method == method && e.path == path) return e;
    throw std::logic_error("no such endpoint");
}

// Every record of the catalogue, in order, as one readable text.
QByteArray catalogueDump() {
    // Sections appear as their first record is added, so a list that came back empty would be
    // missing from the text altogether and show up as a difference from the golden file.
    Json dump;
    for (const PartnerApiEndpoint& e : endpoints()) {
        // Starts as an array so that an endpoint without parameters is written as an empty list
        // and not as null.
        Json params = Json::array();
        for (const PartnerEndpointParam& p : e.parameters)
            params.push_back({{"name", p.name}, {"in", p.in}, {"required", p.required},
                              {"description", p.description}, {"descriptionArabic", p.localizedDescription(false)},
                              {"example", p.example}});
        // Written as a list of pairs, not as an object keyed by status, so the order is kept and a
        // repeated status would show twice.
        Json responses = Json::array();
        for (const auto& [status, example] : e.responsesJson) responses.push_back({{"status", status}, {"example", example}});
        dump["endpoints"].push_back(
            {{"method", e.method}, {"path", e.path}, {"canonicalPath", e.canonicalPath}, {"titleAr", e.titleAr},
             {"summaryEn", e.summaryEn}, {"descriptionAr", e.descriptionAr},
             {"descriptionArabic", e.localizedDescription(false)}, {"noteEnglish", jsonOrNull(e.localizedImplementationNote(true))},
             {"noteArabic", jsonOrNull(e.localizedImplementationNote(false))}, {"requiredScope", e.requiredScope},
             {"parameters", params}, {"requestBodyJson", jsonOrNull(e.requestBodyJson)}, {"responses", responses},
             {"curlExample", e.curlExample}});
    }
    // Scopes, and the search entries further down, are derived from the same decoded endpoints, so
    // one changed endpoint can alter several sections of the golden text.
    for (const PartnerApiScope& s : PartnerPortalData::scopesOf(endpoints()))
        dump["scopes"].push_back({{"scope", s.scope}, {"summaryAr", s.summaryAr}, {"endpointList", s.endpointList},
                                  {"english", s.localizedDescription(true)}, {"arabic", s.localizedDescription(false)}});
    for (const PartnerWebhookEvent& w : PartnerPortalData::webhookEvents())
        dump["webhookEvents"].push_back({{"event", w.event}, {"stateAr", w.stateAr}, {"heading", w.heading},
                                         {"notesAr", w.notesAr}, {"status", w.localizedDbStatus(true)}});
    for (const PartnerApiErrorItem& r : PartnerPortalData::errors())
        dump["errors"].push_back({{"status", r.status}, {"statusText", r.statusText},
                                  {"conditionEn", r.conditionEn}, {"conditionAr", r.conditionAr},
                                  {"meaningEn", r.meaningEn}, {"meaningAr", r.meaningAr},
                                  {"developerActionEn", r.developerActionEn}, {"developerActionAr", r.developerActionAr}});
    for (const DocSearchItem& i : PartnerPortalData::searchIndexOf(endpoints()))
        dump["searchIndex"].push_back({{"id", i.id}, {"section", i.section}, {"titleAr", i.titleAr}, {"badge", i.badge},
                                       {"subtitleAr", i.subtitleAr}, {"titleEn", i.titleEn},
                                       {"subtitleEn", i.subtitleEn}, {"path", jsonOrNull(i.path)},
                                       {"method", jsonOrNull(i.method)}});
    // Both quick starts are built from the create endpoint's record, so a change to its example
    // shows in them as well as in its own entry.
    const PartnerApiEndpoint& create = PartnerPortalData::createOf(endpoints());
    dump["quickStartJs"] = PartnerPortalData::quickStartJsFor(create, goldenBaseUrl());
    dump["quickStartPython"] = PartnerPortalData::quickStartPythonFor(create, goldenBaseUrl());
    // Indenting by two puts each value on its own line, which keeps a difference small and
    // readable.
    return QByteArray::fromStdString(dump.dump(2)) + '\n';
}

}  // namespace

TEST(PartnerPortalData, TheCatalogueReadsAsItsGoldenText) {
    const QByteArray actual = catalogueDump();
    EXPECT_EQ(QString::fromUtf8(actual), QString::fromUtf8(goldenText(u"catalogue.json"_s, actual)));
}

TEST(PartnerPortalData, TheListsHoldTheirCountsInOrder) {
    // These calls take no base address, unlike the rest of the tests, so this covers the form that
    // reads the setting. Only values that don't depend on the host are compared.
    EXPECT_EQ(PartnerPortalData::endpoints().size(), 6);
    EXPECT_EQ(PartnerPortalData::scopes().size(), 4);
    EXPECT_EQ(PartnerPortalData::webhookEvents().size(), 9);
    EXPECT_EQ(PartnerPortalData::errors().size(), 6);
    // Must stop the test when it fails, because first(), at(4) and last() need those entries to
    // exist.
    ASSERT_EQ(PartnerPortalData::searchIndex().size(), 10);
    // An id is the path followed directly by the method. That keeps GET and POST of the same path
    // apart.
    EXPECT_EQ(PartnerPortalData::searchIndex().first().id, u"/api/v1/partner/shipmentsGET"_s);
    EXPECT_EQ(PartnerPortalData::searchIndex().at(4).id, u"/api/v1/partner/quotePOST"_s);
    EXPECT_EQ(PartnerPortalData::searchIndex().last().section, u"errors"_s);
    // The page's records carry the base address in force, the setting's.
    EXPECT_TRUE(PartnerPortalData::quickStartCurl().contains(u"/api/v1/partner/shipments\""_s));
}

TEST(PartnerPortalData, ScopesListTheirEndpointsAndTheRetryHasNone) {
    const QList<PartnerApiScope> scopes = PartnerPortalData::scopesOf(endpoints());
    EXPECT_EQ(scopes.at(1).scope, u"shipments:read"_s);
    // Endpoints are joined with a semicolon and a space, in catalogue order.
    EXPECT_EQ(scopes.at(1).endpointList, u"GET /api/v1/partner/shipments; GET /api/v1/partner/shipments/{id}"_s);
    for (const PartnerApiScope& scope : scopes) EXPECT_FALSE(scope.endpointList.contains(u"retry"_s));
    // The retry's requiredScope is a phrase, not a scope name like shipments:read, so the retry
    // appears under none of the scopes.
    EXPECT_EQ(endpoint(u"POST"_s, u"/webhooks/{id}/retry"_s).requiredScope, u"authenticated partner key"_s);
    // Built by hand to reach the fallback: English gives one general sentence, while Arabic
    // returns the record's own summaryAr unchanged.
    const PartnerApiScope other{u"labels:print"_s, u"صلاحية الشريك المحددة في Laravel."_s, {}};
    EXPECT_EQ(other.localizedDescription(true), u"Partner scope enforced by the API gateway."_s);
    EXPECT_EQ(other.localizedDescription(false), other.summaryAr);
}

TEST(PartnerPortalData, TextsFollowTheLanguageWhereTheyDiffer) {
    const PartnerApiEndpoint& cancel = endpoint(u"POST"_s, u"/shipments/{id}/cancel"_s);
    // Despite its name, descriptionAr holds the text shown in English here. The Arabic text comes
    // from localizedDescription(false), so reading the field directly would show the wrong
    // language.
    EXPECT_EQ(cancel.localizedDescription(true), cancel.descriptionAr);
    EXPECT_TRUE(cancel.localizedDescription(false).startsWith(u"يسمح بالإلغاء"_s));
    // This and the next check ask only whether a note exists, not what it says.
    EXPECT_FALSE(cancel.localizedImplementationNote(true));
    EXPECT_TRUE(endpoint(u"POST"_s, u"/quote"_s).localizedImplementationNote(false));
    const PartnerWebhookEvent failed = PartnerPortalData::webhookEvents().at(6);
    // Guards the fixed position above: if the events are reordered, this fails and explains the
    // status check after it.
    EXPECT_EQ(failed.event, u"shipment.failed"_s);
    // The status stays a code even when Arabic is asked for.
    EXPECT_EQ(failed.localizedDbStatus(false), u"failed_attempt"_s);
    // An event made up for the test, with no status of its own. English falls back to a general
    // phrase and Arabic to the record's stateAr.
    const PartnerWebhookEvent unknown{u"shipment.lost"_s, u"حسب دورة الشحنة"_s, u"shipment.lost"_s, {}};
    EXPECT_EQ(unknown.localizedDbStatus(true), u"Shipment lifecycle state"_s);
    EXPECT_EQ(unknown.localizedDbStatus(false), u"حسب دورة الشحنة"_s);
    // A copy, so clearing its English meaning leaves the catalogue as it was.
    PartnerApiErrorItem row = PartnerPortalData::errors().first();
    row.meaningEn.clear();
    EXPECT_EQ(row.localizedMeaning(true), row.meaningAr);
    // The fallback works field by field: with the meaning emptied, the condition of the same row
    // still reads in English.
    EXPECT_EQ(row.localizedCondition(true), u"Invalid API key"_s);
}

TEST(PartnerPortalData, ParametersExamplesAndResponsesKeepTheCatalogueOrder) {
    const PartnerApiEndpoint& create = PartnerPortalData::createOf(endpoints());
    ASSERT_EQ(create.parameters.size(), 1);
    EXPECT_EQ(create.parameters.first().example, u"RC-ORDER-1001"_s);
    EXPECT_FALSE(create.parameters.first().required);
    ASSERT_EQ(create.responsesJson.size(), 2);
    EXPECT_EQ(create.responsesJson.at(0).first, u"200"_s);
    EXPECT_EQ(create.responsesJson.at(1).first, u"201"_s);
    // An endpoint that takes an id must document the same example, so that its parameter table and
    // its curl command agree.
    for (const PartnerApiEndpoint& e : endpoints())
        for (const PartnerEndpointParam& p : e.parameters)
            if (p.name == u"id") EXPECT_EQ(p.example, PartnerPortalData::exampleId());
    // Compared in full because readers paste it into a shell. The body stands in single quotes, so
    // an apostrophe added to the example would end the quoting early. The Idempotency-Key value is
    // the parameter's example checked above.
    EXPECT_EQ(create.curlExample,
              u"curl -X POST \"https://api.tarvo.example/api/v1/partner/shipments\" -H \"Authorization: Bearer "
              u"YOUR_API_KEY\" -H \"Content-Type: application/json\" -H \"Idempotency-Key: RC-ORDER-1001\" --data "
              u"'{\"external_order_id\":\"RC-ORDER-1001\",\"source\":\"api\",\"customer\":{\"name\":\"Local Contract "
              u"Customer\",\"phone\":\"01001234567\",\"address\":\"Local QA fixture\"},\"city\":\"Cairo\",\"cod_amount\":"
              u"250,\"goods_value\":250,\"weight\":1,\"products\":[{\"name\":\"Test item\",\"quantity\":1,\"price\":250}]}'"_s);
    // The {id} placeholder is replaced by the example id. Without a request body there is no
    // --data part, yet the Content-Type header stays.
    EXPECT_EQ(endpoint(u"GET"_s, u"/shipments/{id}"_s).curlExample,
              u"curl -X GET \"https://api.tarvo.example/api/v1/partner/shipments/aaaaaaaa-1111-4111-8111-aaaaaaaaaaaa\" "
              u"-H \"Authorization: Bearer YOUR_API_KEY\" -H \"Content-Type: application/json\""_s);
}

}  // namespace tarvo
