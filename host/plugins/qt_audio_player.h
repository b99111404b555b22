#pragma once

#include "framework/platform/audio_plugin.h"

#include <QtCore/QHash>

class QSoundEffect;

namespace tarvo::host {

// Short sounds through QSoundEffect; one loaded effect per sound, kept for the next play.
class QtAudioPlayer : public AudioPlugin {
public:
    ~QtAudioPlayer() override;
    bool isAvailable() const override { return true; }
    void play(const QString& resourcePath, double volume) override;

private:
    QHash<QString, QSoundEffect*> effects_;
};

}  // namespace tarvo::host
