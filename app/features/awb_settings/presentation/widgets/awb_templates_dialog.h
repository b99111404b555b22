#pragma once

#include "core/models/awb_config.h"

#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// What the user picked in the templates dialog: make a template the one in force, or open it.
struct AwbTemplateChoice {
    enum class Action { activate, open };
    Action action;
    AwbConfig config;
};

// The templates the backend lists, each with its system and in-force chips, "use it" for one not in
// force and "open in the editor"; nothing when closed without a choice. The list follows the template
// list while the dialog is open, so a first opening that finds it still loading shows it once it comes.
QCoro::Task<std::optional<AwbTemplateChoice>> askTemplateChoice(QWidget* context);

}  // namespace tarvo
