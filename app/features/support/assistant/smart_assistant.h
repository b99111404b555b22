#pragma once

#include <QtCore/QString>
#include <optional>

class QWidget;

namespace tarvo {

// Opens the support assistant for the given role (none before sign-in) as a modal sheet over the
// calling view; nothing happens when that view is no longer shown.
void showTarvoSmartAssistant(QWidget* context, std::optional<QString> role);

}  // namespace tarvo
