#pragma once

#include "framework/platform/audio_plugin.h"

#include <QtCore/QHash>

class QSoundEffect;

namespace tarvo::host {

// Short sounds through QSoundEffect, one effect per channel, kept for the channel's next sound.
class QtAudioPlayer : public AudioPlugin {
public:
    ~QtAudioPlayer() override;
    bool isAvailable() const override { return true; }
    void play(const QString& channel, const QString& resourcePath, double volume) override;
    void stop(const QString& channel) override;

private:
    QHash<QString, QSoundEffect*> channels_;
};

}  // namespace tarvo::host
