/*
 * Builds the developer documentation for embedding, without a parent, so the caller must place it.
 */
#include "core/presentation/integration_slots.h"

#include "features/developer_portal/presentation/screens/developer_documentation_view.h"

namespace tarvo {

QWidget* embeddedDeveloperDocumentation() { return new DeveloperDocumentationView(std::nullopt, true); }

}  // namespace tarvo
