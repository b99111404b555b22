/*
 * Opens the support assistant for someone signed out, passing no role.
 */
#include "core/presentation/auth_slots.h"

#include "features/support/presentation/widgets/tarvo_smart_assistant_sheet.h"

namespace tarvo {

void showSignedOutSupportAssistant(QWidget* context) { showTarvoSmartAssistant(context, std::nullopt); }

}  // namespace tarvo
