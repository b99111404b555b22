#pragma once

#include "app_entry.h"

#include <QtCore/QByteArray>
#include <QtCore/QLibrary>
#include <QtCore/QList>

namespace tarvo::host {

// The application code, loaded from the program's data folder and reached through its C entry.
class AppLibrary {
public:
    // False, with errorString() set, when the library or one of its entry symbols is missing. Once loaded,
    // the library begins what it can prepare without a window.
    bool load(const QString& path);
    // The two halves of load(), for a start that has something to wait for in between.
    bool open(const QString& path);
    void prepare() const;
    QString errorString() const { return error_; }
    PlatformRegistrar* registrar() const;
    QWidget* createRootView(const QList<QByteArray>& arguments, TarvoFirstFrameCallback firstFrame, void* context) const;

private:
    QLibrary library_;
    QString error_;
    decltype(&tarvo_app_prepare) prepare_ = nullptr;
    decltype(&tarvo_app_platform_registrar) registrar_ = nullptr;
    decltype(&tarvo_app_create_root_view) createRootView_ = nullptr;
};

}  // namespace tarvo::host
