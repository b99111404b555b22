#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <optional>

namespace tarvo {

// The viewing link of a lesson when it may be opened: https, on the host of the backend's base address
// `siteAddress` exactly (case-insensitive) and with a path under "/api/v1/training/open/" once its dot segments are resolved,
// so "../" cannot lead elsewhere on that host. None for anything else.
std::optional<QUrl> acceptedTrainingViewingLink(const QString& link, const QString& siteAddress);

}  // namespace tarvo
