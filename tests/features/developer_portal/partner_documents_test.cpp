/*
 * Generates the partner API's OpenAPI document, its Postman collection and the webhook
 * verification samples, then checks them both as text and by use. The documents are built for
 * goldenBaseUrl(), so their bytes don't depend on the address set on the machine. Text checks
 * compare with golden files or walk the parsed JSON. Checks by use save the text in a temporary
 * directory, hand its path to a node or python3 script through runTool, and judge the exit code
 * together with the printed output, so both programs must be runnable where these tests run.
 */
#include "docs_test_files.h"
#include "features/developer_portal/data/partner_portal_data.h"
#include "features/developer_portal/services/partner_documents.h"
#include "features/developer_portal/services/webhook_verification_samples.h"

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QMessageAuthenticationCode>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvo {

namespace {

// Throws when the file can't be opened or is written short, so a tool never runs on a cut file.
// WriteOnly truncates, which lets a caller write the same name twice. The QFile closes on return,
// so the bytes are flushed before another process opens the path.
QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) throw std::runtime_error("cannot write");
    return path;
}

// The text is parsed as JSON although its golden file is named openapi.yaml: the document is
// written in JSON syntax, which a YAML reader takes too.
Json openApi() { return Json::parse(PartnerDocuments::openApiDocumentFor(goldenBaseUrl()).toStdString()); }

QString nodeTool(const QString& name) { return docsTestFile(u"tools/"_s + name); }

}  // namespace

TEST(PartnerDocuments, BothDocumentsReadAsTheirGoldenTexts) {
    const struct {
        QString golden;
        QString text;
    } cases[] = {
        {u"openapi.yaml"_s, PartnerDocuments::openApiDocumentFor(goldenBaseUrl())},
        {u"tarvo_partner_api.postman_collection.json"_s, PartnerDocuments::postmanCollectionFor(goldenBaseUrl())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden.toStdString());
        // The golden text ends with a newline that the generated document lacks, so one is added
        // before comparing.
        const QByteArray actual = c.text.toUtf8() + '\n';
        EXPECT_EQ(QString::fromUtf8(actual), QString::fromUtf8(goldenText(c.golden, actual)));
    }
}

TEST(PartnerDocuments, TheOpenApiDocumentKeepsItsMembersAndEvents) {
    const Json doc = openApi();
    std::vector<std::string> top;
    for (const auto& [key, value] : doc.items()) top.push_back(key);
    // Compares order as well as names. The expected list isn't alphabetical, so this holds only
    // while Json keeps members in the order they were written.
    EXPECT_EQ(top, (std::vector<std::string>{"openapi", "info", "servers", "security", "paths", "components",
                                             "x-webhook-events", "x-webhook-example"}));
    EXPECT_EQ(doc["components"]["schemas"].size(), 13u);
    EXPECT_EQ(doc["x-webhook-events"].size(), 9u);
    EXPECT_EQ(doc["servers"][0]["url"], goldenBaseUrl().toStdString());
    EXPECT_EQ(doc["paths"]["/quote"]["post"]["x-title-ar"], "حساب تكلفة الشحن");
    // The retry documents no 403, unlike every other operation.
    EXPECT_FALSE(doc["paths"]["/webhooks/{id}/retry"]["post"]["responses"].contains("403"));
    // The counterpart of the check above: it shows that "403" is how the key is spelled, so its
    // absence on the retry means something.
    EXPECT_TRUE(doc["paths"]["/shipments/{id}/cancel"]["post"]["responses"].contains("403"));
    std::vector<std::string> members;
    for (const auto& [key, value] : doc["paths"]["/shipments"]["post"].items()) members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"operationId", "summary", "x-title-ar", "x-required-scope",
                                                 "x-contract-test", "responses", "parameters", "requestBody"}));
}

