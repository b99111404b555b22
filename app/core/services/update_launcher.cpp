/*
 * Supplies the process-wide launcher, which starts programs through QProcess on Windows and throws
 * for every start elsewhere.
 */
#include "core/services/update_launcher.h"

#include "core/utils/unsupported_operation_error.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <stdexcept>

namespace tarvo {

namespace {

class SystemUpdateLauncher : public UpdateLauncher {
public:
    void startDetached(const QString& program, const QStringList& arguments) override {
#ifdef Q_OS_WIN
        if (!QProcess::startDetached(program, arguments))
            throw std::runtime_error("Could not start " + program.toStdString());
#else
        (void)arguments;
        throw UnsupportedOperationError(u"Starting an update is supported on Windows only: "_s + program);
#endif
    }

    // Only asks the event loop to stop: the call returns, and the caller's code still runs on to
    // its end.
    void exitApplication(int code) override { QCoreApplication::exit(code); }
};

}  // namespace

UpdateLauncher& systemUpdateLauncher() {
    // Built on the first call and shared by all callers.
    static SystemUpdateLauncher launcher;
    return launcher;
}

}  // namespace tarvo
