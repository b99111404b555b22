#include "core/localization/app_locale_registry.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/in_memory_token_store.h"
#include "core/services/google_map_tiles.h"
#include "core/services/map_tile_session_printer.h"
#include "core/services/preference_store.h"
#include "core/services/tile_service_client.h"
#include "framework/async/wait_for_task.h"
#include "support/fake_backend.h"
#include "support/gate.h"
#include "support/json_assertions.h"
#include "support/preference_write_lock.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

const QString kConfigPath = u"/api/v1/public/maps-config"_s;
const QString kCreatePath = u"/v1/createSession"_s;
const QString kViewportPath = u"/tile/v1/viewport"_s;
const QString kSite = u"https://tarvo.test/"_s;
// A fixed instant, so that expiries and pauses are exact offsets from it and do not depend on the
// real clock.
const QDateTime kStart = QDateTime::fromSecsSinceEpoch(1'800'000'000);

// The tile service sends the expiry as text holding whole seconds. The stored form of a session
// differs: there expires_at is a number of milliseconds.
QByteArray sessionAnswer(const char* token, const QDateTime& expiry) {
    return uR"({"session": "%1", "expiry": "%2", "tileWidth": 256})"_s
        .arg(QLatin1String(token))
        .arg(expiry.toSecsSinceEpoch())
        .toUtf8();
}

// Answers the configuration read only once the gate opens.
QCoro::Task<Json> heldConfig(test::Gate* gate) {
    // The pointer is copied into the coroutine's frame but the gate is not, so the gate has to
    // live until this wait is over.
    co_await *gate;
    co_return Json{{"data", {{"web_key", "K1"}}}};
}

// A REST backend and a tile service, both fakes, and a clock the test moves by hand.
class MapTileServiceTest : public ::testing::Test {
public:  // the case tables script through a reference to the fixture
    // Held by pointer so that freshStart can replace both servers, and with them their scripts and
    // recorded requests, between the cases of one test.
    std::unique_ptr<FakeBackend> backendFake;
    std::unique_ptr<FakeBackend> tileFake;
    QDateTime now = kStart;
    GoogleMapTilesSetup setup;
    int configCalls = 0;
    // Counts changes of the current session. freshStart does not reset it, so it is only
    // meaningful in tests with a single start.
    int published = 0;
    QMetaObject::Connection counting;

    FakeBackend& backend() const { return *backendFake; }
    FakeBackend& tileService() const { return *tileFake; }

    void SetUp() override {
        AppLocaleRegistry::update(u"ar"_s);
        freshStart();
        // Connected after freshStart, so that whatever the reset does to the current session is
        // not counted.
        counting = QObject::connect(&GoogleMapTiles::instance(), &GoogleMapTiles::currentChanged, [this] { ++published; });
    }

    void TearDown() override {
        // The lambda writes to this fixture while the signal belongs to a longer-lived object, so
        // the connection must end before the fixture goes.
        QObject::disconnect(counting);
        // The setup in use holds closures that point at this fixture; putting the default back
        // drops them.
        GoogleMapTiles::overrideForTests(GoogleMapTiles::defaultSetup());
        LaravelScope::overrideForTests(nullptr, nullptr);
        preferences().remove(QString::fromLatin1(GoogleMapTiles::preferenceKey));
        AppLocaleRegistry::update(u"ar"_s);
    }

    // New fakes, nothing stored, the clock at its start and the default setup on them; call
    // applySetup() after changing `setup`.
    void freshStart() {
        tileFake = std::make_unique<FakeBackend>();
        backendFake = std::make_unique<FakeBackend>();
        LaravelScope::overrideForTests(
            std::make_shared<LaravelTarvoBackend>(backend().baseUrl(), std::make_shared<InMemoryTokenStore>(u"tok"_s), 30s),
            std::make_shared<InMemoryTokenStore>(u"tok"_s));
        // Has to come before the first ensure, or a session stored by an earlier case would be
        // picked up and no request would be made.
        preferences().remove(QString::fromLatin1(GoogleMapTiles::preferenceKey));
        now = kStart;
        configCalls = 0;
        setup = GoogleMapTiles::defaultSetup();
        // Reads the field at each call, so a test can move `now` without calling applySetup again,
        // which would also wipe the published session and the pause.
        setup.now = [this] { return now; };
        // The address is looked up when a client is made, so it belongs to the fake that is
        // current at that time.
        setup.clientFactory = [this] { return std::make_unique<TileServiceClient>(tileService().baseUrl()); };
        setup.siteAddress = kSite;
        applySetup();
    }

    // Also a restart: nothing published, no pause.
    void applySetup() {
        // Wraps a copy and leaves `setup` as it is. Tests call this a second time after
        // freshStart, and wrapping the field itself would count each read twice.
        GoogleMapTilesSetup counted = setup;
        counted.loadConfig = [this, read = setup.loadConfig] {
            // Counted before the read, so that a read that throws straight away is counted too.
            ++configCalls;
            return read();
        };
        GoogleMapTiles::overrideForTests(std::move(counted));
    }

    // The key is sent with blanks around it, while the tests expect "K1": it has to be trimmed
    // before use.
    void scriptKey() { backend().on("GET", kConfigPath).reply(200, R"({"data": {"web_key": "  K1 "}})"); }

    // A backend with a key and a tile service that opens sessions lasting a day.
    void scriptWorkingService() {
        scriptKey();
        // The expiry is reckoned from `now` at the time of scripting; moving the clock later does
        // not move it.
        tileService().on("POST", kCreatePath).reply(200, sessionAnswer("S1", now.addDays(1)));
        tileService().on("GET", kViewportPath).reply(200, R"({"copyright": "Map data ©2026 Google"})");
    }

    int sessionRequests() const { return int(tileService().requestsTo("POST", kCreatePath).size()); }

    static std::optional<GoogleTileSession> ensure() { return waitForTask(GoogleMapTiles::ensure()); }

    // ASSERT only leaves this helper. A failed write marks the test as failed, but the caller goes
    // on.
    static void storeSession(const Json& json) {
        ASSERT_TRUE(preferences().setString(QString::fromLatin1(GoogleMapTiles::preferenceKey),
                                            QString::fromStdString(json.dump())));
    }
};

}  // namespace