TEST(PartnerDocuments, TheOpenApiDocumentPassesARealValidatorAndReadsAsYaml) {
    QTemporaryDir dir;
    const QString path = write(dir, u"openapi.yaml"_s, PartnerDocuments::openApiDocumentFor(goldenBaseUrl()).toUtf8());
    // The exit code alone would also pass for a valid but different document, so the printed
    // title, version and path count are checked too. The catalogue's six endpoints make five paths
    // because GET and POST of /shipments share one.
    const ToolRun validated = runTool(u"node"_s, {nodeTool(u"validate_openapi.js"_s), nodeToolsDir(), path});
    EXPECT_EQ(validated.exitCode, 0) << validated.output.toStdString();
    EXPECT_TRUE(validated.output.contains(u"valid: TARVO Laravel Partner API 1.1.0-rc.1, 5 paths"_s))
        << validated.output.toStdString();
    // A second, independent reader. The encoding is given outright because Python's default
    // depends on the locale, and the Arabic title printed at the end would show any damage. The 13
    // is the schema count the JSON check expects.
    const ToolRun yaml = runTool(
        u"python3"_s, {u"-c"_s, u"import sys, yaml; d = yaml.safe_load(open(sys.argv[1], encoding='utf-8')); "
                                u"print(d['openapi'], len(d['components']['schemas']), d['paths']['/shipments']['post']['x-title-ar'])"_s,
                       path});
    EXPECT_EQ(yaml.exitCode, 0) << yaml.output.toStdString();
    EXPECT_EQ(yaml.output.trimmed(), u"3.0.3 13 إنشاء شحنة"_s);
}

TEST(PartnerDocuments, ThePostmanCollectionPassesItsOwnTestsAgainstAFakeOfTheApi) {
    QTemporaryDir dir;
    const QString collection =
        write(dir, u"collection.json"_s, PartnerDocuments::postmanCollectionFor(goldenBaseUrl()).toUtf8());
    Json samples = Json::array();
    // The samples come from the same catalogue and base address as the collection, so the runner
    // gets the documented response for each request, looked up by method, path and status.
    for (const PartnerApiEndpoint& e : PartnerPortalData::decodeEndpoints(goldenBaseUrl())) {
        Json responses = Json::object();
        for (const auto& [status, example] : e.responsesJson) responses[status.toStdString()] = example;
        samples.push_back({{"method", e.method}, {"path", e.path}, {"canonicalPath", e.canonicalPath},
                           {"responses", responses}});
    }
    const QString samplesPath = write(dir, u"samples.json"_s, QByteArray::fromStdString(samples.dump()));
    const ToolRun run = runTool(u"node"_s, {nodeTool(u"run_collection.js"_s), nodeToolsDir(), collection, samplesPath});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    // Twelve assertions ran and none failed; reading and cancelling used the id the create answered.
    EXPECT_TRUE(run.output.contains(u"assertions: 12, failed: 0"_s)) << run.output.toStdString();
    // This id differs from the catalogue's example, which begins with aaaaaaaa, so a collection
    // that kept a fixed example id instead of the answered one would fail here.
    EXPECT_TRUE(run.output.contains(u"GET /api/v1/partner/shipments/bbbbbbbb-2222-4222-8222-bbbbbbbbbbbb Bearer qa-key"_s))
        << run.output.toStdString();
    // The last part is the Idempotency-Key value that the catalogue gives as its example for
    // creating a shipment.
    EXPECT_TRUE(run.output.contains(u"POST /api/v1/partner/shipments Bearer qa-key RC-ORDER-1001"_s))
        << run.output.toStdString();
}

