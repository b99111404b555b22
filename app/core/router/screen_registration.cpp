/*
 * Creates the two simpler kinds of registration; the build function's presence tells them apart.
 */
#include "core/router/screen_registration.h"

namespace tarvo {

ScreenRegistration ScreenRegistration::built(QString name, std::function<QWidget*()> build) {
    // The location is ignored, and without a describe function describeArguments gives no lines.
    return ScreenRegistration(std::move(name), {}, [build = std::move(build)](const RouteState&) { return build(); });
}

ScreenRegistration ScreenRegistration::pending(QString name, Describe describe) {
    // The empty build function makes isBuilt() false.
    return ScreenRegistration(std::move(name), std::move(describe), {});
}

QStringList ScreenRegistration::describeArguments(const RouteState& state) const {
    return describe_ ? describe_(state) : QStringList();
}

}  // namespace tarvo
