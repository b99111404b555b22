#pragma once

#include "framework/platform/audio_plugin.h"
#include "framework/platform/connectivity_plugin.h"
#include "framework/platform/location_plugin.h"
#include "framework/platform/printing_plugin.h"
#include "plugins/lazy_plugin.h"

namespace tarvo::host {

// Sounds through the audio module; without it the program stays silent.
class LazyAudioPlayer : public AudioPlugin {
public:
    explicit LazyAudioPlayer(const QString& modulePath);
    bool isAvailable() const override { return sounds_.target().isAvailable(); }
    void play(const QString& channel, const QString& resourcePath, double volume) override;
    void stop(const QString& channel) override;

private:
    LazyPlugin<AudioPlugin> sounds_;
};

// Printing through the printing module; without it printing reads as unavailable.
class LazyPrinting : public PrintingPlugin {
public:
    explicit LazyPrinting(const QString& modulePath);
    bool isAvailable() const override { return printing_.target().isAvailable(); }
    QCoro::Task<PrintOutcome> printPdf(QByteArray pdf, QString jobName, QWidget* parent) override;

private:
    LazyPlugin<PrintingPlugin> printing_;
};

// Device location through the location module; without it the service reads as disabled.
class LazyLocation : public LocationPlugin {
public:
    explicit LazyLocation(const QString& modulePath);
    bool isAvailable() const override { return location_.target().isAvailable(); }
    QCoro::Task<bool> isServiceEnabled() override;
    QCoro::Task<LocationPermission> checkPermission() override;
    QCoro::Task<LocationPermission> requestPermission() override;
    QCoro::Task<std::optional<GeoPosition>> currentPosition(std::chrono::milliseconds limit) override;
    std::optional<GeoPosition> lastKnownPosition() const override;
    int startUpdates(std::function<void(const GeoPosition&)> onPosition, std::chrono::milliseconds interval) override;
    void stopUpdates(int id) override;

private:
    LazyPlugin<LocationPlugin> location_;
};

// The connection state through the connectivity module, which brings the network library; without it
// the state reads as unknown, which counts as online.
class LazyConnectivity : public ConnectivityPlugin {
public:
    explicit LazyConnectivity(const QString& modulePath);
    bool isAvailable() const override { return connectivity_.target().isAvailable(); }
    QList<ConnectionKind> currentKinds() const override { return connectivity_.target().currentKinds(); }
    void setChangeHandler(std::function<void(const QList<ConnectionKind>&)> handler) override;

private:
    LazyPlugin<ConnectivityPlugin> connectivity_;
};

}  // namespace tarvo::host
