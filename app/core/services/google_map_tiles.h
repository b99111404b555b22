#pragma once

#include "core/services/google_tile_session.h"

#include <QtCore/QObject>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tarvo {

class PreferenceStore;
class TileServiceClient;

// What the tile sessions depend on; tests put in their own clock, backend read, client and limits.
struct GoogleMapTilesSetup {
    std::function<QDateTime()> now;
    // Reads the backend's public maps configuration (the REST client's answer object).
    std::function<QCoro::Task<Json>()> loadConfig;
    // Makes the HTTP client for the tile service, one for each opening.
    std::function<std::unique_ptr<TileServiceClient>()> clientFactory;
    PreferenceStore* store = nullptr;
    QString siteAddress;
    std::chrono::milliseconds configLimit{std::chrono::seconds(10)};
    std::chrono::milliseconds sessionLimit{std::chrono::seconds(12)};
    std::chrono::milliseconds viewportLimit{std::chrono::seconds(8)};
};

// The process's map tile session. `ensure` opens one when the backend serves a tile key and publishes it
// in `current`; maps without one keep the public tiles. Everything runs on the UI thread.
class GoogleMapTiles : public QObject {
    Q_OBJECT

public:
    static constexpr const char* preferenceKey = "tarvo.gmaps.tile_session.v1";
    // After a failed opening no new one is tried for this long.
    static constexpr std::chrono::seconds retryPause{120};

    // The object whose signal tells of a new current session.
    static GoogleMapTiles& instance();
    static const std::optional<GoogleTileSession>& current();

    // The current session when it is fresh and of the interface language, else a new or stored one;
    // nothing when none can be opened. Callers during an opening share it. Never throws.
    static QCoro::Task<std::optional<GoogleTileSession>> ensure();

    static GoogleMapTilesSetup defaultSetup();
    // Replaces the dependencies and forgets the session, the pause and any opening.
    static void overrideForTests(GoogleMapTilesSetup setup);

signals:
    void currentChanged();

private:
    struct Opening;

    GoogleMapTiles();
    ~GoogleMapTiles() override;

    static QCoro::Task<> runOpening(std::shared_ptr<Opening> opening);
    QCoro::Task<std::optional<GoogleTileSession>> open();
    std::optional<GoogleTileSession> fail();
    void publish(const GoogleTileSession& session);

    GoogleMapTilesSetup setup_;
    std::optional<GoogleTileSession> current_;
    std::optional<QDateTime> retryAfter_;
    std::shared_ptr<Opening> opening_;
};

}  // namespace tarvo
