/*
 * Drives the map's tile layer and its credits through the states of the tile session: attempt
 * running, no session, session current, session lost. The fixture replaces the process-wide
 * GoogleMapTiles set-up with one that reads the test's clock, store and gate, so a test decides
 * when an attempt ends and what it finds. Layers get their images from a loopback fetcher or from
 * InstantTiles, and both record what was asked for. Painting with grab() is what sets tile
 * requests off, so the tests grab before they wait for tiles or count requests.
 */
#include "core/services/google_map_tiles.h"
#include "core/services/preference_store.h"
#include "core/services/tile_service_client.h"
#include "core/widgets/brand/google_maps_logo.h"
#include "core/widgets/map/map_attribution_label.h"
#include "core/widgets/map/osm_attribution.h"
#include "core/widgets/map/tarvo_tile_layer.h"
#include "framework/async/wait_for_task.h"
#include "support/loopback_image_fetcher.h"
#include "support/png_bytes.h"
#include "support/fake_backend.h"
#include "support/fake_link_opener.h"
#include "support/gate.h"
#include "support/map/instant_tiles.h"
#include "support/scoped_fake_platform.h"
#include "support/view_helpers.h"

#include <QtCore/QDate>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrlQuery>
#include <gtest/gtest.h>

#include <functional>

namespace tarvo {
namespace {

using Source = TarvoTileLayer::Source;

// The tile session service over a private store: the backend's configuration waits at a gate and
// never gives a key, so an attempt fails once the test opens the gate; a session the test stores
// becomes current at the next attempt after the retry pause.
class MapTilesTest : public ::testing::Test {
protected:
    // The set-up keeps a raw pointer to the store and lambdas that read this fixture, so it must
    // not outlive the test; TearDown() replaces it before the members are destroyed.
    void SetUp() override {
        store_ = std::make_unique<PreferenceStore>(dir_.filePath("prefs.sqlite"));
        GoogleMapTilesSetup setup;
        setup.now = [this] { return now_; };
        setup.loadConfig = [this]() -> QCoro::Task<Json> {
            co_await configGate_;
            co_return Json{{"data", Json::object()}};
        };
        setup.clientFactory = [] { return std::make_unique<TileServiceClient>(u"http://127.0.0.1:9"_s); };
        setup.store = store_.get();
        GoogleMapTiles::overrideForTests(setup);
        // One dark green image answers every GET, which lets a test recognise a painted tile by
        // its colour alone, whatever its address.
        backend_.onPattern("GET", "/.*").reply(FakeReply(200, pngBytes(Qt::darkGreen), "image/png"));
    }
    void TearDown() override { GoogleMapTiles::overrideForTests(GoogleMapTiles::defaultSetup()); }

    // Writes a session that is valid for one day of the test's clock into the store, in the JSON
    // form the service reads back. Nothing changes on screen until makeStoredSessionCurrent()
    // runs. The returned copy lets a test compare addresses and headers with what the layer uses.
    GoogleTileSession storeSession(const QString& copyright) {
        GoogleTileSession session("k", "s-1", now_.addDays(1), "ar-EG",
                                  {{u"Referer"_s, u"https://tarvo.app"_s}}, copyright);
        store_->setString(QString::fromLatin1(GoogleMapTiles::preferenceKey),
                          QString::fromStdString(session.toJson().dump()));
        return session;
    }
    // Moves the test's clock one second past the retry pause, since an attempt made earlier would
    // still fall within it, then waits for the new attempt to read the store. Call storeSession()
    // first. The assertion ends only this helper, so a calling test carries on after a failure
    // here.
    void makeStoredSessionCurrent() {
        now_ = now_.addSecs(GoogleMapTiles::retryPause.count() + 1);
        waitForTask(GoogleMapTiles::ensure());
        ASSERT_TRUE(GoogleMapTiles::current().has_value());
    }

