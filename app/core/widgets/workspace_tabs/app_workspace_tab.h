#pragma once

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace tarvo {

// One tab of a workspace: its label and the builder of its content, called each time it is shown.
struct AppWorkspaceTab {
    QString label;
    std::function<QWidget*(QWidget* parent)> builder;
};

}  // namespace tarvo
