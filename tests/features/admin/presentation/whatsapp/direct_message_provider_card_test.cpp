/*
 * Drives the provider settings card against queued cloud-settings replies, following two paths:
 * loading when the company changes midway, and saving a token through a refusal, a failure and a
 * success. Each test replaces the fixture's default GET reply before open(), because the card
 * starts reading its settings once shown. From then on the tests wait on the card's loading and
 * saving flags and compare its fields with the requests recorded.
 */
#include "features/admin/presentation/whatsapp/direct_message_provider_card.h"

#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/whatsapp/whatsapp_screen_fixture.h"

#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

class DirectMessageProviderCardTest : public WhatsAppScreenTest {
protected:
    DirectMessageProviderCard* card = nullptr;

    // Signs in before the card is shown, since its requests depend on the session, and keeps the
    // pointer that field() searches.
    DirectMessageProviderCard& open(const QString& company = u"co-1"_s) {
        signInWithCompany();
        card = &show(new DirectMessageProviderCard(company), {900, 1200});
        return *card;
    }
    QLineEdit* field(const char* key) const { return findByKey<QLineEdit>(card, QString::fromLatin1(key)); }
};

}  // namespace

TEST_F(DirectMessageProviderCardTest, AnAnswerForACompanyNoLongerTheCardsIsDropped) {
    ReplyGate first;
    // The first read is held at the gate and the second answers freely, so the older answer
    // arrives last.
    backend.on("GET", cloudSettingsPath)
        .clear()
        .reply(FakeReply(200, R"({"data":{"direct_message_provider":"baileys","meta_phone_number_id":"OLD"}})")
                   .heldBy(first))
        .reply(200, R"({"data":{"direct_message_provider":"meta_cloud_api","meta_phone_number_id":"NEW",
                     "has_meta_token":true}})");
    open(u"co-1"_s);
    // The first read must have left before the company changes, or there would be no outdated
    // answer to drop.
    ASSERT_TRUE(backend.waitForRequest(1));
    card->setCompanyId(u"co-2"_s);
    ASSERT_TRUE(waitUntil([&] { return !card->isLoading(); }));
    first.release();
    // The condition is never true, so this simply lets events run for 150 ms, enough for the
    // released answer to do harm if it were not dropped.
    waitUntil([] { return false; }, std::chrono::milliseconds(150));
    const QList<RecordedRequest> reads = backend.requestsTo("GET", cloudSettingsPath);
    ASSERT_EQ(reads.size(), 2);
    EXPECT_EQ(reads[1].queryValue(u"company_id"_s), u"co-2"_s);
    EXPECT_EQ(card->provider(), u"meta_cloud_api"_s);
    EXPECT_EQ(field("direct-phone-number-id")->text(), u"NEW"_s);
    EXPECT_TRUE(card->hasMetaToken());
}

TEST_F(DirectMessageProviderCardTest, TheTokenGoesOnceWithASaveIsEmptiedAfterAndNeverShownInAnError) {
    backend.on("GET", cloudSettingsPath).clear().reply(200, R"({"data":{"direct_message_provider":"meta_cloud_api"}})");
    backend.on("PUT", cloudSettingsPath)
        .reply(422, R"({"message":"Token EAAGsecret123 is invalid"})")
        .reply(200, R"({"data":{"has_meta_token":true}})");
    open();
    ASSERT_TRUE(waitUntil([&] { return !card->isLoading(); }));
    field("direct-phone-number-id")->setText(u" 1098 "_s);
    // No token is stored and none is typed, so the save stops in the card with a message and no
    // PUT goes out.
    click(card, u"direct-save"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"اكتب Permanent Access Token عشان تحفظ إعدادات Meta."_s; }));
    EXPECT_TRUE(backend.requestsTo("PUT", cloudSettingsPath).isEmpty());

    field("direct-access-token")->setText(u" EAAGsecret123 "_s);
    EXPECT_EQ(field("direct-access-token")->echoMode(), QLineEdit::Password);
    click(card, u"direct-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !card->isSaving() && backend.requestsTo("PUT", cloudSettingsPath).size() == 1; }));
    // The earlier refusal may still be the last message and begins with this word, so the wait
    // passes over it to the server's error.
    ASSERT_TRUE(waitUntil([&] { return !lastSnack().isEmpty() && !lastSnack().startsWith(u"اكتب"_s); }));
    // The server's message repeats the token, so showing it unchanged would reveal the secret.
    EXPECT_FALSE(lastSnack().contains(u"EAAGsecret123"_s)) << lastSnack().toStdString();
    EXPECT_EQ(field("direct-access-token")->text(), u" EAAGsecret123 "_s);  // kept as typed after a failure

    // The second save uses the text kept in the fields. Both values go out trimmed, " 1098 " as
    // "1098", and only this success empties the token field.
    click(card, u"direct-save"_s);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("PUT", cloudSettingsPath).size() == 2 && !card->isSaving(); }));
    const Json sent = Json::parse(backend.requestsTo("PUT", cloudSettingsPath)[1].body.toStdString());
    EXPECT_EQ(sent["meta_access_token"], "EAAGsecret123");
    EXPECT_EQ(sent["meta_phone_number_id"], "1098");
    EXPECT_TRUE(field("direct-access-token")->text().isEmpty());
    EXPECT_TRUE(card->hasMetaToken());
    EXPECT_EQ(findByKey<ThemedText>(card, u"direct-token-line"_s)->text(), u"التوكن متسجل ومتشفر، ومش بيظهر لحد."_s);
    EXPECT_EQ(lastSnack(), u"تم حفظ إعدادات Meta، ورسائل كود التأكيد وعدم التسليم هتتبعت منها."_s);
}