    // Members are destroyed in reverse order, so the store goes before the directory that holds
    // its file.
    QTemporaryDir dir_;
    std::unique_ptr<PreferenceStore> store_;
    QDateTime now_ = QDateTime::currentDateTime();
    test::Gate configGate_;
    FakeBackend backend_;
    // Declared after backend_ because its initialiser reads the backend's base address.
    LoopbackImageFetcher fetcher_{backend_.baseUrl()};
};

TEST_F(MapTilesTest, TilesWaitForTheSessionAttemptThenComeFromOpenStreetMapThenFromTheSession) {
    QWidget map;
    map.resize(512, 400);
    auto* layer = new TarvoTileLayer(&map, &fetcher_);
    layer->resize(map.size());
    layer->setView(30.0444, 31.2357, 12);
    auto* credit = new OsmAttribution(&map);
    credit->resize(map.size());
    map.show();
    layer->grab();

    // The attempt is still running: no tiles at all.
    EXPECT_FALSE(layer->isReady());
    // Source::none differs from the public source: until the attempt ends the layer doesn't yet
    // know whose tiles to show, and asking early would fetch public tiles that a session then
    // replaces.
    EXPECT_EQ(layer->source(), Source::none);
    EXPECT_TRUE(fetcher_.asked.isEmpty());
    EXPECT_FALSE(findByKey(credit, "osm_attribution_openstreetmap")->isHidden());

    // Lets loadConfig answer with an empty data object, so the attempt ends without a session and
    // the layer turns to public tiles.
    configGate_.open();
    ASSERT_TRUE(waitUntil([&] { return layer->isReady(); }));
    EXPECT_FALSE(GoogleMapTiles::current().has_value());
    EXPECT_EQ(layer->source(), Source::openStreetMap);
    EXPECT_EQ(layer->urlTemplate(), "https://tile.openstreetmap.org/{z}/{x}/{y}.png");
    layer->grab();
    ASSERT_TRUE(waitUntil([&] { return layer->loadedTileCount() > 0; }));
    ASSERT_FALSE(fetcher_.asked.isEmpty());
    QStringList paths;
    for (const auto& asked : fetcher_.asked) {
        EXPECT_EQ(asked.url.host(), "tile.openstreetmap.org");
        // The session's own headers, such as Referer, must not travel with public tiles, nor may
        // the backend's Authorization header.
        EXPECT_TRUE(asked.headers.isEmpty());
        paths << asked.url.path();
    }
    // The tile under the view's centre: (31.2357 + 180) / 360 * 4096 = 2403.4 gives column 2403 at
    // zoom 12.
    EXPECT_TRUE(paths.contains("/12/2403/1689.png")) << paths.join(' ').toStdString();
    for (const RecordedRequest& request : backend_.requests()) EXPECT_FALSE(request.headers.contains("Authorization"));

    const GoogleTileSession session = storeSession(u"  Map data ©2026 Google, ORION-ME  "_s);
    makeStoredSessionCurrent();
    EXPECT_EQ(layer->source(), Source::session);
    EXPECT_EQ(layer->urlTemplate(), session.urlTemplate());
    // Public tiles are dropped with the change of source, before the next paint, so the two
    // sources never mix in one picture.
    EXPECT_EQ(layer->loadedTileCount(), 0);
    // Marks where the requests made under the session begin; those before it went to the public
    // source.
    const qsizetype before = fetcher_.asked.size();
    layer->grab();
    ASSERT_TRUE(waitUntil([&] { return layer->loadedTileCount() > 0; }));
    for (qsizetype i = before; i < fetcher_.asked.size(); ++i) {
        EXPECT_EQ(fetcher_.asked[i].url.host(), QUrl(session.urlTemplate()).host());
        EXPECT_TRUE(fetcher_.asked[i].url.path().startsWith("/v1/2dtiles/12/"));
        EXPECT_EQ(fetcher_.asked[i].headers, session.headers());
        EXPECT_EQ(QUrlQuery(fetcher_.asked[i].url).queryItemValue("session"), "s-1");
    }

    // The same session again keeps the layer with its tiles.
    const int loaded = layer->loadedTileCount();
    // The signal is sent by hand with the session unchanged. A layer that rebuilt itself on every
    // signal would lose its tiles and fetch them again.
    emit GoogleMapTiles::instance().currentChanged();
    EXPECT_EQ(layer->loadedTileCount(), loaded);

    // The credits follow the session.
    EXPECT_TRUE(findByKey(credit, "osm_attribution_openstreetmap")->isHidden());
    EXPECT_FALSE(findByKey(credit, "osm_attribution_google_logo")->isHidden());
    EXPECT_EQ(findByKey<GoogleMapsLogo>(credit, "osm_attribution_google_logo")->accessibleName(), "Google Maps");
    EXPECT_EQ(findByKey<MapAttributionLabel>(credit, "osm_attribution_google_copyright")->text(),
              "Map data ©2026 Google, ORION-ME");
}

// Walks one layer from public tiles to a session and back. The loaded count must be zero after the
// way back, which shows that neither the session's tiles nor the earlier public ones are reused.
TEST_F(MapTilesTest, ANewSessionMakesANewLayerAndLosingItBringsFreshPublicTiles) {
    configGate_.open();
    TarvoTileLayer layer(nullptr, &fetcher_);
    layer.resize(256, 256);
    layer.show();
    ASSERT_TRUE(waitUntil([&] { return layer.isReady(); }));
    layer.grab();
    ASSERT_TRUE(waitUntil([&] { return layer.loadedTileCount() > 0; }));

    storeSession({});
    makeStoredSessionCurrent();
    EXPECT_EQ(layer.source(), Source::session);
    layer.grab();
    ASSERT_TRUE(waitUntil([&] { return layer.loadedTileCount() > 0; }));

    // Forgetting the session (as on a new set-up) leaves no session: public tiles, fetched afresh.
    GoogleMapTilesSetup setup;
    setup.now = [this] { return now_; };
    setup.loadConfig = []() -> QCoro::Task<Json> { co_return Json::object(); };
    setup.store = store_.get();
    GoogleMapTiles::overrideForTests(setup);
    // Checked without waiting: the layer has to follow the lost session during the call itself,
    // and goes straight to public tiles instead of back to none.
    EXPECT_EQ(layer.source(), Source::openStreetMap);
    EXPECT_EQ(layer.loadedTileCount(), 0);
}

TEST_F(MapTilesTest, ALayerKeepsItsTilesWithinItsBoundsAndFetchesADroppedTileAgainWhenShownAgain) {
    configGate_.open();
    InstantTiles tiles;
    // The byte bound of 1 GiB is far out of reach here, so the count of six decides what is
    // dropped.
    TarvoTileLayer layer(nullptr, &tiles, TileCacheBounds{.tiles = 6, .bytes = 1LL << 30});
    layer.resize(256, 256);
    layer.show();
    ASSERT_TRUE(waitUntil([&] { return layer.isReady(); }));
    // A tile at zoom 12 spans 360 / 4096 = 0.088 degrees, so each step of 0.5 degrees moves the
    // view by more than five tiles. The layer is only one tile wide, so no step shows a tile of
    // the step before, and twenty steps overrun the bound many times.
    for (int step = 0; step < 20; ++step) {
        layer.setView(30.0, 31.0 + step * 0.5, 12);
        layer.grab();
        EXPECT_LE(layer.loadedTileCount(), 6);
    }
    const QString firstTile = tiles.asked.first();
    layer.setView(30.0, 31.0, 12);
    layer.grab();
    EXPECT_EQ(tiles.asked.count(firstTile), 2) << "dropped to make room, fetched again when in view again";

    // A view that needs more tiles than the bounds hold asks for each of them once.
    layer.resize(1024, 1024);
    layer.setView(30.0, 40.0, 12);
    layer.grab();
    const qsizetype asked = tiles.asked.size();
    layer.grab();
    layer.grab();
    EXPECT_EQ(tiles.asked.size(), asked);
    EXPECT_LE(layer.loadedTileCount(), 6);
}

TEST_F(MapTilesTest, AnUnchangedViewIsPaintedFromItsPictureWhichIsRemadeWhenTheViewChangesOrATileArrives) {
    configGate_.open();
    InstantTiles tiles;
    TarvoTileLayer layer(nullptr, &tiles);
    layer.resize(300, 200);
    layer.setView(30.0, 31.0, 12);
    layer.show();
    ASSERT_TRUE(waitUntil([&] { return layer.isReady(); }));
    // Each call paints the layer, so it can itself start fetches and add to the rebuild count; the
    // order and number of calls below matter.
    const auto tileShownInTheMiddle = [&] {
        return layer.grab().toImage().pixelColor(150, 100) == QColor(Qt::darkGreen);
    };
    // The first result is ignored because the tile may arrive only while that picture is being
    // drawn; the second must show it.
    tileShownInTheMiddle();
    ASSERT_TRUE(tileShownInTheMiddle());

    struct Change {
        const char* name;
        std::function<void()> make;
        // Whether the first picture after the change already has a tile in the middle, because one
        // kept from the earlier view covers that spot.
        bool tileInTheMiddleKept;
    };
    // Each change builds on the one before. Moving 0.2 degrees at zoom 12 is about 583 pixels,
    // more than the 300 pixel width, so nothing shown stays in view; zooming needs other tiles
    // altogether. Widening by 20 pixels shifts the centre to 160, so pixel 150 still shows a place
    // that was in view.
    const Change changes[] = {
        {"moved", [&] { layer.setView(30.0, 31.2, 12); }, false},
        {"zoomed", [&] { layer.setView(30.0, 31.2, 13); }, false},
        {"resized", [&] { layer.resize(320, 200); }, true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make();
        // Read after the change and before the paint, so the paint alone must account for exactly
        // one rebuild.
        const int before = layer.viewRebuildCount();
        EXPECT_EQ(tileShownInTheMiddle(), change.tileInTheMiddleKept);
        EXPECT_EQ(layer.viewRebuildCount(), before + 1);
        // A tile fetched for this view arrives while it is drawn, and its arrival alone brings it in.
        EXPECT_TRUE(tileShownInTheMiddle());
        const int settled = layer.viewRebuildCount();
        layer.repaint();
        layer.grab();
        EXPECT_EQ(layer.viewRebuildCount(), settled) << "an unchanged view is painted from its picture";
    }
}

TEST_F(MapTilesTest, CreditsReadAndOpenTheTermsOfTheTilesShown) {
    ScopedFakePlatform platform;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // A new set-up forgets the session that the previous direction made current, so both
        // passes start from the public credit.
        GoogleMapTiles::overrideForTests({.now = [this] { return now_; }, .store = store_.get()});
        OsmAttribution credit;
        credit.setLayoutDirection(direction);
        credit.resize(400, 300);
        credit.show();
        auto* openStreetMap = findByKey<MapAttributionLabel>(&credit, "osm_attribution_openstreetmap");
        EXPECT_EQ(openStreetMap->text(), "OpenStreetMap contributors");
        EXPECT_EQ(openStreetMap->accessibleName(), "OpenStreetMap contributors");
        // QRect::right() is x + width - 1, so 395 means a gap of 4 pixels. The expected corner is
        // the same in both directions: this credit isn't mirrored.
        EXPECT_EQ(openStreetMap->geometry().right(), 400 - 1 - 4) << direction;
        EXPECT_EQ(openStreetMap->geometry().bottom(), 300 - 1 - 4);
        click(openStreetMap);
        EXPECT_EQ(platform.linkOpener().openedUrls().last(), QUrl("https://www.openstreetmap.org/copyright"));

        storeSession(u"   "_s);
        makeStoredSessionCurrent();
        auto* logo = findByKey(&credit, "osm_attribution_google_logo");
        auto* copyright = findByKey<MapAttributionLabel>(&credit, "osm_attribution_google_copyright");
        EXPECT_EQ(copyright->text(), u"Map data ©%1 Google"_s.arg(QDate::currentDate().year()));
        EXPECT_EQ(copyright->accessibleName(), copyright->text());
        EXPECT_EQ(logo->height(), 16);
        const bool startIsLeft = direction == Qt::LeftToRight;
        EXPECT_EQ(logo->x() < copyright->x(), startIsLeft) << direction;
        click(copyright);
        EXPECT_EQ(platform.linkOpener().openedUrls().last(),
                  QUrl("https://www.google.com/intl/ar_EG/help/terms_maps/"));
    }
}

TEST(OsmAttributionText, BlankCopyrightFallsBackToGooglesMapDataLine) {
    const std::tuple<QString, int, QString> cases[] = {
        {"", 2026, "Map data ©2026 Google"},
        {" \t ", 2031, "Map data ©2031 Google"},
        {" Imagery ©2026 Airbus ", 2026, "Imagery ©2026 Airbus"},
    };
    for (const auto& [given, year, expected] : cases)
        EXPECT_EQ(OsmAttribution::googleCopyrightText(given, year), expected) << given.toStdString();
}

}  // namespace
}  // namespace tarvo