TEST_F(MapTileServiceTest, OpensASessionWithTheBackendsKeyStoresAndPublishesIt) {
    scriptWorkingService();

    const std::optional<GoogleTileSession> session = ensure();

    ASSERT_TRUE(session);
    EXPECT_EQ(session->key(), u"K1"_s);
    EXPECT_EQ(session->session(), u"S1"_s);
    EXPECT_EQ(session->expiresAt(), now.addDays(1));
    EXPECT_EQ(session->language(), u"ar-EG"_s);
    EXPECT_EQ(session->headers(), (QMap<QString, QString>{{u"Referer"_s, kSite}}));
    EXPECT_EQ(session->copyright(), u"Map data ©2026 Google"_s);
    EXPECT_EQ(GoogleMapTiles::current(), session);
    EXPECT_EQ(published, 1);
    // The stored text must be exactly what toJson gives, since a restart reads the session back
    // from it.
    EXPECT_EQ(preferences().getString(QString::fromLatin1(GoogleMapTiles::preferenceKey)),
              QString::fromStdString(session->toJson().dump()));

    ASSERT_EQ(sessionRequests(), 1);
    const RecordedRequest create = tileService().requestsTo("POST", kCreatePath).first();
    // The key travels in the query and the site in the Referer header; both requests to the tile
    // service need the two.
    EXPECT_EQ(create.rawQueryString, "key=K1");
    EXPECT_EQ(create.headers.value("Referer"), kSite.toUtf8());
    EXPECT_EQ(create.headers.value("Content-Type"), "application/json");
    EXPECT_THAT(create.body, JsonIs(R"({"mapType": "roadmap", "language": "ar-EG", "region": "EG"})"));

    const QList<RecordedRequest> viewports = tileService().requestsTo("GET", kViewportPath);
    ASSERT_EQ(viewports.size(), 1);
    EXPECT_EQ(viewports.first().rawQueryString, "session=S1&key=K1&zoom=6&north=31.7&south=22&east=36.9&west=24.7");
    EXPECT_EQ(viewports.first().headers.value("Referer"), kSite.toUtf8());

    // The outside host never sees the backend's token or headers.
    for (const RecordedRequest& request : tileService().requests()) {
        SCOPED_TRACE(request.rawTarget.toStdString());
        EXPECT_FALSE(request.headers.contains("Authorization"));
        EXPECT_FALSE(request.headers.contains("X-Request-ID"));
    }
}

