#pragma once

class QWidget;

namespace tarvo {

// Where the partner portal's pages join the integration settings.

// The partner API documentation's content column alone, with no starting section, for a tab.
QWidget* embeddedDeveloperDocumentation();

}  // namespace tarvo
