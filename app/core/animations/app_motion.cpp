#include "core/animations/app_motion.h"

#include "framework/platform/platform_registrar.h"

#include <QtWidgets/QApplication>

namespace tarvo {

std::chrono::milliseconds AppMotion::resolve(const QWidget* context, std::chrono::milliseconds duration) {
    if (!context || !qobject_cast<QApplication*>(QCoreApplication::instance())) return duration;
    // The desktop's motion setting when a plug-in reads it, else the toolkit's effects switch.
    const MotionSettingsPlugin& motion = platformRegistrar().motionSettings();
    const bool reduced = motion.isAvailable() ? motion.reducesMotion() : !QApplication::isEffectEnabled(Qt::UI_General);
    return reduced ? std::chrono::milliseconds(0) : duration;
}

}  // namespace tarvo
