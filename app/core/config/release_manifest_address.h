#pragma once

class QString;

namespace tarvo {

// Where the release manifest of this deployment lives; empty when the deployment has none, and then no
// manifest is read.
QString releaseManifestAddress();

}  // namespace tarvo
