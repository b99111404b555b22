/*
 * Records audio calls instead of playing sound, keeping the full arguments of plays in one log and
 * the order of plays and stops in another.
 */
#pragma once

#include "framework/platform/audio_plugin.h"
#include "support/fake_plugin.h"

#include <QtCore/QList>

namespace tarvo {

class FakeAudio : public FakePlugin<AudioPlugin> {
public:
    struct Play {
        QString channel;
        QString resourcePath;
        double volume = 0;
    };

    void play(const QString& channel, const QString& resourcePath, double volume) override {
        plays_.append({channel, resourcePath, volume});
        calls_.append("play " + channel);
    }
    // Leaves plays_ alone: a play and a stop give two calls but one play.
    void stop(const QString& channel) override { calls_.append("stop " + channel); }
    const QList<Play>& plays() const { return plays_; }
    // "play <channel>" and "stop <channel>" in call order.
    const QStringList& calls() const { return calls_; }

private:
    QList<Play> plays_;
    QStringList calls_;
};

}  // namespace tarvo
