/*
 * Exercises the gateway session's state machine without real waiting. Each test sets answers by
 * command name, calls start() and then runs one operation, comparing the resulting state with the
 * commands sent to the gateway. Pauses go through a fake that records the length asked for and
 * holds the caller until released, so the test decides when each poll round happens. Replies held
 * at a gate do the same for late answers. Saving the bot state may finish after the operation
 * itself, so those checks wait for the command to appear.
 */
#include "features/admin/presentation/whatsapp/whatsapp_gateway_session.h"

#include "features/admin/presentation/whatsapp/whatsapp_session_fixture.h"
#include "support/json_assertions.h"
#include "support/scoped_language.h"

#include <gmock/gmock.h>

using namespace tarvo;

TEST_F(WhatsAppSessionTest, TheStatusAnswerIsReadTolerantlyAfterTheSessionIsRegisteredAndLoaded) {
    struct Case {
        const char* reply;
        const char* status;
        std::optional<QString> qr;
    };
    // The answer may be nested one "data" deeper, and may use state, status or connected. "open"
    // reads as connected, LOGGED_OUT as disconnected, and an unfamiliar word such as "syncing"
    // passes through. A QR turns "disconnected" into "connecting", while has_qr false discards the
    // QR text even though one is present.
    const Case cases[] = {
        {R"({"data":{"state":"open","phone":"201001234567"}})", "connected", std::nullopt},
        {R"({"data":{"data":{"connected":true}}})", "connected", std::nullopt},
        {R"({"status":"open"})", "disconnected", std::nullopt},  // fields outside "data" are no answer
        {R"({"data":{"status":"LOGGED_OUT"}})", "disconnected", std::nullopt},
        {R"({"data":{"status":"syncing"}})", "syncing", std::nullopt},
        {R"({"data":{"status":"disconnected","qr":"2@abc"}})", "connecting", u"2@abc"_s},
        {R"({"data":{"status":"qr","qr":"2@abc","has_qr":false}})", "connecting", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        answer("status", c.reply);
        // The qr command fails, so a QR in the state can only have come from the status answer.
        answer("qr", FakeReply(500, R"({"message":"later"})"));
        start();
        waitForTask(session->fetchStatus());
        EXPECT_EQ(state().status, QString::fromLatin1(c.status));
        EXPECT_EQ(state().qrCode, c.qr);
        EXPECT_FALSE(state().lastError);
        // Each case needs a new session, otherwise the status or QR of the previous one could
        // carry over.
        closeSession();
    }
    // The first three commands belong to the first case: the session is registered, then the
    // stored one is loaded, and only then is the status asked for.
    const QStringList first = actions().mid(0, 3);
    EXPECT_EQ(first, (QStringList{u"ensure_bot_session"_s, u"get_session"_s, u"status"_s}));
    EXPECT_EQ(commands("status")[0].dump(), R"({"action":"status","company_id":"co-1"})");
    EXPECT_THAT(commands("ensure_bot_session")[0], JsonIs(R"({"action":"ensure_bot_session","company_id":"co-1",
        "bot_name":"واتساب Nile","provider":"baileys","is_enabled":true,"created_by":"u1",
        "updated_at":"2026-12-19T10:00:00.000"})"));
    ASSERT_TRUE(waitUntil([&] { return count("save_bot_state") >= 1; }));
    const Json saved = commands("save_bot_state")[0];
    EXPECT_EQ(saved["status"], "connected");
    EXPECT_EQ(saved["phone_number"], "201001234567");
    EXPECT_EQ(saved["connected_at"], "2026-12-19T10:00:00.000");
}

TEST_F(WhatsAppSessionTest, AFailedStatusKeepsTheStatusAndSaysSoWhileTheStoredSessionShowsUntilThen) {
    ScopedLanguage arabic(u"ar"_s);
    // The stored session is what shows until the live status arrives; here that fails, so the
    // stored values must remain.
    answer("get_session", R"({"data":{"data":{"status":"connected","phone_number":"2010"}}})");
    answer("status", FakeReply(503, R"({"message":"down"})"));
    start();
    waitForTask(session->fetchStatus());
    EXPECT_EQ(state().status, u"connected"_s);  // as stored
    EXPECT_EQ(state().phoneNumber, u"2010"_s);
    ASSERT_TRUE(state().lastError);
    EXPECT_EQ(state().lastError(), u"مقدرناش نوصل لواتساب دلوقتي. جرب تاني."_s);
    ASSERT_TRUE(waitUntil([&] { return count("save_bot_state") == 1; }));
    // The saved error is a different text from the one shown on screen, so the two must be checked
    // separately.
    EXPECT_EQ(commands("save_bot_state")[0]["last_error"], "تعذر الاتصال بالسيرفر");
    EXPECT_EQ(count("qr"), 0);
}

TEST_F(WhatsAppSessionTest, WithoutACompanyTheStatusWaitsOnceThenSaysSoAndSendsNothing) {
    ScopedLanguage arabic(u"ar"_s);
    company.reset();
    start();
    // Not waited for yet: the task stops in the fake pause and would not return until it is
    // released.
    auto task = session->fetchStatus();
    ASSERT_TRUE(waitUntil([&] { return pause->waiting() == 1; }));
    // The company may still be loading, so the session allows it one pause of 1.5 seconds before
    // giving up.
    EXPECT_EQ(pause->asked[0], std::chrono::milliseconds(1500));
    pause->releaseAll();
    waitForTask(std::move(task));
    EXPECT_EQ(state().status, u"disconnected"_s);
    EXPECT_EQ(state().lastError(), u"مش لاقيين بيانات الشركة. اتأكد إن حسابك مربوط بشركة."_s);
    // Not even registration goes out, as every command would need a company id.
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(WhatsAppSessionTest, OnePollLoopAsksForTheQrThreeSecondsAfterEachAnswerUntilConnected) {
    answer("connect", R"({"data":{"status":"qr"}})");
    answer("qr", R"({"data":{"qr":"2@first"}})");
    start();
    waitForTask(session->connectSession());
    // The connect answer without a QR starts the loop and asks beside it: two QR requests, one pause.
    ASSERT_TRUE(waitUntil([&] { return pause->waiting() == 1; }));
    EXPECT_EQ(count("qr"), 2);
    EXPECT_EQ(pause->asked[0], std::chrono::seconds(3));
    EXPECT_EQ(state().qrCode, u"2@first"_s);
    session->startQrPolling();  // a second start while the loop runs starts nothing
    session->startQrPolling();
    // Two requests have already gone out, so the rounds count from 3. Each release must bring
    // exactly one more request and one new pause; a second loop would show up as two.
    for (int round = 3; round <= 5; ++round) {
        pause->releaseAll();
        ASSERT_TRUE(waitUntil([&] { return pause->waiting() == 1 && count("qr") == round; })) << round;
    }
    // The next poll reads "open", which ends the loop and makes the session load its groups.
    answer("qr", R"({"data":{"status":"open","phoneNumber":"201001234567"}})");
    answer("groups", R"({"data":{"groups":[{"jid":"1@g.us","subject":"Team","participantsCount":3}]}})");
    pause->releaseAll();
    // Groups are loaded after the connection, so once they are there the connected state below has
    // settled.
    ASSERT_TRUE(waitUntil([&] { return state().groups.size() == 1; }));
    // Two at the start, three rounds and the connecting one make six.
    EXPECT_EQ(count("qr"), 6);
    EXPECT_EQ(state().status, u"connected"_s);
    EXPECT_EQ(state().phoneNumber, u"201001234567"_s);
    EXPECT_FALSE(state().polling);
    EXPECT_EQ(pause->waiting(), 0);
    EXPECT_TRUE(state().lastUpdate);
}

TEST_F(WhatsAppSessionTest, AQrAnswerThatArrivesAfterADisconnectChangesNothing) {
    ReplyGate held;
    // This connect answer already carries a QR, so only the loop asks for one: a single request
    // here, against two in the test above.
    answer("connect", R"({"data":{"status":"connecting","qr":"2@first"}})");
    answer("qr", FakeReply(200, R"({"data":{"qr":"2@late"}})").heldBy(held));
    start();
    waitForTask(session->connectSession());
    ASSERT_TRUE(waitUntil([&] { return count("qr") == 1; }));
    // The disconnect happens while the QR request is still open, so its answer belongs to a
    // session that has ended.
    waitForTask(session->disconnectSession());
    EXPECT_EQ(state().status, u"disconnected"_s);
    held.release();
    waitUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(state().status, u"disconnected"_s);
    EXPECT_EQ(state().qrCode, std::nullopt);
    EXPECT_FALSE(state().polling);
    // The loop ends on the late answer without asking for another pause, so no further round can
    // follow.
    EXPECT_EQ(pause->asked.size(), 0);
    // An earlier save may still be on its way, so the wait looks at the last one instead of the
    // first.
    ASSERT_TRUE(waitUntil([&] {
        const QList<Json> saves = commands("save_bot_state");
        return !saves.isEmpty() && saves.last()["status"] == "disconnected";
    }));
    EXPECT_TRUE(commands("save_bot_state").last()["phone_number"].is_null());
}

TEST_F(WhatsAppSessionTest, APairingNumberGoesAsItsTwelveDigitsAndAShortOneSendsNothing) {
    ScopedLanguage arabic(u"ar"_s);
    answer("pairing_code", R"({"data":{"pairingCode":"ABCD-1234"}})");
    answer("qr", FakeReply(500, R"({"message":"later"})"));
    start();
    QStringList notices;
    QObject::connect(session.get(), &WhatsAppGatewaySession::notice, [&](const QString& text) { notices << text; });
    // Five digits are refused before anything is sent, so even registration is skipped and only a
    // notice appears.
    waitForTask(session->requestPairingCode(u"12345"_s));
    EXPECT_TRUE(backend.requests().isEmpty());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith(u"اكتب رقم واتساب صحيح، زي "_s));

    // The plus sign, spaces and hyphen are dropped, which leaves the twelve digits 201001234567.
    waitForTask(session->requestPairingCode(u"+20 100-123 4567"_s));
    ASSERT_EQ(count("pairing_code"), 1);
    EXPECT_EQ(commands("pairing_code")[0].dump(), R"({"action":"pairing_code","company_id":"co-1","phone":"201001234567"})");
    EXPECT_EQ(state().pairingCode, u"ABCD-1234"_s);
    EXPECT_EQ(state().status, u"connecting"_s);
    // The code is copied as soon as it arrives, and the notice tells the user so.
    EXPECT_EQ(copied, QStringList{u"ABCD-1234"_s});
    EXPECT_EQ(notices.last(), u"كود الربط اتنسخ"_s);
    EXPECT_TRUE(state().polling);
}

TEST_F(WhatsAppSessionTest, ACommandPastItsLimitFailsWhileItsLateAnswerIsDropped) {
    ScopedLanguage english(u"en"_s);
    ReplyGate held;
    answer("connect", FakeReply(200, R"({"data":{"status":"open","phone":"2010"}})").heldBy(held));
    // Only the connect limit is shortened, to 50 ms; the held reply is sure to outlast it.
    start(WhatsAppSessionTiming{.connect = std::chrono::milliseconds(50)});
    waitForTask(session->connectSession());
    EXPECT_FALSE(state().busy);
    ASSERT_TRUE(state().lastError);
    EXPECT_FALSE(state().lastError().isEmpty());
    // The timeout ends busy and sets an error but leaves the status alone, while the saved state
    // below records "disconnected".
    EXPECT_EQ(state().status, u"loading"_s);
    held.release();
    // The late answer says "open" with a phone number, so applying it would change both values
    // checked next.
    waitUntil([] { return false; }, std::chrono::milliseconds(150));
    EXPECT_EQ(state().status, u"loading"_s);
    EXPECT_EQ(state().phoneNumber, std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return count("save_bot_state") >= 1; }));
    EXPECT_EQ(commands("save_bot_state")[0]["status"], "disconnected");
}

TEST_F(WhatsAppSessionTest, GroupsReplaceTheListOnlyWhenTheWholeAnswerReads) {
    answer("groups", R"({"data":{"groups":[{"jid":"1@g.us","subject":"Team","participantsCount":3}]}})");
    start();
    waitForTask(session->loadGroups());
    ASSERT_EQ(state().groups.size(), 1);
    EXPECT_EQ(commands("groups")[0].dump(), R"({"action":"groups","company_id":"co-1"})");
    // This group has no subject and gives its count as text, so the answer does not read as a
    // whole.
    answer("groups", R"({"data":{"groups":[{"jid":"2@g.us","participantsCount":"many"}]}})");
    waitForTask(session->loadGroups());
    ASSERT_EQ(state().groups.size(), 1);
    // Both answers hold one group, so the size alone could not tell them apart; the jid shows that
    // the old list stayed.
    EXPECT_EQ(state().groups[0].jid, u"1@g.us"_s);
    // The flag must clear after an unreadable answer too, or the list would seem to load forever.
    EXPECT_FALSE(state().loadingGroups);
}
