#pragma once

#include <QtCore/QString>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// Asks for the name of a new template: the trimmed name, nothing when closed without one. "Save" does
// nothing while the name is blank.
QCoro::Task<std::optional<QString>> askNewTemplateName(QWidget* context);

}  // namespace tarvo
