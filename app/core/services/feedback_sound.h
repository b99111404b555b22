#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The platform's own sounds, played when a feedback sound cannot be.
enum class SystemSound { click, alert };

struct FeedbackSound {
    QString resourcePath;  // a sound that ships with the app
    SystemSound fallback;
};

// The sound of a feedback event ("scan_error", "success", ...); nothing for an unknown event.
std::optional<FeedbackSound> feedbackSoundFor(const QString& event);

// The audio channel of an event: scans, good news and everything else each keep one channel, so a
// new sound stops the last one of its kind while sounds of different kinds overlap.
QString feedbackChannelFor(const QString& event);

}  // namespace tarvo
