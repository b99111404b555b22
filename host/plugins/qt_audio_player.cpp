#include "qt_audio_player.h"

#include <QtCore/QUrl>
#include <QtMultimedia/QSoundEffect>
#include <algorithm>

namespace tarvo::host {

QtAudioPlayer::~QtAudioPlayer() { qDeleteAll(effects_); }

void QtAudioPlayer::play(const QString& resourcePath, double volume) {
    QSoundEffect*& effect = effects_[resourcePath];
    if (!effect) {
        effect = new QSoundEffect;
        effect->setSource(resourcePath.startsWith(':') ? QUrl("qrc" + resourcePath) : QUrl::fromLocalFile(resourcePath));
    }
    effect->setVolume(float(std::clamp(volume, 0.0, 1.0)));
    effect->play();
}

}  // namespace tarvo::host
