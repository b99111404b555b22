#pragma once

#include "features/developer_portal/presentation/docs_page_state.h"

class QWidget;

namespace tarvo {

// The two sections that only show the catalogue: idempotency with its duplicate reply, and the error
// reference table. Each attaches its anchor.
QWidget* idempotencySection(const DocsPageContext& context);
QWidget* errorsSection(const DocsPageContext& context);

// The tint of an error status chip: 401 and 403 deep orange, 404 purple, others dark red.
quint32 errorStatusColour(int status);

}  // namespace tarvo
