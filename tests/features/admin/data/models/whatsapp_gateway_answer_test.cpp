/*
 * Fixes the reading and writing rules around the WhatsApp gateway. On the way in, the extractors
 * look at the top level of an answer and then inside its `data` object, and readers turn group
 * lists and stored sessions into typed values. On the way out, phone numbers and group ids are
 * normalised, commands are put together, and session records are built for a given moment. The
 * extractors shrug off fields of the wrong type, whereas the group and session readers throw a
 * TypeError for them.
 */
#include "features/admin/data/models/whatsapp_gateway_answer.h"

#include "core/utils/type_error.h"
#include "support/json_assertions.h"

#include <QtCore/QDateTime>
#include <gmock/gmock.h>

using namespace tarvo;

namespace {

Json answerJson(const char* text) { return Json::parse(text); }

}  // namespace

TEST(WhatsAppGatewayAnswerTest, TheStatusIsReadHereThenInDataAndNormalised) {
    struct Case {
        const char* answer;
        const char* fallback;
        const char* status;
    };
    // A boolean `connected` of true outranks a contradicting status, so "closed" beside it still
    // reads as connected; the text "true" does not count, and "qr" then gives connecting. Status
    // texts are trimmed and matched regardless of case, with "LOGGED_OUT" and "logged-out" alike.
    // An unknown word comes back trimmed with its own capitals, as "Syncing" does. The fallback is
    // returned only when neither level has a readable status.
    const Case cases[] = {
        {R"({"state":"open"})", "disconnected", "connected"},
        {R"({"data":{"connected":true}})", "disconnected", "connected"},
        {R"({"connected":true,"status":"closed"})", "disconnected", "connected"},
        {R"({"connected":"true","status":"qr"})", "disconnected", "connecting"},
        {R"({"status":"LOGGED_OUT"})", "connected", "disconnected"},
        {R"({"status":"logged-out"})", "connected", "disconnected"},
        {R"({"status":"  Ready "})", "disconnected", "connected"},
        {R"({"status":"Pairing"})", "disconnected", "connecting"},
        {R"({"status":"  Syncing "})", "disconnected", "Syncing"},
        {R"({"status":"   ","state":"close"})", "connecting", "disconnected"},
        {R"({"status":7,"data":{"state":"connecting"}})", "disconnected", "connecting"},
        {R"({"data":[1]})", "connecting", "connecting"},
        {R"({})", "disconnected", "disconnected"},
        {R"([])", "loading", "loading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(WhatsAppGatewayAnswer::extractStatus(answerJson(c.answer), QString::fromLatin1(c.fallback)),
                  QString::fromLatin1(c.status));
    }
}

TEST(WhatsAppGatewayAnswerTest, TheExtractorsTakeTheFirstTextOfTheirKeysHereThenInData) {
    // Blank texts and non-texts are passed over rather than ending the search. For the QR, " " and
    // 5 are skipped and " img " is trimmed to "img" before `data` is reached. The phone is empty
    // at the top, so "2010" comes from `data`. The pairing code stops at the outer "c" although
    // `data` has a more specifically named key.
    const Json answer = answerJson(R"({"qr":" ","qr_code":5,"qrImage":" img ","code":"c","phone":"",
        "data":{"qr":"late","phoneNumber":"2010","pairing_code":" AB-12 ","hasQr":false}})");
    EXPECT_EQ(WhatsAppGatewayAnswer::extractQr(answer), u"img"_s);
    EXPECT_EQ(WhatsAppGatewayAnswer::extractPhone(answer), u"2010"_s);
    EXPECT_EQ(WhatsAppGatewayAnswer::extractPairingCode(answer), u"c"_s);
    EXPECT_EQ(WhatsAppGatewayAnswer::extractPairingCode(answerJson(R"({"data":{"pairing_code":" AB-12 "}})")), u"AB-12"_s);
    EXPECT_EQ(WhatsAppGatewayAnswer::extractQr(answerJson(R"({"data":"qr"})")), std::nullopt);

    struct HasQr {
        const char* answer;
        std::optional<bool> read;
    };
    // Null lets the search go on to the next key and then to `data`, but a value of the wrong type
    // ends it: "yes" yields no answer even though `data` holds a true. A nullopt therefore means
    // unknown, which is distinct from a false that was read.
    const HasQr flags[] = {
        {R"({"hasQr":null,"has_qr":true,"data":{"hasQr":false}})", true},
        {R"({"data":{"has_qr":false}})", false},
        {R"({"hasQr":"yes","data":{"hasQr":true}})", std::nullopt},
        {R"({"hasQr":null,"data":{"has_qr":null}})", std::nullopt},
    };
    for (const HasQr& flag : flags) {
        SCOPED_TRACE(flag.answer);
        EXPECT_EQ(WhatsAppGatewayAnswer::extractHasQr(answerJson(flag.answer)), flag.read);
    }
}

