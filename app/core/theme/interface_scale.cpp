/*
 * Keeps one process-wide scale, which starts at 1.0 and returns to it for zero, negative or NaN
 * input.
 */
#include "core/theme/interface_scale.h"

namespace tarvo {

namespace {

qreal& interfaceScaleValue() {
    static qreal scale = 1.0;
    return scale;
}

}  // namespace

qreal interfaceScale() { return interfaceScaleValue(); }

void setInterfaceScale(qreal scale) { interfaceScaleValue() = scale > 0 ? scale : 1.0; }

}  // namespace tarvo
