/*
 * Puts off loading the sound module until isAvailable() or play() first needs it; later calls
 * reuse the player that the module's entry made.
 */
#include "lazy_audio_player.h"

namespace tarvo::host {

LazyAudioPlayer::LazyAudioPlayer(const QString& modulePath) : module_(modulePath) {}

LazyAudioPlayer::~LazyAudioPlayer() = default;

AudioPlugin* LazyAudioPlayer::player() const {
    if (!tried_) {
        // Set before the attempt, so a missing module is tried and warned about only once.
        tried_ = true;
        using Create = AudioPlugin* (*)();
        if (const auto create = reinterpret_cast<Create>(module_.resolve("tarvo_audio_create_player")))
            player_.reset(create());
        else
            qWarning("Sounds stay off: %s", qPrintable(module_.errorString()));
    }
    return player_.get();
}

void LazyAudioPlayer::play(const QString& channel, const QString& resourcePath, double volume) {
    if (AudioPlugin* sounds = player()) sounds->play(channel, resourcePath, volume);
}

void LazyAudioPlayer::stop(const QString& channel) {
    // Bypasses player(), so stopping never loads the module.
    if (player_) player_->stop(channel);
}

}  // namespace tarvo::host
