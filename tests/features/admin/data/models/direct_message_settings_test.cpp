/*
 * Checks how direct message settings are read from stored JSON, when a save is refused, and which
 * JSON bodies a save and a test message send. The same settings object passes through these steps:
 * stored values fill it, a refusal check looks at what was typed, and the body builders trim the
 * fields and put defaults in place of blank names. A separate reader turns the answer to a test
 * message into a success flag and a text to show. Texts written for the user are compared in
 * Arabic, so the tests that do so set that language first.
 */
#include "features/admin/data/models/direct_message_settings.h"

#include "support/json_assertions.h"
#include "support/scoped_language.h"

#include <gmock/gmock.h>

using namespace tarvo;

// The provider must match exactly: META_CLOUD_API in capitals falls back to baileys. The token
// flag must be a JSON true, so the text "true" reads as false. A template name of two spaces
// counts as missing, and a list in place of an object gives the defaults without throwing.
TEST(DirectMessageSettingsTest, StoredSettingsReadTheProviderExactlyAndBlankNamesAsTheirDefaults) {
    struct Case {
        const char* stored;
        const char* provider;
        bool token;
        const char* otp;
        const char* language;
    };
    const Case cases[] = {
        {R"({})", "baileys", false, "tarvo_delivery_otp", "ar"},
        {R"({"direct_message_provider":""})", "baileys", false, "tarvo_delivery_otp", "ar"},
        {R"({"direct_message_provider":"META_CLOUD_API","has_meta_token":"true"})", "baileys", false,
         "tarvo_delivery_otp", "ar"},
        {R"({"direct_message_provider":"meta_cloud_api","has_meta_token":true,"meta_otp_template_name":"  ",
             "meta_template_language":"en","meta_access_token":"leaked"})",
         "meta_cloud_api", true, "tarvo_delivery_otp", "en"},
        {R"([])", "baileys", false, "tarvo_delivery_otp", "ar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const DirectMessageSettings read = DirectMessageSettings::fromJson(Json::parse(c.stored));
        EXPECT_EQ(read.provider, QString::fromLatin1(c.provider));
        EXPECT_EQ(read.hasMetaToken, c.token);
        EXPECT_EQ(read.otpTemplate, QString::fromLatin1(c.otp));
        EXPECT_EQ(read.ndrTemplate, u"tarvo_ndr_verify"_s);
        EXPECT_EQ(read.language, QString::fromLatin1(c.language));
        EXPECT_TRUE(read.accessToken.isEmpty());  // a stored token is never read back
    }
}

// The checks have an order: the phone number id is asked for first, then the token. Spaces alone
// do not count as an id.
TEST(DirectMessageSettingsTest, MetaNeedsAPhoneNumberIdAndATokenTypedOrStored) {
    ScopedLanguage arabic(u"ar"_s);
    DirectMessageSettings settings;
    EXPECT_EQ(settings.saveRefusal(), std::nullopt);  // the linked number checks nothing
    settings.provider = u"meta_cloud_api"_s;
    settings.phoneNumberId = u"  "_s;
    EXPECT_EQ(settings.saveRefusal(), u"اكتب Phone Number ID من حسابك على Meta."_s);
    settings.phoneNumberId = u"1098"_s;
    EXPECT_EQ(settings.saveRefusal(), u"اكتب Permanent Access Token عشان تحفظ إعدادات Meta."_s);
    settings.hasMetaToken = true;
    EXPECT_EQ(settings.saveRefusal(), std::nullopt);
    // The stored flag is cleared so that the typed token alone has to satisfy the check.
    settings.hasMetaToken = false;
    settings.accessToken = u" EAAG "_s;
    EXPECT_EQ(settings.saveRefusal(), std::nullopt);
}

TEST(DirectMessageSettingsTest, SaveAndTestBodiesSendTheirFieldsInOrder) {
    DirectMessageSettings settings;
    settings.otpTemplate = u" "_s;
    settings.language = u" en "_s;
    // Comparing the dumped text also fixes the order of the keys. Ids that were not given are sent
    // as null, while meta_access_token is left out altogether when no token was typed.
    EXPECT_EQ(settings.saveBody(u"co-1"_s).dump(),
              R"({"company_id":"co-1","direct_message_provider":"baileys","meta_phone_number_id":null,)"
              R"("meta_waba_id":null,"meta_otp_template_name":"tarvo_delivery_otp",)"
              R"("meta_ndr_template_name":"tarvo_ndr_verify","meta_template_language":"en"})");
    settings.provider = u"meta_cloud_api"_s;
    settings.phoneNumberId = u" 1098 "_s;
    settings.wabaId = u"2098"_s;
    settings.accessToken = u" EAAG "_s;
    EXPECT_THAT(settings.saveBody(u"co-1"_s), JsonIs(R"({"company_id":"co-1","direct_message_provider":"meta_cloud_api",
        "meta_phone_number_id":"1098","meta_waba_id":"2098","meta_access_token":"EAAG",
        "meta_otp_template_name":"tarvo_delivery_otp","meta_ndr_template_name":"tarvo_ndr_verify",
        "meta_template_language":"en"})"));
    // The phone loses its outer spaces and keeps the inner ones. The ndr kind sends the ndr
    // template name and leaves the otp one out.
    EXPECT_EQ(settings.testBody(u"co-1"_s, u" 0100 123 45 "_s, u"ndr"_s).dump(),
              R"({"company_id":"co-1","phone":"0100 123 45","template_kind":"ndr","meta_phone_number_id":"1098",)"
              R"("meta_access_token":"EAAG","meta_ndr_template_name":"tarvo_ndr_verify","meta_template_language":"en"})");
    // Length is counted after trimming and digits are not required: the first text is 11
    // characters long but 9 once trimmed, so it is refused, while ten letters pass.
    EXPECT_NE(DirectMessageSettings::testPhoneRefusal(u" 123456789 "_s), std::nullopt);
    EXPECT_EQ(DirectMessageSettings::testPhoneRefusal(u"abcdefghij"_s), std::nullopt);
}

TEST(DirectMessageSettingsTest, ATestAnswerGivesItsMessageAndTheIdOnlyAfterASuccess) {
    ScopedLanguage arabic(u"ar"_s);
    struct Case {
        const char* answer;
        bool ok;
        const char* shown;
    };
    // With an id, a success shows two lines, the message and then the id. Without a message a
    // fixed text stands in, one for success and one for failure. The text "true" is not a success,
    // so its id stays hidden.
    const Case cases[] = {
        {R"({"ok":true,"message_id":"wamid.1","message":"Sent"})", true, "Sent\nMessage ID: wamid.1"},
        {R"({"ok":true})", true, "رسالة التجربة اتبعتت."},
        {R"({"ok":"true","message_id":"wamid.1"})", false, "الرسالة ما اتبعتتش من Meta."},
        {R"({"ok":false,"message":"Template missing","message_id":"x"})", false, "Template missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const CloudTestResult result = CloudTestResult::fromJson(Json::parse(c.answer));
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.shownText(), QString::fromUtf8(c.shown));
    }
}
