#include "installed_fonts.h"

#include <QtCore/QThreadPool>
#include <QtGui/QFontDatabase>
#include <future>

#if defined(TARVO_HOST_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace tarvo::host {

namespace {

std::shared_future<void>& fontConfigurationRead() {
    static std::shared_future<void> read;
    return read;
}

}  // namespace

void startReadingFontConfiguration() {
#if defined(TARVO_HOST_FONTCONFIG)
    fontConfigurationRead() = std::async(std::launch::async, [] { FcInit(); }).share();
#endif
}

void awaitFontConfiguration() {
    if (const std::shared_future<void>& read = fontConfigurationRead(); read.valid()) read.wait();
}

void startReadingInstalledFonts() {
    // Qt's font database is thread-safe: a thread that needs it meanwhile waits for this read, never
    // repeats it. The configuration is awaited first: two threads reading it at once would each do all of it.
    QThreadPool::globalInstance()->start([read = fontConfigurationRead()] {
        if (read.valid()) read.wait();
        (void)QFontDatabase::families();
    });
}

}  // namespace tarvo::host
