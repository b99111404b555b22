#pragma once

// Calls into Windows itself (console, COM, registry, title bar, native placement). Every function is a
// no-op or gives nothing on other systems; the decisions they feed are the portable, tested functions
// of window_placement.h and window_geometry.h.

#include <QtCore/QByteArray>
#include <QtGui/qwindowdefs.h>
#include <optional>

namespace tarvo::host {

// Attaches to the parent's console; when there is none and a debugger is attached, opens a new one.
void attachConsole();
void initialiseCom();
void uninitialiseCom();

std::optional<QByteArray> readPlacementFromRegistry();
bool writePlacementToRegistry(const QByteArray& record);

// "AppsUseLightTheme" of the current user, when it can be read.
std::optional<quint32> readAppsUseLightTheme();
void applyTitleBarTheme(WId window);
// True for the message the system sends when the window colourisation changes.
bool isColorizationChange(const void* nativeMessage);

// The window's placement as the system records it, and applying a record to the window.
std::optional<QByteArray> captureNativePlacement(WId window);
bool applyNativePlacement(WId window, const QByteArray& record);

}  // namespace tarvo::host
