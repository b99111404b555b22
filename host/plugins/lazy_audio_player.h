#pragma once

#include "framework/platform/audio_plugin.h"

#include <QtCore/QLibrary>

#include <memory>

namespace tarvo::host {

// Sounds through the audio module of the data folder, loaded at the first sound: the media libraries it
// brings would otherwise load with the program and delay its first frame. Without the module the
// program stays silent.
class LazyAudioPlayer : public AudioPlugin {
public:
    explicit LazyAudioPlayer(const QString& modulePath);
    ~LazyAudioPlayer() override;
    bool isAvailable() const override { return player() != nullptr; }
    void play(const QString& channel, const QString& resourcePath, double volume) override;
    void stop(const QString& channel) override;

private:
    AudioPlugin* player() const;

    mutable QLibrary module_;  // never unloaded: the player's code lives in it
    mutable bool tried_ = false;
    mutable std::unique_ptr<AudioPlugin> player_;
};

}  // namespace tarvo::host
