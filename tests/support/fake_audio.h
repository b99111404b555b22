#pragma once

#include "framework/platform/audio_plugin.h"
#include "support/fake_plugin.h"

#include <QtCore/QList>

namespace tarvo {

class FakeAudio : public FakePlugin<AudioPlugin> {
public:
    struct Play {
        QString resourcePath;
        double volume = 0;
    };

    void play(const QString& resourcePath, double volume) override { plays_.append({resourcePath, volume}); }
    const QList<Play>& plays() const { return plays_; }

private:
    QList<Play> plays_;
};

}  // namespace tarvo
