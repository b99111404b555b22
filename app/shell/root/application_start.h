#pragma once

class QWidget;

namespace tarvo {

// Prepares the process-wide services in order (the branch messages of friendlyErrorMessage, the
// interface font, the saved display scale and lab switches) and returns the root view: the start-up
// gate over the root application, or, when this build's backend settings are invalid, a page that
// says so instead.
QWidget* startApplication();

}  // namespace tarvo
