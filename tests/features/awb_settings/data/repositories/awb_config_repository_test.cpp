/*
 * Checks the AWB configuration repository by the requests it sends and the records it makes of the
 * answers. Reading the configuration in force takes two steps: the list comes first, then the
 * brand, which is laid over the first record or makes a default when nothing is listed. Reading
 * templates uses the list alone. Saving chooses between creating and updating by the id, and those
 * tests compare the request with its body. Where one test needs a clean request log or other
 * answers, it switches to a new backend through useBackend before the next call.
 */
#include "core/models/awb_config.h"
#include "core/utils/state_error.h"
#include "core/utils/type_error.h"
#include "features/awb_settings/data/repositories/awb_config_repository.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/http/single_request_check.h"
#include "support/json_assertions.h"

using namespace tarvo;

namespace {

const QByteArray brandAnswer =
    R"({"data":{"id":"co1","name":"Nile Express","code":"NILE","support_phone":"0225","logo_url":"https://cdn/brand.png"}})";

class AwbConfigRepositoryTest : public ShipmentBackendTest {
protected:
    AwbConfigRepository repository;

    void answer(const QByteArray& configs, std::optional<QByteArray> brand) {
        backend.on("GET", u"/api/v1/awb-configs"_s).reply(200, configs);
        if (brand)
            backend.on("GET", u"/api/v1/branding"_s).reply(200, *brand);
        else
            backend.on("GET", u"/api/v1/branding"_s).reply(404, R"({"message":"none"})");
    }
};

TEST_F(AwbConfigRepositoryTest, WithNothingListedTheBrandMakesTheCompanyDefault) {
    answer(R"({"data":[]})", brandAnswer);
    const std::optional<AwbConfig> config = waitForTask(repository.getConfig());
    ASSERT_TRUE(config);
    // Saving recognises this id as one the backend does not hold, so a default made here is later
    // created, not updated.
    EXPECT_EQ(config->id, u"company-default"_s);
    EXPECT_EQ(config->name, u"القالب الافتراضي للشركة"_s);
    EXPECT_TRUE(config->isActive);
    // The paper size and the prefix come from the repository's own defaults, since the brand
    // answer has neither.
    EXPECT_EQ(config->paperSize, u"A4"_s);
    EXPECT_EQ(config->awbPrefix, u"TRV"_s);
    EXPECT_EQ(config->companyId, u"co1"_s);
    EXPECT_EQ(config->companyName, u"Nile Express"_s);
    EXPECT_EQ(config->companyCode, u"NILE"_s);
    EXPECT_EQ(config->companyPhone, u"0225"_s);
    EXPECT_EQ(config->companyLogoUrl, u"https://cdn/brand.png"_s);
    // The brand is asked for only after the list answered.
    ASSERT_EQ(backend.requests().size(), 2);
    EXPECT_EQ(backend.requests()[0].path, u"/api/v1/awb-configs"_s);
    EXPECT_EQ(backend.requests()[1].path, u"/api/v1/branding"_s);
}

TEST_F(AwbConfigRepositoryTest, WithNothingListedAndNoBrandThereIsNoConfiguration) {
    // The second answer keeps its record under "items" instead of "data", so it counts as an empty
    // list and c1 is not picked up.
    for (const QByteArray& configs : {QByteArray(R"({"data":[]})"), QByteArray(R"({"items":[{"id":"c1"}]})")}) {
        FakeBackend other;
        std::shared_ptr<LaravelTarvoBackend> otherClient;
        useBackend(other, otherClient);
        other.on("GET", u"/api/v1/awb-configs"_s).reply(200, configs);
        // A failing brand request ends in no configuration, not in an exception.
        other.on("GET", u"/api/v1/branding"_s).reply(500, R"({"message":"down"})");
        EXPECT_FALSE(waitForTask(repository.getConfig()).has_value()) << configs.constData();
    }
}

TEST_F(AwbConfigRepositoryTest, TheFirstListedRecordIsInForceWithTheBrandOverIt) {
    struct Case {
        const char* name;
        QByteArray configs;
        QString id;
        std::optional<QString> logo;
    };
    // Position decides, not the flag: c1 is taken although it is inactive and c2 is active. The
    // brand replaces a stored name or code, such as "Old" or "OLD", but its logo only fills a gap,
    // so c3 keeps its own. A paged answer has its list one level deeper, under data.data.
    const Case cases[] = {
        {"first wins over a later active one",
         R"({"data":[{"id":"c1","is_active":false,"company_name":"Old"},{"id":"c2","is_active":true}]})", u"c1"_s,
         u"https://cdn/brand.png"_s},
        {"own logo kept", R"({"data":[{"id":"c3","company_logo_url":"https://own/l.png"}]})", u"c3"_s,
         u"https://own/l.png"_s},
        {"paged answer", R"({"data":{"data":[{"id":"c4","company_code":"OLD"}]}})", u"c4"_s,
         u"https://cdn/brand.png"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend other;
        std::shared_ptr<LaravelTarvoBackend> otherClient;
        useBackend(other, otherClient);
        other.on("GET", u"/api/v1/awb-configs"_s).reply(200, c.configs);
        other.on("GET", u"/api/v1/branding"_s).reply(200, brandAnswer);
        const std::optional<AwbConfig> config = waitForTask(repository.getConfig());
        ASSERT_TRUE(config);
        EXPECT_EQ(config->id, c.id);
        EXPECT_EQ(config->companyLogoUrl, c.logo);
        EXPECT_EQ(config->companyName, u"Nile Express"_s);
        EXPECT_EQ(config->companyCode, u"NILE"_s);
        EXPECT_EQ(config->companyPhone, u"0225"_s);
        EXPECT_EQ(config->companyId, u"co1"_s);
    }
}

TEST_F(AwbConfigRepositoryTest, ARecordThatCannotBeReadFailsTheRead) {
    // One entry that is not an object fails the whole read, although a good record follows it.
    answer(R"({"data":["c1",{"id":"c2"}]})", brandAnswer);
    EXPECT_THROW(waitForTask(repository.getConfig()), TypeError);
    FakeBackend other;
    std::shared_ptr<LaravelTarvoBackend> otherClient;
    useBackend(other, otherClient);
    // An object with a value of the wrong kind fails the template list as well. Only entries that
    // are not objects at all are skipped there, as the next test shows.
    other.on("GET", u"/api/v1/awb-configs"_s).reply(200, R"({"data":[{"id":"c1","default_copies":"2"}]})");
    EXPECT_THROW(waitForTask(repository.getTemplates()), TypeError);
}

TEST_F(AwbConfigRepositoryTest, TemplatesSkipEntriesThatAreNotObjectsAndTakeNoBrand) {
    answer(R"({"data":[{"id":"c1","company_name":"Own"},"junk",{"id":"c2"}]})", brandAnswer);
    const QList<AwbConfig> templates = waitForTask(repository.getTemplates());
    ASSERT_EQ(templates.size(), 2);
    EXPECT_EQ(templates[0].id, u"c1"_s);
    EXPECT_EQ(templates[0].companyName, u"Own"_s);
    EXPECT_EQ(templates[1].id, u"c2"_s);
    // A brand is on offer, but the missing name stays missing; the last check confirms that the
    // brand was not even asked for.
    EXPECT_FALSE(templates[1].companyName);
    EXPECT_TRUE(backend.requestsTo("GET", u"/api/v1/branding"_s).isEmpty());
}

// The payload expected for the record that stored() builds. The id and the merchant and company
// ids and names set there do not appear in it, so a change to either of the two has to be matched
// in the other.
const char* const storedPayload = R"({"name":"Mine","is_system_default":false,"is_active":true,
    "show_sender_details":true,"show_return_address":true,"company_logo_url":null,"paper_size":"A5",
    "footer_text":null,"template_name":"default","awb_prefix":"NIL","awb_random_length":6,"show_qr":true,
    "show_barcode":true,"default_copies":1,"label_notes":null,"layout_style":"classic","show_shipping_cost":true,
    "show_cod_amount":true,"show_merchant_code":true,"show_attempts_box":true,"show_receiver_signature":true,
    "show_receiver_phone":true,"show_receiver_address":true,"show_receiver_city":true,"show_weight":true,
    "show_service_type":true,"show_partial_delivery":true,"visual_layout":{}})";

