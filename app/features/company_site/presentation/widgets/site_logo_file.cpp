/*
 * Reads a chosen file on another thread and returns its content, a too-large finding or nothing.
 */
#include "features/company_site/presentation/widgets/site_logo_file.h"

#include "features/company_site/presentation/widgets/site_field_checks.h"
#include "framework/async/run_off_thread.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace tarvo {

QCoro::Task<std::optional<SiteLogoFile>> readSiteLogoFile(QString path) {
    // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
    QCoro::Task<std::optional<SiteLogoFile>> reading = runOffThread([path]() -> std::optional<SiteLogoFile> {
        // The path is captured by value, so the work holds its own copy while it runs on the other
        // thread.
        const QFileInfo info(path);
        if (info.size() > siteLogoMaxBytes) return SiteLogoFile{.fileName = info.fileName(), .tooLarge = true};
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        // One byte more than the limit is asked for: a file of exactly siteLogoMaxBytes passes,
        // while one extra byte proves it too large without reading the rest.
        QByteArray bytes = file.read(siteLogoMaxBytes + 1);
        if (bytes.size() > siteLogoMaxBytes) return SiteLogoFile{.fileName = info.fileName(), .tooLarge = true};
        // A failed read also gives an empty array and so ends here.
        if (bytes.isEmpty()) return std::nullopt;
        return SiteLogoFile{.bytes = std::move(bytes), .fileName = info.fileName()};
    });
    co_return co_await std::move(reading);
}

}  // namespace tarvo
