/*
 * Gives the process its one registrar, built on first call.
 */
#include "framework/platform/platform_registrar.h"

namespace tarvo {

PlatformRegistrar& platformRegistrar() {
    static PlatformRegistrar registrar;
    return registrar;
}

}  // namespace tarvo
