#include "core/animations/app_motion.h"

#include <QtWidgets/QApplication>

namespace tarvo {

std::chrono::milliseconds AppMotion::resolve(const QWidget* context, std::chrono::milliseconds duration) {
    if (!context || !qobject_cast<QApplication*>(QCoreApplication::instance())) return duration;
    return QApplication::isEffectEnabled(Qt::UI_General) ? duration : std::chrono::milliseconds(0);
}

}  // namespace tarvo
