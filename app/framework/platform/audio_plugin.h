#pragma once

#include <QtCore/QString>

namespace tarvo {

// Short feedback sounds that ship with the application (resource paths such as ":/sounds/x.wav"), on
// named channels: a new sound on a channel stops the one it still plays; channels overlap each other.
class AudioPlugin {
public:
    virtual ~AudioPlugin() = default;
    virtual bool isAvailable() const { return false; }
    // Starts the sound and returns at once; volume from 0 to 1.
    virtual void play(const QString& channel, const QString& resourcePath, double volume) {
        (void)channel, (void)resourcePath, (void)volume;
    }
    virtual void stop(const QString& channel) { (void)channel; }
};

}  // namespace tarvo