AwbConfig stored(const QString& id) {
    AwbConfig config;
    config.id = id;
    config.name = u"Mine"_s;
    config.isActive = true;
    config.paperSize = u"A5"_s;
    config.awbPrefix = u"NIL"_s;
    config.awbRandomLength = 6;
    config.merchantId = u"m1"_s;
    config.companyId = u"co1"_s;
    config.companyName = u"Nile"_s;
    return config;
}

// The name goes into the outer object only; the payload keeps "Mine" whatever is passed. Both
// places are filled by one arg() call, so the inserted text is not searched for place markers
// again.
QByteArray bodyNamed(const char* name) {
    return u"{\"name\":\"%1\",\"template_name\":\"default\",\"awb_prefix\":\"NIL\",\"awb_random_length\":6,"
           "\"payload\":%2}"_s.arg(QString::fromUtf8(name), QString::fromUtf8(storedPayload))
               .toUtf8();
}

TEST_F(AwbConfigRepositoryTest, SavingCreatesWhatTheBackendLacksAndUpdatesTheRest) {
    struct Case {
        QString id;
        QByteArray method;
        QByteArray path;
    };
    // The first two ids stand for configurations the backend does not have, so they are created
    // and the id stays out of the path. Any other id is updated in place and is percent-encoded in
    // the path: "c 7" becomes c%207.
    const Case cases[] = {{u"dynamic"_s, "POST", "/api/v1/awb-configs"},
                          {u"company-default"_s, "POST", "/api/v1/awb-configs"},
                          {u"c 7"_s, "PATCH", "/api/v1/awb-configs/c%207"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        FakeBackend other;
        std::shared_ptr<LaravelTarvoBackend> otherClient;
        useBackend(other, otherClient);
        // Answers whatever method and path arrive, so that a wrong request is recorded and shows
        // up in the comparison below.
        other.onPrefix("*", u"/"_s).reply(200, R"({"data":{}})");
        waitForTask(repository.saveConfig(stored(c.id)));
        expectSingleRequest(other, {c.method, c.path, "", bodyNamed("Mine")});
    }
}

TEST_F(AwbConfigRepositoryTest, ASystemTemplateIsNeverSavedOver) {
    AwbConfig system = stored(u"dynamic"_s);
    // With this id alone the record would be created, as in the test above. The flag has to stop
    // it before a request goes out.
    system.isSystemDefault = true;
    // Caught by hand because the message is compared too, which EXPECT_THROW does not do.
    try {
        waitForTask(repository.saveConfig(system));
        ADD_FAILURE() << "saved a system template";
    } catch (const StateError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), AwbConfigRepository::systemTemplateMessage());
    }
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(AwbConfigRepositoryTest, ANewTemplateGoesUnderTheTrimmedNameAndActivationSendsOnlyTheFlag) {
    backend.onPrefix("*", u"/"_s).reply(200, R"({"data":{}})");
    // The record has an id the backend could update, yet it is posted as a new one. "  Winter  "
    // is trimmed for the outer name, while the name inside the payload remains "Mine".
    waitForTask(repository.saveAsNewTemplate(stored(u"c7"_s), u"  Winter  "_s));
    expectSingleRequest(backend, {"POST", "/api/v1/awb-configs", "", bodyNamed("Winter")});

    // The first backend has already recorded the POST, so the check for a single request needs a
    // new one.
    FakeBackend other;
    std::shared_ptr<LaravelTarvoBackend> otherClient;
    useBackend(other, otherClient);
    other.onPrefix("*", u"/"_s).reply(200, R"({"data":{}})");
    waitForTask(repository.setTemplateAsActive(u"c7"_s));
    expectSingleRequest(other, {"PATCH", "/api/v1/awb-configs/c7", "", R"({"is_active":true})"});
}

}  // namespace