TEST_F(MapTileServiceTest, ThePublishedSessionIsReusedUntilLessThanAnHourIsLeft) {
    struct Case {
        std::chrono::seconds left;
        bool reused;
    };
    // The limit is strict: with 3601 seconds left the session is reused, with exactly 3600 a new
    // one is opened.
    const Case cases[] = {{std::chrono::hours(23), true}, {3601s, true}, {3600s, false}, {59min, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left.count());
        freshStart();
        scriptKey();
        tileService().on("POST", kCreatePath).reply(200, sessionAnswer("S1", kStart.addDays(1)));
        tileService().on("POST", kCreatePath).reply(200, sessionAnswer("S2", kStart.addDays(3)));

        ASSERT_TRUE(ensure());
        // Sets the clock back from the expiry: with 23 hours left it stands one hour after the
        // start.
        now = kStart.addDays(1).addSecs(-c.left.count());
        const std::optional<GoogleTileSession> later = ensure();

        ASSERT_TRUE(later);
        EXPECT_EQ(sessionRequests(), c.reused ? 1 : 2);
        EXPECT_EQ(later->session(), c.reused ? u"S1"_s : u"S2"_s);
        EXPECT_EQ(GoogleMapTiles::current(), later);
    }
}

TEST_F(MapTileServiceTest, SwitchingTheLanguageOpensASessionInTheNewLanguage) {
    scriptWorkingService();
    ASSERT_TRUE(ensure());

    // The published session still has a whole day left, so only the change of language can cause
    // the second opening. The region stays EG.
    AppLocaleRegistry::update(u"en"_s);
    const std::optional<GoogleTileSession> english = ensure();

    ASSERT_TRUE(english);
    EXPECT_EQ(english->language(), u"en-US"_s);
    ASSERT_EQ(sessionRequests(), 2);
    EXPECT_THAT(tileService().requestsTo("POST", kCreatePath).last().body,
                JsonIs(R"({"mapType": "roadmap", "language": "en-US", "region": "EG"})"));
    EXPECT_EQ(GoogleMapTiles::current(), english);
}

