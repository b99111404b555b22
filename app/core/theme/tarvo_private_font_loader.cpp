/*
 * A coroutine that finishes with false without awaiting anything.
 */
#include "core/theme/tarvo_private_font_loader.h"

namespace tarvo {

QCoro::Task<bool> TarvoPrivateFontLoader::loadIfConfigured() { co_return false; }

}  // namespace tarvo