TEST_F(AwbConfigRepositoryTest, MerchantNumberingIsListedInOrderAndSavedUpperCasedWithinFourToTwenty) {
    // The 7 is skipped because it is not an object. m2 stays before m1: the rows keep the
    // backend's order and are not sorted.
    backend.on("GET", u"/api/v1/awb-configs/numbering"_s)
        .reply(200, R"({"data":[{"id":"m2","store_name":"B"},7,{"id":"m1","awb_prefix":"FAST"}]})");
    backend.on("POST", u"/api/v1/awb-configs/numbering"_s).reply(200, R"({"data":{"ignored":true}})");
    const QList<Json> rows = waitForTask(repository.getMerchantNumberingSettings());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].at("id"), "m2");
    EXPECT_EQ(rows[1].at("id"), "m1");

    // Pairs of the length given and the length sent. Values outside 4 to 20 are moved to the
    // nearer limit instead of being refused: 3 becomes 4 and 21 becomes 20.
    const std::tuple<int, int> lengths[] = {{3, 4}, {12, 12}, {21, 20}};
    // Each save finishes before the next begins, so the recorded requests line up with the pairs
    // by index.
    for (const auto& [given, sent] : lengths) waitForTask(repository.saveMerchantNumberingSetting(u"m1"_s, u"fast"_s, given));
    const auto saves = backend.requestsTo("POST", u"/api/v1/awb-configs/numbering"_s);
    ASSERT_EQ(saves.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(saves[i].body, JsonIs(R"({"merchant_id":"m1","awb_prefix":"FAST","awb_random_length":)" +
                                          std::to_string(std::get<1>(lengths[i])) + "}"));
}