TEST(WhatsAppGatewayAnswerTest, APairingNumberIsBroughtToItsInternationalDigits) {
    struct Case {
        const char16_t* typed;
        const char* sent;
    };
    // Separators go first, then the prefix is repaired: "00" is dropped, a leading 0 becomes 20,
    // and ten digits starting with 1 gain 20. The eleven digits 21001234567 get the missing 0
    // after the 2, giving 201001234567. Arabic-Indic and Persian digits become ASCII ones. A
    // number with another country prefix, such as 966, and one too short to recognise pass
    // unchanged, while input without digits becomes empty.
    const Case cases[] = {
        {u"+20 100-123 4567", "201001234567"},
        {u"00201001234567", "201001234567"},
        {u"01001234567", "201001234567"},
        {u"1001234567", "201001234567"},
        {u"21001234567", "201001234567"},
        {u"٠١٠٠١٢٣٤٥٦٧", "201001234567"},
        {u"۰۱۰۰۱۲۳۴۵۶۷", "201001234567"},
        {u"966501234567", "966501234567"},
        {u"12345", "12345"},
        {u"abc", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        EXPECT_EQ(normalizePairingPhone(QString::fromUtf16(c.typed)), QString::fromLatin1(c.sent));
    }
}

TEST(WhatsAppGatewayAnswerTest, ACommandSendsTheActionFirstAndItsOwnCompanyIdInPlace) {
    // Comparing the dump() text makes the key order part of the check, which a comparison of JSON
    // values might not do.
    EXPECT_EQ(whatsAppGatewayCommand(u"status"_s, u"co-1"_s).dump(), R"({"action":"status","company_id":"co-1"})");
    EXPECT_EQ(whatsAppGatewayCommand(u"baileys_status"_s, std::nullopt).dump(), R"({"action":"baileys_status"})");
    // A company_id among the extra fields replaces the value of the argument but keeps its place,
    // so "co-2" stands second and the key is not repeated.
    EXPECT_EQ(whatsAppGatewayCommand(u"save"_s, u"co-1"_s, Json{{"phone", "1"}, {"company_id", "co-2"}}).dump(),
              R"({"action":"save","company_id":"co-2","phone":"1"})");
}

TEST(WhatsAppGatewayAnswerTest, GroupIdsLoseTheirWhiteSpaceAndGainTheGroupServer) {
    struct Case {
        const char16_t* typed;
        const char* sent;
    };
    // White space is removed inside the id as well as around it, so "1203 6304\t1234" joins to
    // 120363041234 before "@g.us" is added. An id that already has an "@" keeps its own server, as
    // the broadcast one shows. Blank input stays empty instead of becoming a bare "@g.us".
    const Case cases[] = {
        {u"  1203 6304\t1234 ", "120363041234@g.us"},
        {u"120363@g.us", "120363@g.us"},
        {u" 120363 @ broadcast ", "120363@broadcast"},
        {u"   ", ""},
        {u"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        EXPECT_EQ(normalizeWhatsAppGroupJid(QString::fromUtf16(c.typed)), QString::fromLatin1(c.sent));
    }
}

TEST(WhatsAppGatewayAnswerTest, LiveGroupsNeedATextIdAndAnIntegerCountOrTheListFails) {
    // The second group has no count and a null subject: the count falls back to 0 and the display
    // name to the default text, so neither makes the group unreadable.
    const QList<WaGroup> groups = readLiveGroups(
        answerJson(R"({"groups":[{"jid":"1@g.us","subject":"Team","participantsCount":4},{"jid":"2@g.us","subject":null}]})"));
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0], (WaGroup{.jid = u"1@g.us"_s, .subject = u"Team"_s, .participantsCount = 4}));
    EXPECT_EQ(groups[1].participantsCount, 0);
    EXPECT_EQ(groups[1].subjectOrDefault(), u"جروب بدون اسم"_s);
    EXPECT_TRUE(readLiveGroups(answerJson(R"({"groups":null})")).isEmpty());
    EXPECT_TRUE(readLiveGroups(answerJson(R"({})")).isEmpty());
    // One bad entry fails the whole read instead of being skipped. A count has to be a JSON
    // integer, so both 2.5 and the text "3" are refused. An absent or null `groups` is an empty
    // list, but an object in its place is an error.
    for (const char* bad : {R"({"groups":[{"jid":5}]})", R"({"groups":[{"jid":"1","participantsCount":2.5}]})",
                            R"({"groups":[{"jid":"1","participantsCount":"3"}]})", R"({"groups":[1]})",
                            R"({"groups":{"jid":"1"}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(readLiveGroups(answerJson(bad)), TypeError);
    }
}

TEST(WhatsAppGatewayAnswerTest, TheBotSessionRecordsCarryTheirFieldsByStatus) {
    // A fixed moment makes the written timestamps predictable. They carry milliseconds and no zone
    // suffix, as in 2026-12-19T14:05:06.000.
    const QDateTime now(QDate(2026, 12, 19), QTime(14, 5, 6));
    EXPECT_THAT(botSessionRegistration(u"co-1"_s, u"Nile"_s, u"u1"_s, now, u"connecting"_s), JsonIs(R"({
        "company_id":"co-1","bot_name":"واتساب Nile","provider":"baileys","is_enabled":true,"created_by":"u1",
        "updated_at":"2026-12-19T14:05:06.000","status":"connecting"})"));
    // Without a creator and a status those two keys are left out rather than written as null. An
    // empty company name leaves the trailing space after the bot name's prefix.
    EXPECT_THAT(botSessionRegistration(u"co-1"_s, u""_s, std::nullopt, now, std::nullopt), JsonIs(R"({
        "company_id":"co-1","bot_name":"واتساب ","provider":"baileys","is_enabled":true,"updated_at":"2026-12-19T14:05:06.000"})"));

    // The status decides which fields are written. When connected, the QR passed in is replaced by
    // null, and connected_at and last_seen_at both take the given moment. When disconnected, the
    // phone and QR are nulled and the error is kept. When connecting, the QR is stored and the
    // expected record has no phone_number key at all.
    EXPECT_THAT(botStateRecord(u"co-1"_s, u"Bot"_s, {.status = u"connected"_s, .phoneNumber = u"2010"_s, .qr = u"q"_s}, now),
                JsonIs(R"({"company_id":"co-1","bot_name":"Bot","provider":"baileys","status":"connected","is_enabled":true,
                    "updated_at":"2026-12-19T14:05:06.000","last_error":null,"phone_number":"2010","qr_code":null,
                    "connected_at":"2026-12-19T14:05:06.000","last_seen_at":"2026-12-19T14:05:06.000"})"));
    EXPECT_THAT(botStateRecord(u"co-1"_s, u"Bot"_s, {.status = u"disconnected"_s, .error = u"down"_s}, now),
                JsonIs(R"({"company_id":"co-1","bot_name":"Bot","provider":"baileys","status":"disconnected",
                    "is_enabled":true,"updated_at":"2026-12-19T14:05:06.000","last_error":"down","phone_number":null,"qr_code":null})"));
    EXPECT_THAT(botStateRecord(u"co-1"_s, u"Bot"_s, {.status = u"connecting"_s, .qr = u"q"_s}, now),
                JsonIs(R"({"company_id":"co-1","bot_name":"Bot","provider":"baileys","status":"connecting",
                    "is_enabled":true,"updated_at":"2026-12-19T14:05:06.000","last_error":null,"qr_code":"q"})"));
}

TEST(WhatsAppGatewayAnswerTest, TheStoredSessionIsTheDataObjectWithTextFieldsOnly) {
    const std::optional<StoredBotSession> stored =
        readStoredBotSession(answerJson(R"({"data":{"status":"connected","phone_number":"2010"}})"));
    // Stops the test here if nothing was read, since the lines below dereference the optional.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->status, u"connected"_s);
    EXPECT_EQ(stored->phoneNumber, u"2010"_s);
    EXPECT_EQ(stored->qrCode, std::nullopt);
    // With no `data` key the answer itself is taken as the session. A `data` that is a list means
    // no session, while a numeric status inside the object throws.
    EXPECT_EQ(readStoredBotSession(answerJson(R"({"status":"qr"})"))->status, u"qr"_s);
    EXPECT_EQ(readStoredBotSession(answerJson(R"({"data":[]})")), std::nullopt);
    EXPECT_THROW(readStoredBotSession(answerJson(R"({"data":{"status":1}})")), TypeError);
}
