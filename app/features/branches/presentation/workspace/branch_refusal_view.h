#pragma once

#include <QtCore/QString>
#include <functional>
#include <optional>

class QWidget;

namespace tarvo {

enum class BranchAccessStatus;

// The view of a refused branch workspace (not found, access denied or inactive): its title, the
// decision's message (Arabic as decided, else the view's own text in the interface language), its
// icon and illustration, and the way back to the directory.
QWidget* branchRefusalView(BranchAccessStatus status, const std::optional<QString>& message,
                           std::function<void()> backToDirectory);

}  // namespace tarvo
