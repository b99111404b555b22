#pragma once

#include "framework/platform/audio_plugin.h"

#include <QtCore/QHash>
#include <QtCore/QtGlobal>

class QSoundEffect;

namespace tarvo::host {

// Short sounds through QSoundEffect, one effect per channel, kept for the channel's next sound.
class SoundEffectPlayer : public AudioPlugin {
public:
    ~SoundEffectPlayer() override;
    bool isAvailable() const override { return true; }
    void play(const QString& channel, const QString& resourcePath, double volume) override;
    void stop(const QString& channel) override;

private:
    QHash<QString, QSoundEffect*> channels_;
};

}  // namespace tarvo::host

// The module's entry: a new player, owned by the caller.
extern "C" Q_DECL_EXPORT tarvo::AudioPlugin* tarvo_audio_create_player();
