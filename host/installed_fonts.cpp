#include "installed_fonts.h"

#include <QtCore/QThreadPool>
#include <QtGui/QFontDatabase>

namespace tarvo::host {

void startReadingInstalledFonts() {
    // Qt's font database is thread-safe: a thread that needs it meanwhile waits for this read, never
    // repeats it.
    QThreadPool::globalInstance()->start([] { (void)QFontDatabase::families(); });
}

}  // namespace tarvo::host
