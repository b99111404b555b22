#include "core/services/operation_feedback_service.h"

#include "core/services/feedback_sound.h"
#include "framework/async/warn_about_exception.h"
#include "framework/platform/platform_registrar.h"

#include <QtWidgets/QApplication>

namespace tarvo {

namespace {

bool playShippedSound(const QString& channel, const QString& resourcePath) {
    AudioPlugin& audio = platformRegistrar().audio();
    if (!audio.isAvailable()) return false;
    audio.stop(channel);
    audio.play(channel, resourcePath, 1.0);
    return true;
}

void playSystemSound(SystemSound sound) {
    // The desktop offers an alert tone only; a click has no system sound here.
    if (sound == SystemSound::alert) QApplication::beep();
}

}  // namespace

// The desktop has no haptic facility, so the impulse step gives nothing and the level goes unused.
QCoro::Task<> OperationFeedbackService::play(QString event, HapticFeedbackLevel, bool withSound) {
    if (!withSound) co_return;
    const std::optional<FeedbackSound> sound = feedbackSoundFor(event);
    if (!sound) co_return;
    try {
        if (playShippedSound(feedbackChannelFor(event), sound->resourcePath)) co_return;
    } catch (...) {
        warnAboutException("Playing a feedback sound", std::current_exception());
    }
    try {
        playSystemSound(sound->fallback);
    } catch (...) {
        // Silence is the worst case.
    }
}

QCoro::Task<> OperationFeedbackService::success() {
    return play(u"success"_s, HapticFeedbackLevel::light);
}

QCoro::Task<> OperationFeedbackService::error() {
    return play(u"error"_s, HapticFeedbackLevel::heavy);
}

}  // namespace tarvo
