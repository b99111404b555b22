#pragma once

#include <QtCore/QString>

namespace tarvo {

// Short feedback sounds that ship with the application (resource paths such as ":/sounds/x.wav").
class AudioPlugin {
public:
    virtual ~AudioPlugin() = default;
    virtual bool isAvailable() const { return false; }
    // Starts the sound and returns at once; volume from 0 to 1.
    virtual void play(const QString& resourcePath, double volume) { (void)resourcePath, (void)volume; }
};

}  // namespace tarvo
