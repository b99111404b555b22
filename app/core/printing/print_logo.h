#pragma once

#include <QtGui/QImage>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <optional>

namespace tarvo {

struct AwbConfig;
class ImageFetcher;

// The company logo a configuration names, for printing: only an http or https address, fetched without
// the backend's token or headers, at most `limit` long, and kept by address for later documents. A
// missing, slow or broken logo gives a null image; never throws.
QCoro::Task<QImage> loadPrintLogo(std::optional<AwbConfig> config, ImageFetcher& fetcher,
                                  std::chrono::milliseconds limit = std::chrono::seconds(5));
QCoro::Task<QImage> loadPrintLogo(std::optional<AwbConfig> config);

}  // namespace tarvo
