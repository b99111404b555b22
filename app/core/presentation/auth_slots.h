#pragma once

class QWidget;

namespace tarvo {

// Where other features' views join the sign-in screens.

// The support assistant for a visitor who has not signed in, over the calling view.
void showSignedOutSupportAssistant(QWidget* context);

}  // namespace tarvo
