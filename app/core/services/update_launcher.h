#pragma once

#include <QtCore/QStringList>

namespace tarvo {

// Starts a downloaded update and ends this process so that it can replace the program. Tests give
// their own; the process's one starts packages on Windows only.
class UpdateLauncher {
public:
    virtual ~UpdateLauncher() = default;
    // Starts the program without waiting for it. Throws when it cannot be started (also on a system
    // where updates cannot be started at all).
    virtual void startDetached(const QString& program, const QStringList& arguments) = 0;
    // Ends the application with the exit code.
    virtual void exitApplication(int code) = 0;
};

// On Windows: starts programs through the system and ends the event loop. Elsewhere every start throws
// UnsupportedOperationError, so nothing downloaded is ever run.
UpdateLauncher& systemUpdateLauncher();

}  // namespace tarvo
