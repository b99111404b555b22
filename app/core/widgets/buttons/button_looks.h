#pragma once

#include "core/widgets/buttons/painted_button.h"

namespace tarvo {

enum class AppButtonVariant;

// The look of an action button of a variant on the theme in force, normal or compact.
ButtonLook appButtonLook(AppButtonVariant variant, bool compact);

// The tonal filled button of the placeholder views: secondary-container fill, at least 64 by 44.
ButtonLook tonalButtonLook();

}  // namespace tarvo
