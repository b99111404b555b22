/*
 * Opens a map tile session, keeps it for the process and hands it to whoever awaits it. A caller
 * gets the published session while it is fresh and in the interface language; otherwise it joins
 * the opening under way or launches one. An opening tries the stored session first, then reads the
 * key from the backend, creates a session, asks for its attribution, stores the result and
 * publishes it. Failures and exceptions start a pause that later calls respect. The shared state
 * has no locks, so it must stay on one thread.
 */
#include "core/services/google_map_tiles.h"

#include "core/config/google_tile_service.h"
#include "core/localization/app_locale_registry.h"
#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/services/preference_store.h"
#include "core/services/tile_service_client.h"
#include "core/utils/finite_number.h"
#include "core/utils/outside_json.h"
#include "framework/async/launch.h"
#include "framework/async/with_timeout.h"

#include <coroutine>
#include <limits>
#include <vector>

namespace tarvo {

// One opening under way, awaited by every caller that arrived while it ran.
struct GoogleMapTiles::Opening {
    bool done = false;
    std::optional<GoogleTileSession> result;
    std::vector<std::coroutine_handle<>> waiters;

    // A separate awaiter, because g++ copies an awaitable that is awaited directly.
    struct Awaiter {
        Opening* opening;
        bool await_ready() const noexcept { return opening->done; }
        void await_suspend(std::coroutine_handle<> waiter) { opening->waiters.push_back(waiter); }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() noexcept { return Awaiter{this}; }

