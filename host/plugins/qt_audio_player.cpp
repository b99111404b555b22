/*
 * Keeps one sound effect per channel, made at its first sound, so a new sound cuts off the
 * previous one on that channel only.
 */
#include "qt_audio_player.h"

#include <QtCore/QUrl>
#include <QtMultimedia/QSoundEffect>
#include <algorithm>

namespace tarvo::host {

QtAudioPlayer::~QtAudioPlayer() { qDeleteAll(channels_); }

void QtAudioPlayer::play(const QString& channel, const QString& resourcePath, double volume) {
    // A reference into the hash: a new channel is inserted as null and filled below.
    QSoundEffect*& effect = channels_[channel];
    if (!effect) effect = new QSoundEffect;
    effect->stop();
    // ":/a.wav" becomes "qrc:/a.wav"; other paths are local files.
    const QUrl source = resourcePath.startsWith(':') ? QUrl("qrc" + resourcePath) : QUrl::fromLocalFile(resourcePath);
    if (effect->source() != source) effect->setSource(source);
    effect->setVolume(float(std::clamp(volume, 0.0, 1.0)));
    effect->play();
}

void QtAudioPlayer::stop(const QString& channel) {
    if (QSoundEffect* effect = channels_.value(channel)) effect->stop();
}

}  // namespace tarvo::host
