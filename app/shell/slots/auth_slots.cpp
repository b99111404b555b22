#include "core/presentation/auth_slots.h"

#include "features/support/assistant/smart_assistant.h"

namespace tarvo {

void showSignedOutSupportAssistant(QWidget* context) { showTarvoSmartAssistant(context, std::nullopt); }

}  // namespace tarvo
