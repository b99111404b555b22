#pragma once

#include <QtCore/QStringList>

namespace tarvo {
class PlatformRegistrar;
}

namespace tarvo::host {

// Registers the eight native plug-ins in their fixed order: application links, audio, connectivity,
// file selection, secure storage, location, printing, opening links.
void registerNativePlugins(PlatformRegistrar& registrar, const QStringList& arguments);

}  // namespace tarvo::host
