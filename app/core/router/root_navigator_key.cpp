/*
 * Keeps the one key in a function-local static, built on the first call.
 */
#include "core/router/root_navigator_key.h"

#include <QtWidgets/QWidget>

namespace tarvo {

RootNavigatorKey& rootNavigatorKey() {
    static RootNavigatorKey key;
    return key;
}

}  // namespace tarvo
