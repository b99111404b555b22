#pragma once

#include <QtCore/QString>

namespace tarvo {

// Holds the write lock of a preference store's file from a second connection, as another instance of
// the program in the middle of a write would, until it goes.
class PreferenceWriteLock {
public:
    explicit PreferenceWriteLock(const QString& filePath);
    ~PreferenceWriteLock();
    PreferenceWriteLock(const PreferenceWriteLock&) = delete;
    PreferenceWriteLock& operator=(const PreferenceWriteLock&) = delete;

    bool isHeld() const { return held_; }

private:
    QString connectionName_;
    bool held_ = false;
};

}  // namespace tarvo
