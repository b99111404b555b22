/*
 * Plays each channel's sounds through one QSoundEffect, created at the channel's first play and
 * deleted with the player. A new sound cuts off the last one on its channel, while other channels
 * play on.
 */
#include "sound_effect_player.h"

#include <QtCore/QUrl>
#include <QtMultimedia/QSoundEffect>
#include <algorithm>

namespace tarvo::host {

SoundEffectPlayer::~SoundEffectPlayer() { qDeleteAll(channels_); }

void SoundEffectPlayer::play(const QString& channel, const QString& resourcePath, double volume) {
    // A reference into the hash, so the effect created below is stored under the channel.
    QSoundEffect*& effect = channels_[channel];
    if (!effect) effect = new QSoundEffect;
    effect->stop();
    // ":/a.wav" becomes "qrc:/a.wav", the URL form of a Qt resource.
    const QUrl source = resourcePath.startsWith(':') ? QUrl("qrc" + resourcePath) : QUrl::fromLocalFile(resourcePath);
    if (effect->source() != source) effect->setSource(source);
    effect->setVolume(float(std::clamp(volume, 0.0, 1.0)));
    effect->play();
}

void SoundEffectPlayer::stop(const QString& channel) {
    if (QSoundEffect* effect = channels_.value(channel)) effect->stop();
}

}  // namespace tarvo::host

tarvo::AudioPlugin* tarvo_audio_create_player() { return new tarvo::host::SoundEffectPlayer; }
