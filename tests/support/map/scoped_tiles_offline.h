#pragma once

#include "core/services/google_map_tiles.h"
#include "core/services/preference_store.h"
#include "core/services/tile_service_client.h"
#include "support/gate.h"

#include <QtCore/QTemporaryDir>

namespace tarvo {

// Holds maps at their session attempt, so they fetch no tile from the internet, until it ends.
class ScopedTilesOffline {
public:
    ScopedTilesOffline() {
        GoogleMapTilesSetup setup = GoogleMapTiles::defaultSetup();
        setup.loadConfig = [this]() -> QCoro::Task<Json> {
            co_await gate_;
            co_return Json{{"data", Json::object()}};
        };
        setup.clientFactory = [] { return std::make_unique<TileServiceClient>(u"http://127.0.0.1:9"_s); };
        setup.store = &store_;
        GoogleMapTiles::overrideForTests(setup);
    }
    ~ScopedTilesOffline() {
        gate_.open();
        GoogleMapTiles::overrideForTests(GoogleMapTiles::defaultSetup());
    }
    // Ends the session attempt without a session: maps then ask for the public tiles.
    void endSessionAttempt() { gate_.open(); }

    ScopedTilesOffline(const ScopedTilesOffline&) = delete;
    ScopedTilesOffline& operator=(const ScopedTilesOffline&) = delete;

private:
    QTemporaryDir dir_;
    PreferenceStore store_{dir_.filePath(u"tiles.sqlite"_s)};
    test::Gate gate_;
};

}  // namespace tarvo
