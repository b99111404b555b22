#pragma once

#include "features/developer_portal/presentation/docs_page_state.h"

class QWidget;

namespace tarvo {

// The downloads: the Postman and OpenAPI cards, side by side from 700 wide, Postman first; each button
// offers its document through the save dialog.
QWidget* downloadsSection(const DocsPageContext& context);

}  // namespace tarvo