    // Sets the result and `done` before resuming, because a resumed caller reads the result at
    // once and a late one must pass await_ready. The caller must hold a shared pointer to this
    // object until the loop ends.
    void finish(std::optional<GoogleTileSession> session) {
        result = std::move(session);
        done = true;
        for (auto waiter : std::exchange(waiters, {})) waiter.resume();
    }
};

namespace {

QString languageTag() { return AppLocaleRegistry::isEn() ? u"en-US"_s : u"ar-EG"_s; }

// Unreadable bytes become a null value, which memberText and fromJson both treat as having no
// members, so broken input takes the same path as missing fields.
Json parsedOrNull(const QByteArray& bytes) { return parseOutsideJson(bytes).value_or(Json()); }

QString memberText(const Json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto found = object.find(key);
    return found == object.end() ? QString() : jsonText(*found);
}

std::optional<GoogleTileSession> storedSession(PreferenceStore& store) {
    const std::optional<QString> stored = store.getString(QString::fromLatin1(GoogleMapTiles::preferenceKey));
    if (!stored) return std::nullopt;
    return GoogleTileSession::fromJson(parsedOrNull(stored->toUtf8()));
}

// The limit keeps the multiplication within qint64: 1700000000 seconds become 1700000000000 ms,
// while anything beyond ±9223372036854775 gives nothing.
std::optional<QDateTime> expiryFromSeconds(const QString& text) {
    const std::optional<qint64> seconds = parseInteger(text);
    constexpr qint64 most = std::numeric_limits<qint64>::max() / 1000;
    if (!seconds || *seconds > most || *seconds < -most) return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*seconds * 1000);
}

QByteArray sessionRequestBody(const QString& tag) {
    const Json body{{"mapType", "roadmap"}, {"language", tag}, {"region", "EG"}};
    return QByteArray::fromStdString(body.dump());
}

// The attribution of the tiles over Egypt; empty when the service does not give it.
QCoro::Task<QString> attribution(TileServiceClient& client, QString session, QString key, QByteArray referer,
                                 std::chrono::milliseconds limit) {
    // One fixed view is asked about, so the text does not follow what the map shows later.
    const QueryParams query{{u"session"_s, session}, {u"key"_s, key},
                            {u"zoom"_s, u"6"_s},  {u"north"_s, u"31.7"_s},
                            {u"south"_s, u"22"_s}, {u"east"_s, u"36.9"_s},
                            {u"west"_s, u"24.7"_s}};
    const TileServiceHeaders headers{{"Referer", referer}};
    const TileServiceAnswer answer = co_await client.get(u"/tile/v1/viewport"_s, query, headers, limit);
    // Any status but 200 yields an empty text and the opening goes on, whereas an exception here
    // fails it whole.
    if (answer.status != 200) co_return QString();
    co_return memberText(parsedOrNull(answer.body), "copyright");
}

}  // namespace

GoogleMapTiles::GoogleMapTiles() : setup_(defaultSetup()) {}

GoogleMapTiles::~GoogleMapTiles() = default;

GoogleMapTiles& GoogleMapTiles::instance() {
    static GoogleMapTiles tiles;
    return tiles;
}

const std::optional<GoogleTileSession>& GoogleMapTiles::current() { return instance().current_; }

GoogleMapTilesSetup GoogleMapTiles::defaultSetup() {
    GoogleMapTilesSetup setup;
    setup.now = &QDateTime::currentDateTime;
    setup.loadConfig = [] { return LaravelScope::backend().get(endpoints::publicMapsConfig.collection()); };
    setup.clientFactory = [] { return std::make_unique<TileServiceClient>(GoogleTileService::baseUrl()); };
    setup.store = &preferences();
    setup.siteAddress = GoogleTileService::siteAddress();
    return setup;
}

void GoogleMapTiles::overrideForTests(GoogleMapTilesSetup setup) {
    GoogleMapTiles& tiles = instance();
    tiles.setup_ = std::move(setup);
    tiles.retryAfter_.reset();
    // Waiters of a dropped opening are still resumed, as its coroutine holds its own pointer to
    // it.
    tiles.opening_.reset();
    if (std::exchange(tiles.current_, std::nullopt)) emit tiles.currentChanged();
}

QCoro::Task<std::optional<GoogleTileSession>> GoogleMapTiles::ensure() {
    GoogleMapTiles& tiles = instance();
    const QDateTime now = tiles.setup_.now();
    if (tiles.current_ && tiles.current_->isFresh(now) && tiles.current_->language() == languageTag()) {
        std::optional<GoogleTileSession> published = tiles.current_;  // a copy: co_return would move from it
        co_return published;
    }
    // The pause also holds back the stored session, which open() would read.
    if (tiles.retryAfter_ && now < *tiles.retryAfter_) co_return std::nullopt;

    std::shared_ptr<Opening> opening = tiles.opening_;
    if (!opening) {
        opening = std::make_shared<Opening>();
        // Set before launching: the opening may finish without suspending, and runOpening must
        // then find it here to clear it. Otherwise a finished opening would stay and answer later
        // calls with its old result.
        tiles.opening_ = opening;
        launch(runOpening(opening), "Opening a map tile session");
    }
    co_await *opening;
    std::optional<GoogleTileSession> result = opening->result;
    co_return result;
}

QCoro::Task<> GoogleMapTiles::runOpening(std::shared_ptr<Opening> opening) {
    GoogleMapTiles& tiles = instance();
    std::optional<GoogleTileSession> session;
    // Without the catch, an exception would skip finish and leave the waiters suspended for good.
    try {
        session = co_await tiles.open();
    } catch (...) {
        session = tiles.fail();
    }
    // Cleared before the waiters resume, so one that calls ensure again does not join the finished
    // opening. The comparison protects an opening that has replaced this one after
    // overrideForTests.
    if (tiles.opening_ == opening) tiles.opening_.reset();
    opening->finish(std::move(session));
}

QCoro::Task<std::optional<GoogleTileSession>> GoogleMapTiles::open() {
    // A copy, so one opening uses one set of dependencies throughout.
    const GoogleMapTilesSetup setup = setup_;
    // Taken once, so the stored check, the request and the saved session agree even if the
    // interface language changes meanwhile.
    const QString tag = languageTag();
    if (std::optional<GoogleTileSession> stored = storedSession(*setup.store);
        stored && stored->isFresh(setup.now()) && stored->language() == tag) {
        publish(*stored);
        co_return stored;
    }

    const Json config = co_await withTimeout(setup.loadConfig(), setup.configLimit);
    const auto data = config.find("data");
    const QString key = data != config.end() ? memberText(*data, "web_key").trimmed() : QString();
    if (key.isEmpty()) co_return fail();

    std::unique_ptr<TileServiceClient> client = setup.clientFactory();
    const QByteArray referer = setup.siteAddress.toUtf8();
    const QByteArray request = sessionRequestBody(tag);
    const TileServiceHeaders headers{{"Referer", referer}, {"Content-Type", "application/json"}};
    const QueryParams keyQuery{{u"key"_s, key}};
    const TileServiceAnswer created =
        co_await client->post(u"/v1/createSession"_s, keyQuery, headers, request, setup.sessionLimit);
    if (created.status != 200) co_return fail();

    const Json answer = parsedOrNull(created.body);
    const QString token = memberText(answer, "session");
    const std::optional<QDateTime> expiresAt = expiryFromSeconds(memberText(answer, "expiry"));
    if (token.isEmpty() || !expiresAt) co_return fail();

    const QString copyright = co_await attribution(*client, token, key, referer, setup.viewportLimit);
    const QMap<QString, QString> sessionHeaders{{u"Referer"_s, setup.siteAddress}};
    GoogleTileSession session(key, token, *expiresAt, tag, sessionHeaders, copyright);
    // Storing comes before publishing, so a session that cannot be stored is not published and
    // starts the pause.
    if (!setup.store->setString(QString::fromLatin1(preferenceKey), QString::fromStdString(session.toJson().dump())))
        co_return fail();
    retryAfter_.reset();
    publish(session);
    co_return session;
}

std::optional<GoogleTileSession> GoogleMapTiles::fail() {
    // A failure at 10:00:00 blocks until 10:02:00, when the strict comparison in ensure lets a new
    // opening through.
    retryAfter_ = setup_.now().addSecs(retryPause.count());
    return std::nullopt;
}

void GoogleMapTiles::publish(const GoogleTileSession& session) {
    // An equal session sends no signal. A new one is set before the signal, so a slot that calls
    // current() already sees it.
    if (current_ == session) return;
    current_ = session;
    emit currentChanged();
}

}  // namespace tarvo
