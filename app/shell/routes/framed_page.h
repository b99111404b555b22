#pragma once

class QWidget;

namespace tarvo {

struct ScreenRequest;

// The page of the requested screen (core's buildScreenPage), drawn inside the application shell when the
// route asks for it.
QWidget* buildFramedPage(const ScreenRequest& request);

}  // namespace tarvo
