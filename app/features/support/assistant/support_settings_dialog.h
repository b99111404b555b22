#pragma once

class QWidget;

namespace tarvo {

// The platform owner's support settings (the Fin AI and Intercom connection). This edition keeps them
// with Tarvo Support, so the dialog says where to ask; it does nothing when `context` is not shown.
void showPlatformSupportConfigDialog(QWidget* context);

}  // namespace tarvo
