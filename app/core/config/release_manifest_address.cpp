#include "core/config/release_manifest_address.h"

#include <QtCore/QString>

namespace tarvo {

// No deployment names a manifest yet; the update check then relies on the backend's list alone.
QString releaseManifestAddress() { return {}; }

}  // namespace tarvo