TEST_F(MapTileServiceTest, AStoredSessionIsUsedAfterARestartOnlyWhenFreshAndOfTheLanguage) {
    // Its key and token, K0 and S0, differ from the scripted K1 and S1, so comparing sessions
    // tells whether the stored one was used.
    const GoogleTileSession stored(u"K0"_s, u"S0"_s, kStart.addDays(2), u"ar-EG"_s,
                                   {{u"Referer"_s, kSite}}, u"©"_s);
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        bool used;
    };
    // Each change spoils one thing. Half an hour left falls under the same one-hour limit as for a
    // published session, and an expiry written as text is refused even though its digits are
    // right.
    const Case cases[] = {
        {"fresh, in Arabic", [](Json&) {}, true},
        {"in English", [](Json& j) { j["language"] = "en-US"; }, false},
        {"with half an hour left", [](Json& j) { j["expires_at"] = kStart.addSecs(1800).toMSecsSinceEpoch(); }, false},
        {"with its expiry as text",
         [](Json& j) { j["expires_at"] = std::to_string(kStart.addDays(2).toMSecsSinceEpoch()); }, false},
        {"not JSON at all", [](Json& j) { j = "{broken"; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the session is stored, because it removes the preference. It also
        // leaves nothing published, which is the state after a restart.
        freshStart();
        Json json = stored.toJson();
        c.change(json);
        // A case that turned the JSON into a string wants that text stored raw. dump() would put
        // it in quotes and so make valid JSON of it.
        if (json.is_string())
            ASSERT_TRUE(preferences().setString(QString::fromLatin1(GoogleMapTiles::preferenceKey),
                                                QString::fromStdString(json.get<std::string>())));
        else
            storeSession(json);
        scriptWorkingService();

        const std::optional<GoogleTileSession> session = ensure();

        ASSERT_TRUE(session);
        EXPECT_EQ(*session == stored, c.used);
        EXPECT_EQ(configCalls, c.used ? 0 : 1);
        // A refused session costs three requests: the configuration, the new session and its
        // viewport. A usable one costs none.
        EXPECT_EQ(backend().requests().size() + tileService().requests().size(), c.used ? 0 : 3);
        EXPECT_EQ(GoogleMapTiles::current(), session);
    }
}

TEST_F(MapTileServiceTest, AFailedOpeningGivesNothingAndPausesNewAttemptsForTwoMinutes) {
    using Script = std::function<void(MapTileServiceTest&)>;
    struct Case {
        const char* name;
        Script script;
    };
    // Status and body are captured by value, because the script runs after this lambda has
    // returned.
    const auto withService = [](int status, QByteArray body) -> Script {
        return [status, body](MapTileServiceTest& t) {
            t.scriptKey();
            t.tileService().on("POST", kCreatePath).reply(status, body);
        };
    };
    const auto withConfig = [](int status, QByteArray body) -> Script {
        return [status, body](MapTileServiceTest& t) { t.backend().on("GET", kConfigPath).reply(status, body); };
    };
    // Declared outside the loop because the read started by the slow backend case goes on waiting
    // on it after its case has ended.
    test::Gate neverAnswered;
    const Case cases[] = {
        {"no web key", withConfig(200, R"({"data": {"other": 1}})")},
        {"a blank web key", withConfig(200, R"({"data": {"web_key": "   "}})")},
        {"data not an object", withConfig(200, R"({"data": "K1"})")},
        {"the backend refuses", withConfig(500, R"({"message": "down"})")},
        {"the configuration read throws at once",
         [](MapTileServiceTest& t) { t.setup.loadConfig = []() -> QCoro::Task<Json> { throw std::runtime_error("no backend"); }; }},
        {"a slow backend",
         [&neverAnswered](MapTileServiceTest& t) {
             // The read never finishes within the case, so only the 20 ms limit can end the wait.
             t.setup.loadConfig = [gate = &neverAnswered] { return heldConfig(gate); };
             t.setup.configLimit = 20ms;
         }},
        {"the tile service answers 403", withService(403, R"({"error": {"code": 403}})")},
        {"a slow tile service",
         [](MapTileServiceTest& t) {
             t.scriptKey();
             // The answer itself is valid but held back, and nothing here lets it go; the session
             // limit has to end the wait.
             t.tileService().on("POST", kCreatePath).reply(FakeReply(200, sessionAnswer("S1", kStart.addDays(1))).heldBy(ReplyGate()));
             t.setup.sessionLimit = 20ms;
         }},
        {"an answer that is not JSON", withService(200, "<html>")},
        {"an answer that is not an object", withService(200, R"(["S1", "1900000000"])")},
        {"an empty session", withService(200, R"({"session": "", "expiry": "1900000000"})")},
        {"an expiry that is no integer", withService(200, R"({"session": "S1", "expiry": "soon"})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        c.script(*this);
        // Scripts may change limits and loaders in `setup`, and these take effect only once it is
        // applied again.
        applySetup();

        EXPECT_FALSE(ensure());
        EXPECT_FALSE(GoogleMapTiles::current());
        EXPECT_FALSE(preferences().contains(QString::fromLatin1(GoogleMapTiles::preferenceKey)));
        EXPECT_EQ(configCalls, 1);

        // Two minutes are 120 seconds. At 119 ensure gives nothing without even reading the
        // configuration, so the count stays at 1; at 121 it tries again, fails again, and the
        // count becomes 2.
        now = kStart.addSecs(119);
        EXPECT_FALSE(ensure());
        EXPECT_EQ(configCalls, 1);

        now = kStart.addSecs(121);
        EXPECT_FALSE(ensure());
        EXPECT_EQ(configCalls, 2);
    }
    // Opened while the gate still exists, so that the coroutine waiting on it can run to its end.
    neverAnswered.open();  // the late answers are dropped
}

TEST_F(MapTileServiceTest, AFailureKeepsThePublishedSession) {
    scriptKey();
    // At 3700 seconds, 3500 of the 7200 are left. That is under an hour, so the session is due for
    // renewal though not yet expired.
    tileService().on("POST", kCreatePath).reply(200, sessionAnswer("S1", kStart.addSecs(7200)));
    tileService().on("POST", kCreatePath).reply(403, "{}");
    const std::optional<GoogleTileSession> first = ensure();
    ASSERT_TRUE(first);

    now = kStart.addSecs(3700);  // now stale
    // The failed renewal is reported to the caller, yet the old session stays published and no
    // change is signalled, so a map already using it is not disturbed.
    EXPECT_FALSE(ensure());
    EXPECT_EQ(GoogleMapTiles::current(), first);
    EXPECT_EQ(published, 1);
}

TEST_F(MapTileServiceTest, AStoreThatCannotBeWrittenFailsTheOpening) {
    scriptWorkingService();
    // Held to the end of the test, so every write to the preferences file in that time fails.
    const PreferenceWriteLock lock(preferences().filePath());
    ASSERT_TRUE(lock.isHeld());

    EXPECT_FALSE(ensure());
    EXPECT_FALSE(GoogleMapTiles::current());
    // The session was opened at the tile service, so the failure lies in storing it. As nothing
    // was published, storing has to come before publishing; keep that order.
    EXPECT_EQ(sessionRequests(), 1);
}

TEST_F(MapTileServiceTest, AMissingAttributionStillGivesASession) {
    struct Case {
        const char* name;
        FakeReply viewport;
        std::chrono::milliseconds limit;
    };
    const Case cases[] = {
        {"the viewport answers 500", FakeReply(500, R"({"copyright": "not this"})"), 8s},
        {"the viewport answer is no object", FakeReply(200, R"(["©"])"), 8s},
        {"the viewport is slow", FakeReply(200, R"({"copyright": "late"})").heldBy(ReplyGate()), 20ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshStart();
        setup.viewportLimit = c.limit;
        applySetup();
        scriptKey();
        tileService().on("POST", kCreatePath).reply(200, sessionAnswer("S1", kStart.addDays(1)));
        tileService().on("GET", kViewportPath).reply(c.viewport);

        const std::optional<GoogleTileSession> session = ensure();

        ASSERT_TRUE(session);
        EXPECT_EQ(session->session(), u"S1"_s);
        // An empty text stands for a missing attribution; the session is published all the same.
        EXPECT_EQ(session->copyright(), QString());
        EXPECT_EQ(GoogleMapTiles::current(), session);
    }
}

TEST_F(MapTileServiceTest, CallsMadeTogetherShareOneOpening) {
    scriptWorkingService();

    // These tasks start running when they are called, not when they are awaited, so all three are
    // under way before the first wait. The second and third must join the opening of the first
    // instead of starting their own.
    QCoro::Task<std::optional<GoogleTileSession>> calls[] = {GoogleMapTiles::ensure(), GoogleMapTiles::ensure(),
                                                              GoogleMapTiles::ensure()};
    std::optional<GoogleTileSession> results[3];
    for (int i = 0; i < 3; ++i) results[i] = waitForTask(std::move(calls[i]));

    for (const auto& result : results) {
        ASSERT_TRUE(result);
        EXPECT_EQ(result->session(), u"S1"_s);
    }
    // One configuration read, one session request and one signal for three callers, each of whom
    // still gets the full session.
    EXPECT_EQ(configCalls, 1);
    EXPECT_EQ(sessionRequests(), 1);
    EXPECT_EQ(published, 1);
}