TEST(WebhookVerificationSamples, BothSamplesAcceptOnlyAGoodSignatureInTheWindow) {
    const QByteArray secret = "whsec_test_secret";
    const QByteArray body = R"({"event_type":"shipment.delivered","note":"تم"})";
    // Taken from the real clock because the vectors carry no current time: each sample runs in its
    // own process and compares the timestamp with the clock there.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Signs the timestamp, a dot and the raw body with HMAC-SHA256, in lower-case hex after
    // "sha256=". The timestamp goes in exactly as given, so an oddly written one still gets a
    // matching signature.
    auto sign = [&](const QByteArray& key, const QByteArray& timestamp) {
        return "sha256=" +
               QMessageAuthenticationCode::hash(timestamp + '.' + body, key, QCryptographicHash::Sha256).toHex();
    };
    const QByteArray ts = QByteArray::number(now);
    // With now at 1000 this is 699. Time spent running the test only makes it older, so a slow
    // machine can't turn the expected rejection into an acceptance.
    const QByteArray old = QByteArray::number(now - 301);
    // Each rejected vector breaks one rule and keeps the others. The zero-led, plus-signed and old
    // timestamps have correct signatures, so only the timestamp check can refuse them. The call
    // mid(7) cuts the seven characters of "sha256=", which lets the upper-case vector change the
    // hex digits and leave the prefix alone.
    const struct {
        const char* name;
        QByteArray timestamp;
        QByteArray signature;
        bool accepted;
    } vectors[] = {
        {"valid", ts, sign(secret, ts), true},
        {"without_prefix", ts, sign(secret, ts).mid(7), true},
        {"leading_zero", "0" + ts, sign(secret, "0" + ts), false},
        {"signed_timestamp", "+" + ts, sign(secret, "+" + ts), false},
        {"outside_window", old, sign(secret, old), false},
        {"upper_case_hex", ts, "sha256=" + sign(secret, ts).mid(7).toUpper(), false},
        {"wrong_secret", ts, sign("whsec_other", ts), false},
    };
    Json list = Json::array();
    QStringList expected;
    for (const auto& v : vectors) {
        list.push_back({{"name", v.name}, {"secret", secret.toStdString()}, {"body", body.toStdString()},
                        {"timestamp", v.timestamp.toStdString()}, {"signature", v.signature.toStdString()}});
        // Built in the same loop as the input, so line n of a tool's output answers vector n, for
        // instance "valid=true" first.
        expected.append(QString::fromLatin1(v.name) + (v.accepted ? u"=true"_s : u"=false"_s));
    }
    QTemporaryDir dir;
    const QString vectorsPath = write(dir, u"vectors.json"_s, QByteArray::fromStdString(list.dump()));
    // The flag should change only the comments inside a sample, so both languages must give the
    // same verdicts. The second pass overwrites the files of the first.
    for (bool english : {true, false}) {
        SCOPED_TRACE(english ? "English comments" : "Arabic comments");
        const QString js = write(dir, u"verify.js"_s, WebhookVerificationSamples::nodeJs(english).toUtf8());
        const ToolRun node = runTool(u"node"_s, {nodeTool(u"verify_samples.js"_s), js, vectorsPath});
        EXPECT_EQ(node.exitCode, 0) << node.output.toStdString();
        // Trimming removes the final line break, which would otherwise add an empty last entry to
        // the split list.
        EXPECT_EQ(node.output.trimmed().split(u'\n'), expected);
        const QString py = write(dir, u"verify.py"_s, WebhookVerificationSamples::python(english).toUtf8());
        const ToolRun python = runTool(u"python3"_s, {nodeTool(u"verify_samples.py"_s), py, vectorsPath});
        EXPECT_EQ(python.exitCode, 0) << python.output.toStdString();
        EXPECT_EQ(python.output.trimmed().split(u'\n'), expected);
    }
}

TEST(WebhookVerificationSamples, TheSamplePayloadIsTheDocumentedEnvelope) {
    const Json payload = Json::parse(WebhookVerificationSamples::samplePayload().toStdString());
    EXPECT_EQ(payload, openApi()["x-webhook-example"]);
    // Parsing ignores trailing white space, so the closing line break needs a check of its own.
    EXPECT_TRUE(WebhookVerificationSamples::samplePayload().endsWith(u"}\n"_s));
}

}  // namespace tarvo
