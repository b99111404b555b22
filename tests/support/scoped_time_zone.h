#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>
#include <ctime>

namespace tarvo {

// Sets the process's local time zone (TZ) for as long as it lives, then puts the previous one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) : had_(qEnvironmentVariableIsSet("TZ")), saved_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone() {
        if (had_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    bool had_;
    QByteArray saved_;
};

}  // namespace tarvo
