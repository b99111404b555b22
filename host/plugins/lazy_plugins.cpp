#include "plugins/lazy_plugins.h"

namespace tarvo::host {

// The last argument begins the warning: "Sounds stay off: " followed by the library's error text.
LazyAudioPlayer::LazyAudioPlayer(const QString& modulePath)
    : sounds_(modulePath, "tarvo_audio_create_player", "Sounds stay off") {}

void LazyAudioPlayer::play(const QString& channel, const QString& resourcePath, double volume) {
    sounds_.target().play(channel, resourcePath, volume);
}

void LazyAudioPlayer::stop(const QString& channel) {
    if (AudioPlugin* sounds = sounds_.ifLoaded()) sounds->stop(channel);
}

LazyPrinting::LazyPrinting(const QString& modulePath)
    : printing_(modulePath, "tarvo_printing_create_plugin", "Printing stays off") {}

QCoro::Task<PrintOutcome> LazyPrinting::printPdf(QByteArray pdf, QString jobName, QWidget* parent) {
    // Not a coroutine itself: the module is opened during this call, and the caller awaits the
    // plug-in's own task.
    return printing_.target().printPdf(std::move(pdf), std::move(jobName), parent);
}

LazyLocation::LazyLocation(const QString& modulePath)
    : location_(modulePath, "tarvo_location_create_plugin", "Device location stays off") {}

QCoro::Task<bool> LazyLocation::isServiceEnabled() { return location_.target().isServiceEnabled(); }

QCoro::Task<LocationPermission> LazyLocation::checkPermission() { return location_.target().checkPermission(); }

QCoro::Task<LocationPermission> LazyLocation::requestPermission() { return location_.target().requestPermission(); }

QCoro::Task<std::optional<GeoPosition>> LazyLocation::currentPosition(std::chrono::milliseconds limit) {
    return location_.target().currentPosition(limit);
}

std::optional<GeoPosition> LazyLocation::lastKnownPosition() const { return location_.target().lastKnownPosition(); }

int LazyLocation::startUpdates(std::function<void(const GeoPosition&)> onPosition, std::chrono::milliseconds interval) {
    return location_.target().startUpdates(std::move(onPosition), interval);
}

void LazyLocation::stopUpdates(int id) {
    // With no plug-in made, no id can have come from the module, so there is nothing to stop.
    if (LocationPlugin* location = location_.ifLoaded()) location->stopUpdates(id);
}

LazyConnectivity::LazyConnectivity(const QString& modulePath)
    : connectivity_(modulePath, "tarvo_connectivity_create_plugin", "The connection state stays unknown") {}

void LazyConnectivity::setChangeHandler(std::function<void(const QList<ConnectionKind>&)> handler) {
    // Removing a handler never set opens nothing.
    if (!handler) {
        if (ConnectivityPlugin* connectivity = connectivity_.ifLoaded()) connectivity->setChangeHandler({});
        // Going on to target() would open the module just to clear a handler.
        return;
    }
    connectivity_.target().setChangeHandler(std::move(handler));
}

}  // namespace tarvo::host
