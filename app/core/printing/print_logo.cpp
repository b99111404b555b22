/*
 * Fetches the company logo for printing and keeps it by address in a cache shared by the whole
 * process. The address is checked first, then the cache, and the network is tried last, under a
 * time limit.
 */
#include "core/printing/print_logo.h"

#include "core/models/awb_config.h"
#include "core/widgets/brand/image_fetcher.h"
#include "framework/async/with_timeout.h"

#include <QtCore/QHash>
#include <QtCore/QUrl>

namespace tarvo {

namespace {

QHash<QString, QImage>& printLogoCache() {
    static QHash<QString, QImage> cache;
    return cache;
}

}  // namespace

QCoro::Task<QImage> loadPrintLogo(std::optional<AwbConfig> config, ImageFetcher& fetcher,
                                  std::chrono::milliseconds limit) {
    const QString address = config ? config->companyLogoUrl.value_or(QString()).trimmed() : QString();
    if (!address.startsWith(u"http://"_s) && !address.startsWith(u"https://"_s)) co_return QImage();
    if (const auto cached = printLogoCache().constFind(address); cached != printLogoCache().cend()) co_return *cached;
    QImage logo;
    try {
        logo = co_await withTimeout(fetcher.fetch(QUrl(address), ImageKind::logo), limit);
    } catch (...) {
        // Catches a failed fetch as well as a late one, so neither stops the document.
        co_return QImage();  // too slow: printed without it
    }
    // A null image is not kept, so a logo that failed this time is tried again for the next
    // document.
    if (!logo.isNull()) printLogoCache().insert(address, logo);
    co_return logo;
}

QCoro::Task<QImage> loadPrintLogo(std::optional<AwbConfig> config) {
    return loadPrintLogo(std::move(config), defaultImageFetcher());
}

}  // namespace tarvo
